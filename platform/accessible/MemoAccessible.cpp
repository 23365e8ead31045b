#include "MemoAccessible.h"

#include "AccessibleFactory.h"
#include "Memo.h"
#include "TextWidgetAccessible.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Everything is asked of the editor as it stands, so nothing is kept and an
// event costs no more than before. Offsets count UTF-16 units, a line break
// one of them.
class TMemoAccessible : public TTextWidgetAccessible {
public:
    explicit TMemoAccessible(TMemo *memo) : TTextWidgetAccessible(memo, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = Editable();
        state.readOnly = !Editable();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The whole text only when asked for: a change's event carries its own.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit()->toPlainText() : QAccessibleWidget::text(kind);
    }

    // Selection and caret: the user's, as the memo shows them.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor caret = Edit()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && caret.hasSelection()) {
            *startOffset = caret.selectionStart();
            *endOffset = caret.selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->setTextCursor(At(cursorPosition()));
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Edit()->setTextCursor(Range(startOffset, endOffset));
    }
    int cursorPosition() const override { return Edit()->textCursor().position(); }
    void setCursorPosition(int position) override { Edit()->setTextCursor(At(position)); }

    // Text. Lines as shown.
    QString text(int startOffset, int endOffset) const override
    {
        return Range(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    int characterCount() const override { return Edit()->document()->characterCount() - 1; }

    // Where the editor draws the character (all a user sees as one): from
    // the caret before it to the caret after it, or, at the end of a line
    // shown, as wide as the font makes it (a line break as a blank). In
    // screen coordinates; lines scrolled out lie outside the viewport.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const TTextRange character = CharacterAt(offset);
        const QRect before = Edit()->cursorRect(At(character.Start));
        const QRect after = Edit()->cursorRect(At(character.End));
        QRect local(before.x(), before.y(), 0, before.height());
        if (after.y() == before.y()) {
            local.setLeft(std::min(before.x(), after.x()));
            local.setWidth(std::abs(after.x() - before.x()));
        } else {
            const QString shown = text(character.Start, character.End);
            local.setWidth(
                QFontMetrics(Edit()->font()).horizontalAdvance(shown == u"\n" ? QStringLiteral(" ") : shown));
        }
        return {Edit()->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    // The character whose rectangle holds the point, or -1; the editor's
    // cursor there tells the line.
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = Edit()->viewport()->mapFromGlobal(point);
        if (!Edit()->viewport()->rect().contains(local))
            return -1;
        return CharacterAtPoint(Edit()->cursorForPosition(local).position(), point);
    }
    // Unless it is in view already, the line shown that holds the start goes
    // to the top; the scroll bar counts lines shown. Lines wrap at the
    // width, so there is nothing to scroll sideways. The caret stays.
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const QRect view = Edit()->viewport()->rect();
        const QTextCursor start = At(startIndex);
        if (view.contains(Edit()->cursorRect(start)) && view.contains(Edit()->cursorRect(At(endIndex))))
            return;
        const QTextBlock block = start.block();
        const QTextLine line = LaidOut(block)->lineForTextPosition(start.positionInBlock());
        Edit()->verticalScrollBar()->setValue(block.firstLineNumber()
                                              + (line.isValid() ? line.lineNumber() : 0));
    }
    // Plain text: one run in the memo's font. The characters that separate
    // attributes are left out of the family's name.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        if (!Inside(offset)) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = characterCount();
        const QFontInfo font(Edit()->font());
        QString family = font.family();
        for (const QChar separator : QStringLiteral(";:,=\"\\"))
            family.remove(separator);
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;")
            .arg(family)
            .arg(qRound(font.pointSizeF()));
    }

    // Editable text: as if typed, where the memo is editable.
    void deleteText(int startOffset, int endOffset) override
    {
        if (Editable())
            Range(startOffset, endOffset).removeSelectedText();
    }
    void insertText(int offset, const QString &text) override
    {
        if (Editable())
            At(offset).insertText(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (Editable())
            Range(startOffset, endOffset).insertText(text);
    }

private:
    QPlainTextEdit *Edit() const { return static_cast<QPlainTextEdit *>(widget()); }
    bool Editable() const { return !Edit()->isReadOnly(); }
    bool Inside(int offset) const { return offset >= 0 && offset <= characterCount(); }

    // A cursor at the offset, or over the range, held inside the text.
    QTextCursor At(int offset) const
    {
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        return cursor;
    }
    QTextCursor Range(int startOffset, int endOffset) const
    {
        QTextCursor cursor = At(startOffset);
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        return cursor;
    }

    // The block's lines at the width shown; the editor lays a block out when
    // it first needs it.
    QTextLayout *LaidOut(const QTextBlock &block) const
    {
        if (auto *layout = qobject_cast<QPlainTextDocumentLayout *>(Edit()->document()->documentLayout()))
            layout->ensureBlockLayout(block);
        return block.layout();
    }

protected:
    // A block's last line shown ends after its line break; the last block
    // has none. A line wrapped at the width ends where the next one starts.
    TTextRange LineAt(int offset) const override
    {
        const QTextBlock block = At(offset).block();
        const int blockBreak = block.position() + block.length() - 1;
        const QTextLine line = LaidOut(block)->lineForTextPosition(offset - block.position());
        TTextRange shown{block.position(), block.next().isValid() ? blockBreak + 1 : blockBreak};
        if (line.isValid()) {
            shown.Start += line.textStart();
            if (shown.Start + line.textLength() < blockBreak)
                shown.End = shown.Start + line.textLength();
        }
        return shown;
    }
    // A block, and the line break after it; only the block asked about is read.
    TParagraphs::TParagraph ParagraphAt(int offset) const override
    {
        const QTextBlock block = Edit()->document()->findBlock(offset);
        return {block.position(), block.next().isValid() ? block.text() + u'\n' : block.text()};
    }
};

}  // namespace

QAccessibleInterface *MemoInterface(const QString &className, QObject *object)
{
    return AccessibleInterfaceFor<TMemo, TMemoAccessible>(className, object);
}
