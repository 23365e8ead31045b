#include "SpinEditAccessible.h"

#include "AccessibleFactory.h"
#include "SpinEdit.h"
#include "TextWidgetAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <limits>

namespace {

// The control, which holds the focus, as the spin button: the value the
// program uses, steps as Up and Down take them, and its edit's text, read
// from the edit itself. Its one child is the edit; the arrow buttons are for
// the mouse only.
class TSpinEditAccessible : public TTextWidgetAccessible, public QAccessibleValueInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit *spin) : TTextWidgetAccessible(spin, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return TTextWidgetAccessible::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(kind);
    }

    int childCount() const override { return Edit() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && Edit() ? QAccessible::queryAccessibleInterface(Edit()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && Edit() && child->object() == Edit() ? 0 : -1;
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

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    // Across, from the caret, which stands at the centre of the rectangle the
    // edit reports for it, scrolled as shown. Down, the edit's one line is the
    // whole edit, so that a review of the screen by rows finds the text on
    // the row the control stands on.
    QRect characterRect(int offset) const override
    {
        const QString shown = Edit()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Edit()->font());
        const qreal caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
        const int left = qRound(caret) + metrics.horizontalAdvance(shown.left(offset))
            - metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        const QRect local(left, 0, metrics.horizontalAdvance(shown.at(offset)), Edit()->height());
        return {Edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editable text: unfiltered, as a paste is.
    void deleteText(int startOffset, int endOffset) override
    {
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        Edit()->setText(Edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    TSpinEdit &Spin() const { return *static_cast<TSpinEdit *>(widget()); }
    QLineEdit *Edit() const { return Spin().Edit(); }
    bool Bounded() const { return Spin().MinValue() != Spin().MaxValue(); }
};

// The edit inside a spin edit: an unnamed part with no text of its own, so
// that a screen reader keeps to the control, and what the edit raises (its
// selection on entry, its text changes) is not heard as the spin button's.
class TSpinInnerEditAccessible : public QAccessibleWidget {
public:
    explicit TSpinInnerEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::Client) {}

    // The focus, and the action that takes it, are the control's.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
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
