#pragma once

#include <QAccessibleInterface>

// Makes the strip along a scroll box's bottom edge, and the link in it,
// reachable by assistive technology: the toolkit's scroll area lists only
// its viewport, scroll bars and corner. Null for any other object.
QAccessibleInterface *ScrollBoxInterface(const QString &className, QObject *object);
