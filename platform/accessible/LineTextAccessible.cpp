#include "LineTextAccessible.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>

// The one rule for what a reader may hear of a one-line edit: the text as
// typed only where the edit shows it as typed. PasswordEchoOnEdit shows it
// only while the user types, and that is no time to read it out.
bool TLineTextAccessible::Hidden() const
{
    return Line()->echoMode() != QLineEdit::Normal;
}

QString TLineTextAccessible::Shown() const
{
    return Hidden() ? QString() : Line()->text();
}

bool TLineTextAccessible::Editable() const
{
    return !Line()->isReadOnly() && !Hidden();
}

void TLineTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = Line()->selectionStart();
        *endOffset = Line()->selectionEnd();
    }
}

int TLineTextAccessible::selectionCount() const
{
    return Line()->hasSelectedText() && !Hidden() ? 1 : 0;
}

void TLineTextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TLineTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Line()->deselect();
}

void TLineTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Line()->setSelection(startOffset, endOffset - startOffset);
}

int TLineTextAccessible::cursorPosition() const
{
    return Hidden() ? 0 : Line()->cursorPosition();
}

void TLineTextAccessible::setCursorPosition(int position)
{
    Line()->setCursorPosition(position);
}

QAccessible::State TLineTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Line()->isReadOnly();
    state.readOnly = Line()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Hidden();
    return state;
}

QString TLineTextAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? Shown() : QAccessibleWidget::text(kind);
}

QString TLineTextAccessible::text(int startOffset, int endOffset) const
{
    return Shown().mid(startOffset, endOffset - startOffset);
}

int TLineTextAccessible::characterCount() const
{
    return int(Shown().size());
}

// Across, from the caret, scrolled as shown, as wide as the whole character
// a user sees. The edit tells where its caret stands only as the rectangle
// it asks an input method to keep clear, which the toolkit centres on the
// caret for a caret 1 pixel wide (the style's default). That is assumed
// here, and guarded by TstSpinEditAccessible::charactersLieWhereTheyShow
// and TstLineEditAccessible::charactersLieWhereTheEditDrawsThem, where
// points in each character must map back to it. Down, the edit's
// one line is the whole edit, so that a review of the screen by rows finds
// the text on the row the control stands on.
QRect TLineTextAccessible::characterRect(int offset) const
{
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size())
        return {};
    const TTextRange character = CharacterAt(offset);
    const QFontMetricsF metrics(Line()->font());
    const qreal caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    const qreal textLeft = caret - metrics.horizontalAdvance(shown.left(Line()->cursorPosition()));
    // Both edges from the text before them, so that characters abut.
    const auto edge = [&](int end) {
        return qRound(textLeft + metrics.horizontalAdvance(shown.left(end)));
    };
    const int left = edge(character.Start);
    const QRect local(left, 0, edge(character.End) - left, Line()->height());
    return {Line()->mapToGlobal(local.topLeft()), local.size()};
}

// The edit's one line holds every character; those scrolled out of the
// edit are under no point.
int TLineTextAccessible::offsetAtPoint(const QPoint &point) const
{
    return Line()->rect().contains(Line()->mapFromGlobal(point)) ? CharacterAtPoint(0, point) : -1;
}

void TLineTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Line()->setCursorPosition(endIndex);
    Line()->setCursorPosition(startIndex);
}

QString TLineTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void TLineTextAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TLineTextAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

// As a user does it: the range selected, or the caret placed, then typed
// over; an empty text deletes the selection.
void TLineTextAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!Editable())
        return;
    const int length = characterCount();
    const int start = std::clamp(std::min(startOffset, endOffset), 0, length);
    const int end = std::clamp(std::max(startOffset, endOffset), 0, length);
    if (start == end)
        Line()->setCursorPosition(start);
    else
        Line()->setSelection(start, end - start);
    if (!text.isEmpty())
        Line()->insert(text);
    else if (start != end)
        Line()->del();
}
