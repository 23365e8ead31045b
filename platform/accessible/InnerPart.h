#pragma once

#include <QAccessible>

// Marks a control's inner part, which the control's interface lists as its
// child, to be left out where the platform's readers would stop on it.
void MarkInnerPart(QAccessible::State &state);
