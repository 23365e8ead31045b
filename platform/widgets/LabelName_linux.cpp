#include "LabelName.h"

// Over AT-SPI the name stays the label's text: what Orca reads of it, and
// of the notification, is as the screen reader test hears it.
void NameAsSpoken(QLabel &, const QString &) {}
