#include "LineTextAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

void TLineTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Line()->hasSelectedText()) {
        *startOffset = Line()->selectionStart();
        *endOffset = Line()->selectionEnd();
    }
}

int TLineTextAccessible::selectionCount() const
{
    return Line()->hasSelectedText() ? 1 : 0;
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
    return Line()->cursorPosition();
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
    return state;
}

QString TLineTextAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? Line()->text() : QAccessibleWidget::text(kind);
}

QString TLineTextAccessible::text(int startOffset, int endOffset) const
{
    return Line()->text().mid(startOffset, endOffset - startOffset);
}

int TLineTextAccessible::characterCount() const
{
    return int(Line()->text().size());
}

// Across, from the caret, scrolled as shown. The edit tells where its caret
// stands only as the rectangle it asks an input method to keep clear, which
// the toolkit centres on the caret for a caret 1 pixel wide (the style's
// default). That is assumed here, and guarded by
// TstSpinEditAccessible::charactersLieWhereTheyShow, where a point in each
// character must map back to it. Down, the edit's one line is the whole
// edit, so that a review of the screen by rows finds the text on the row
// the control stands on.
QRect TLineTextAccessible::characterRect(int offset) const
{
    const QString shown = Line()->text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(Line()->font());
    const qreal caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    const int left = qRound(caret) + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(Line()->cursorPosition()));
    const QRect local(left, 0, metrics.horizontalAdvance(shown.at(offset)), Line()->height());
    return {Line()->mapToGlobal(local.topLeft()), local.size()};
}

int TLineTextAccessible::offsetAtPoint(const QPoint &point) const
{
    return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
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
    Line()->setText(Line()->text().remove(startOffset, endOffset - startOffset));
}

void TLineTextAccessible::insertText(int offset, const QString &text)
{
    Line()->setText(Line()->text().insert(offset, text));
}

void TLineTextAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    Line()->setText(Line()->text().replace(startOffset, endOffset - startOffset, text));
}
