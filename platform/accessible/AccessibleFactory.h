#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QString>

// An `Interface` on each `Control`, and null for any other object, in the
// form of QAccessible::InterfaceFactory. The toolkit asks once per class up
// an object's inheritance, so matching the class name leaves a subclass to
// its own interface.
template <class Control, class Interface>
QAccessibleInterface *AccessibleInterfaceFor(const QString &className, QObject *object)
{
    auto *control = qobject_cast<Control *>(object);
    if (!control || className != QLatin1String(Control::staticMetaObject.className()))
        return nullptr;
    return new Interface(control);
}
