#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QString>

// A factory for QAccessible::installFactory: an `Interface` on each `Control`.
// The toolkit asks once per class up an object's inheritance, so matching the
// class name leaves a subclass to its own interface.
template <class Control, class Interface>
QAccessibleInterface *AccessibleInterfaceFor(const QString &className, QObject *object)
{
    auto *control = qobject_cast<Control *>(object);
    if (!control || className != QLatin1String(Control::staticMetaObject.className()))
        return nullptr;
    return new Interface(control);
}
