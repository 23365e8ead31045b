#pragma once

#include <QAccessibleInterface>

// Makes a one-line edit of the program's own (Display strings) an editable
// text whose boundaries are the program's; not a spin edit's inner edit.
// Null for any other object.
QAccessibleInterface *LineEditInterface(const QString &className, QObject *object);
