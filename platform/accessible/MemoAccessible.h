#pragma once

#include <QAccessibleInterface>

// Makes the memo a multi-line editable text to assistive technology, with
// its lines as shown (a wrapped line is several) and each character where
// the editor draws it. Null for any other object.
QAccessibleInterface *MemoInterface(const QString &className, QObject *object);
