#pragma once

#include <QAccessibleInterface>

// Makes every one-line edit an editable text whose boundaries are the
// program's, Display strings among them, and a subclass too unless an
// interface is made for its own class; not a spin edit's inner edit, which
// the spin edit's interface takes. A text its echo mode hides reads as none
// (LineTextAccessible.h). Null for any other object.
QAccessibleInterface *LineEditInterface(const QString &className, QObject *object);
