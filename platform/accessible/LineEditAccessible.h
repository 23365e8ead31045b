#pragma once

#include <QAccessibleInterface>

// Makes every one-line edit (QLineEdit itself, not a subclass) an editable
// text whose boundaries are the program's, Display strings among them; not
// a spin edit's inner edit, which the spin edit's interface takes. A text
// its echo mode hides reads as none (LineTextAccessible.h). Null for any
// other object.
QAccessibleInterface *LineEditInterface(const QString &className, QObject *object);
