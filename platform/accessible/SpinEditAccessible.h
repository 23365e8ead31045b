#pragma once

#include <QAccessibleInterface>

// Makes a spin edit, which takes the focus, a spin button to assistive
// technology: its value, its bounds, its steps and its edit's text; and its
// edit an unnamed inner part. Null for any other object.
QAccessibleInterface *SpinEditInterface(const QString &className, QObject *object);
