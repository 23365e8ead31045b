#include "SpinEditAccessible.h"

#include "SpinEdit.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// The edit's own text behaviour as the toolkit's line edit offers it, with
// the spin button's role and value on top.
class TSpinTextAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TSpinTextAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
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

    // Value: the text read as a signed 32-bit number, as the spin edit reads
    // it and never clamped, or none when the text is no such number;
    // writing goes through the spin edit's clamping write. Equal bounds mean
    // no bounds.
    QVariant currentValue() const override { return Spin().AccessibleValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (isNumber)
            Spin().setValue(number);
    }
    QVariant maximumValue() const override { return Bounded() ? QVariant(Spin().MaxValue()) : QVariant(); }
    QVariant minimumValue() const override { return Bounded() ? QVariant(Spin().MinValue()) : QVariant(); }
    QVariant minimumStepSize() const override { return 1; }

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
    // From the caret's rectangle, which the edit reports scrolled as shown.
    QRect characterRect(int offset) const override
    {
        const QString shown = Edit()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caret.x() + metrics.horizontalAdvance(shown.left(offset))
            - metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        const QRect local(left, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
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
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }
    TSpinEdit &Spin() const { return *static_cast<TSpinEdit *>(widget()->parentWidget()); }
    bool Bounded() const { return Spin().MinValue() != Spin().MaxValue(); }
};

}  // namespace

// The edit is asked for while the spin edit builds it, so it is known by
// its parent rather than by the spin edit's pointer to it.
QAccessibleInterface *SpinEditInterface(const QString &className, QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (className != QLatin1String("QLineEdit") || !edit || !qobject_cast<TSpinEdit *>(edit->parent()))
        return nullptr;
    return new TSpinTextAccessible(edit);
}
