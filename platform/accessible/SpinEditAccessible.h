#pragma once

#include <QAccessibleInterface>

// Makes the edit inside a spin edit, the control's focus target, a spin
// button to assistive technology: its value, its bounds and its text. Null
// for any other object.
QAccessibleInterface *SpinEditInterface(const QString &className, QObject *object);
