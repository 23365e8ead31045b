#pragma once

#include <QAccessibleInterface>

// Makes a link label a link to assistive technology: its text as name, its
// address as description, and a press action that does what a click does.
// Null for any other object.
QAccessibleInterface *StaticTextInterface(const QString &className, QObject *object);
