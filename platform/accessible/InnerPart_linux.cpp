#include "InnerPart.h"

// AT-SPI readers pass over an unnamed filler child: it stays in the tree.
void MarkInnerPart(QAccessible::State &) {}
