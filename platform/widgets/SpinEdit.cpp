#include "SpinEdit.h"

#include "Beep.h"
#include "EventDispatch.h"
#include "SpinText.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace {

constexpr int ButtonWidth = 11;  // leaves room for two digits in 33 px
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;

// Characters that may be typed: digits, signs, the decimal separator, and
// control characters (editing keys) except Enter.
bool MayBeTyped(QChar c)
{
    const char16_t u = c.unicode();
    const bool control = u < 32 || u == 127;
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || QLocale().decimalPoint().contains(c)
        || (control && u != u'\r' && u != u'\n');
}

bool MayBeTyped(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return MayBeTyped(c); });
}

bool IsPrintable(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool IsRefusedKey(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    const bool control = key.modifiers() & Qt::ControlModifier;
    const bool alt = key.modifiers() & Qt::AltModifier;
    // Shortcuts such as select all, copy, cut, paste and undo type nothing
    // and are not filtered.
    if (control && !alt)
        return false;
    // Alt with a key is a command, never a character. Ctrl+Alt is AltGr on
    // some systems, which composes characters: those are filtered as typed.
    if (alt && !control && IsPrintable(key.text()))
        return true;
    return !MayBeTyped(key.text());
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget *parent) : QWidget(parent)
{
    LineEdit = new QLineEdit(QStringLiteral("0"), this);
    Up = new QToolButton(this);
    Down = new QToolButton(this);
    // Tab reaches the control, and the edit selects its text when entered by
    // Tab. A click on a button must not focus the control by the mouse: the
    // press enters it, selecting the text; a click into the text enters it
    // through the event filter.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    LineEdit->setFocusProxy(this);
    LineEdit->installEventFilter(this);
    connect(LineEdit, &QLineEdit::textChanged, this, [this] {
        TellValueChanged();
        DispatchEvent([this] { emit OnChange(this); });
    });
    // The input method and a screen reader follow the caret of the focus,
    // which is the control.
    connect(LineEdit, &QLineEdit::cursorPositionChanged, this, [this] {
        updateMicroFocus();
        TellCaretMoved();
    });
    connect(LineEdit, &QLineEdit::selectionChanged, this, &TSpinEdit::TellSelectionChanged);
    SetUpStepButton(*Up, Qt::UpArrow, Increment);
    SetUpStepButton(*Down, Qt::DownArrow, -Increment);
}

void TSpinEdit::SetUpStepButton(QToolButton &button, Qt::ArrowType arrow, std::int32_t step)
{
    button.setArrowType(arrow);
    button.setFocusPolicy(Qt::NoFocus);
    button.setAutoRepeat(true);
    button.setAutoRepeatDelay(RepeatDelayMs);
    button.setAutoRepeatInterval(RepeatIntervalMs);
    // Entering on the press lets the control left behind write its value
    // back before any step; the button steps on release and on each repeat.
    connect(&button, &QToolButton::pressed, this, &TSpinEdit::EnterFromButton);
    connect(&button, &QToolButton::clicked, this, [this, step] { StepBy(step); });
}

std::int32_t TSpinEdit::Value() const
{
    return ParseSpinText(LineEdit->text()).value_or(Min);
}

void TSpinEdit::setValue(std::int32_t value)
{
    const QString text = QString::number(Clamped(value));
    if (text != LineEdit->text())
        LineEdit->setText(text);
}

QString TSpinEdit::Text() const
{
    return LineEdit->text();
}

// Told about the control, which holds the focus: a screen reader speaks the
// value the program uses, and not the caret or selection the edit left.
void TSpinEdit::TellValueChanged()
{
    if (!QAccessible::isActive())
        return;
    NoteEdit();
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

// Called as the text changes, before the edit tells its caret and selection.
void TSpinEdit::NoteEdit()
{
    CaretAfterEdit = LineEdit->cursorPosition();
    SelectionAfterEdit = {LineEdit->selectionStart(), LineEdit->selectionLength()};
}

// The edit signals each change of its caret or selection once. One that
// lands where the last edit left them is that edit's, heard as its value.
void TSpinEdit::TellCaretMoved()
{
    const bool byEdit = LineEdit->cursorPosition() == CaretAfterEdit;
    CaretAfterEdit = -1;
    if (byEdit || FocusChanging || !QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent event(this, LineEdit->cursorPosition());
    QAccessible::updateAccessibility(&event);
}

// The selection is empty at the caret where the edit has none.
void TSpinEdit::TellSelectionChanged()
{
    const bool byEdit =
        std::pair(LineEdit->selectionStart(), LineEdit->selectionLength()) == SelectionAfterEdit;
    SelectionAfterEdit = {-1, -1};
    if (byEdit || FocusChanging || !QAccessible::isActive())
        return;
    const int start = LineEdit->hasSelectedText() ? LineEdit->selectionStart() : LineEdit->cursorPosition();
    const int end = LineEdit->hasSelectedText() ? LineEdit->selectionEnd() : start;
    QAccessibleTextSelectionEvent event(this, start, end);
    event.setCursorPosition(LineEdit->cursorPosition());
    QAccessible::updateAccessibility(&event);
}

std::int32_t TSpinEdit::Clamped(std::int32_t value) const
{
    if (Min == Max)
        return value;
    return value < Min ? Min : value > Max ? Max : value;
}

void TSpinEdit::StepBy(std::int32_t step)
{
    const std::int64_t next = std::int64_t(Value()) + step;
    setValue(std::int32_t(std::clamp<std::int64_t>(next, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max())));
}

void TSpinEdit::EnterFromButton()
{
    if (hasFocus())
        return;
    setFocus(Qt::OtherFocusReason);
    LineEdit->selectAll();
}

// Only a move to another control of this window brings the value into
// range; a context menu or another window leaves it as typed.
void TSpinEdit::WriteBackOnLeaving(const QFocusEvent &event)
{
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
        return;
    const QWidget *next = QApplication::focusWidget();
    if (!next || next->window() != window())
        return;
    const std::int32_t value = Value();
    if (Clamped(value) != value)
        setValue(value);
}

// The edit's own keys (select all, copy, undo) win over the window's
// shortcuts, as they would with the focus in the edit.
bool TSpinEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride)
        return LineEdit->event(event);
    return QWidget::event(event);
}

// What is sent to the edit itself goes through the control's rules, as what
// the keyboard sends the focus does.
bool TSpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != LineEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        QCoreApplication::sendEvent(this, event);
        // Handled, or passed on from the control to its parents already.
        event->accept();
        return true;
    // Every press into the text, the second of a double click too, which
    // the toolkit sends without its press.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The control holds the focus for its edit: what the control does not take
// itself goes on to the edit's own handlers.
void TSpinEdit::focusInEvent(QFocusEvent *event)
{
    const QScopedValueRollback changing(FocusChanging, true);
    LineEdit->event(event);
    QWidget::focusInEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    WriteBackOnLeaving(*event);
    const QScopedValueRollback changing(FocusChanging, true);
    LineEdit->event(event);
    QWidget::focusOutEvent(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepBy(event->key() == Qt::Key_Up ? Increment : -Increment);
        return;
    }
    if (IsRefusedKey(*event)) {
        SystemBeep();
        return;
    }
    LineEdit->event(event);
}

void TSpinEdit::keyReleaseEvent(QKeyEvent *event)
{
    LineEdit->event(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!MayBeTyped(event->commitString())) {
        SystemBeep();
        return;
    }
    LineEdit->event(event);
}

QVariant TSpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return LineEdit->inputMethodQuery(query);
}

// The context-menu key goes to the focus: the edit's own menu, as a right
// click into it gives.
void TSpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    LineEdit->event(event);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int buttonsLeft = width() - ButtonWidth;
    const int upHeight = height() / 2;
    LineEdit->setGeometry(0, 0, buttonsLeft, height());
    Up->setGeometry(buttonsLeft, 0, ButtonWidth, upHeight);
    Down->setGeometry(buttonsLeft, upHeight, ButtonWidth, height() - upHeight);
}
