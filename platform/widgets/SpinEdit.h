#pragma once

#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <utility>

class QContextMenuEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QToolButton;

// A single-line edit with small up and down buttons whose value lives only in
// its text. Reading never clamps; writing clamps unless MinValue == MaxValue.
// The control itself takes the focus, and is one spin button to assistive
// technology; its edit is an inner part whose focus proxy is the control.
// Keys and input go through the control's rules whether they are sent to the
// control or to its edit.
class TSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    static constexpr std::int32_t Increment = 1;

    explicit TSpinEdit(QWidget *parent = nullptr);

    // The text as read by ParseSpinText, or MinValue when it is no number.
    std::int32_t Value() const;
    // Clamps into [MinValue, MaxValue] (no bound when they are equal) and
    // shows the result; raises OnChange only when the text changes.
    void setValue(std::int32_t value);
    // Writes Value() + step, saturating at the 32-bit limits: what Up, Down
    // and the buttons do, from any text.
    void StepBy(std::int32_t step);

    std::int32_t MaxValue() const { return Max; }
    std::int32_t MinValue() const { return Min; }
    // Only store the bound: text, value and caret stay, no event.
    void setMaxValue(std::int32_t value) { Max = value; }
    void setMinValue(std::int32_t value) { Min = value; }

    QString Text() const;
    QLineEdit *Edit() const { return LineEdit; }
    QToolButton *UpButton() const { return Up; }
    QToolButton *DownButton() const { return Down; }

signals:
    // After every change of the text.
    void OnChange(QObject *Sender);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetUpStepButton(QToolButton &button, Qt::ArrowType arrow, std::int32_t step);
    std::int32_t Clamped(std::int32_t value) const;
    void EnterFromButton();
    void WriteBackOnLeaving(const QFocusEvent &event);
    // For every change of the text, caret or selection, while assistive
    // technology listens: the control's own, at offsets in its text. A
    // reader hears an edit by its value and an entry by the focus, so the
    // caret and selection they leave are not told.
    void TellValueChanged();
    void TellCaretMoved();
    void TellSelectionChanged();
    void NoteEdit();

    QLineEdit *LineEdit = nullptr;
    QToolButton *Up = nullptr;
    QToolButton *Down = nullptr;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    // Where the last edit left the caret and the selection (start, length),
    // until each next changes; -1 for none.
    int CaretAfterEdit = -1;
    std::pair<int, int> SelectionAfterEdit{-1, -1};
    bool FocusChanging = false;
};
