#include "SpinEditAccessible.h"

#include "AccessibleFactory.h"
#include "InnerPart.h"
#include "LineTextAccessible.h"
#include "SpinEdit.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <limits>

namespace {

// The control, which holds the focus, as the spin button: the value the
// program uses, steps as Up and Down take them, and its edit's text, read
// from the edit itself. Its one child is the edit; the arrow buttons are for
// the mouse only.
class TSpinEditAccessible : public TLineTextAccessible, public QAccessibleValueInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit *spin) : TLineTextAccessible(spin, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return TLineTextAccessible::interface_cast(type);
    }

    int childCount() const override { return Line() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && Line() ? QAccessible::queryAccessibleInterface(Line()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && Line() && child->object() == Line() ? 0 : -1;
    }

    // Value: Value as the program reads it, never clamped, MinValue for a
    // text that is no number; writing goes through the spin edit's clamping
    // write. The bounds are always numbers, since a missing one would be
    // told as 0: where equal, no bound applies, and the 32-bit range stands.
    QVariant currentValue() const override { return Spin().Value(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (isNumber)
            Spin().setValue(number);
    }
    QVariant maximumValue() const override
    {
        return Bounded() ? Spin().MaxValue() : std::numeric_limits<std::int32_t>::max();
    }
    QVariant minimumValue() const override
    {
        return Bounded() ? Spin().MinValue() : std::numeric_limits<std::int32_t>::min();
    }
    QVariant minimumStepSize() const override { return TSpinEdit::Increment; }

    // Actions: the steps of Up and Down, from any text, an empty one
    // included; otherwise the toolkit would write the value plus or minus
    // the step itself.
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == increaseAction())
            Spin().StepBy(TSpinEdit::Increment);
        else if (actionName == decreaseAction())
            Spin().StepBy(-TSpinEdit::Increment);
        else
            QAccessibleWidget::doAction(actionName);
    }

protected:
    QLineEdit *Line() const override { return Spin().Edit(); }

private:
    TSpinEdit &Spin() const { return *static_cast<TSpinEdit *>(widget()); }
    bool Bounded() const { return Spin().MinValue() != Spin().MaxValue(); }
};

// The edit inside a spin edit: an unnamed part with no text of its own, so
// that a screen reader keeps to the control, and what the edit raises (its
// selection on entry, its caret and text changes) is not heard as the spin
// button's. A reader follows the text of a spin button's inner edit where it
// has one, and would then hear typing as echoed characters, not as the new
// value. The platform's bridge drops those events, with a warning each.
// Where a reader would stop on the part, it is marked to be left out.
class TSpinInnerEditAccessible : public QAccessibleWidget {
public:
    explicit TSpinInnerEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::Client) {}

    // The focus, and the action that takes it, are the control's.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        MarkInnerPart(state);
        return state;
    }
    QStringList actionNames() const override { return {}; }
};

// The edit is asked for while the spin edit builds it, so it is known by
// its parent rather than by the spin edit's pointer to it.
QAccessibleInterface *InnerEditInterface(const QString &className, QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (className != QLatin1String("QLineEdit") || !edit || !qobject_cast<TSpinEdit *>(edit->parent()))
        return nullptr;
    return new TSpinInnerEditAccessible(edit);
}

}  // namespace

QAccessibleInterface *SpinEditInterface(const QString &className, QObject *object)
{
    if (QAccessibleInterface *found =
            AccessibleInterfaceFor<TSpinEdit, TSpinEditAccessible>(className, object))
        return found;
    return InnerEditInterface(className, object);
}
