#include "LineEditAccessible.h"

#include "AccessibleFactory.h"
#include "LineTextAccessible.h"
#include "SpinEdit.h"

#include <QLineEdit>

namespace {

// An editable text named by its label or its accessible name, its value
// the text as typed. The edit raises its own text, caret and selection
// events.
class TLineEditAccessible : public TLineTextAccessible {
public:
    explicit TLineEditAccessible(QLineEdit *edit) : TLineTextAccessible(edit, QAccessible::EditableText) {}

protected:
    QLineEdit *Line() const override { return static_cast<QLineEdit *>(widget()); }
};

}  // namespace

QAccessibleInterface *LineEditInterface(const QString &className, QObject *object)
{
    if (qobject_cast<TSpinEdit *>(object->parent()))
        return nullptr;
    return AccessibleInterfaceFor<QLineEdit, TLineEditAccessible>(className, object);
}
