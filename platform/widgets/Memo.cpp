#include "Memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent), Editor(document())
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lines appended by the program are output, not edits to undo.
    setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::CountLines);
    // Told of the cursors an edit moved after the layout and before the
    // text's change, which a selection's event follows. Relied on: as
    // Qt 6.4 closes an edit block, the document sends contentsChange (the
    // layout), then cursorPositionChanged for each cursor moved, then
    // contentsChanged, after which the editor tells its selection; so the
    // caret set here tells none. The toolkit does not document that order:
    // TstMemo::listingLeavesTheCaretAtTheStart (tests/platform/widgets/tst_memo.cpp)
    // guards it.
    connect(document(), &QTextDocument::cursorPositionChanged, this, &TMemo::CaretToStart);
}

namespace {

// The characters that end a line where Unicode breaks lines, and the two
// the document also takes for the end of a block.
bool BreaksLine(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xfdd0:  // QTextBeginningOfFrame
    case 0xfdd1:  // QTextEndOfFrame
        return true;
    default:
        return false;
    }
}

// A line break inside a line shows as a blank, as a one-line edit shows it,
// so that one appended line is one line of text. A line with none is not
// copied.
QString OnOneLine(const QString &line)
{
    if (std::none_of(line.begin(), line.end(), BreaksLine))
        return line;
    QString shown = line;
    std::replace_if(shown.begin(), shown.end(), BreaksLine, QChar(u' '));
    return shown;
}

}  // namespace

void TMemo::AppendLine(const QString &line)
{
    BeforeEdit();
    // Text typed without a final line break keeps its line.
    const QString breakBefore = document()->lastBlock().length() > 1 ? QStringLiteral("\n") : QString();
    // Outside a listing the document recounts as the text goes in; inside
    // one it tells nothing until the end, so the count is kept here.
    const int linesAfter = Lines + 1;
    Editor.movePosition(QTextCursor::End);
    Editor.insertText(breakBefore + OnOneLine(line) + u'\n');
    Lines = linesAfter;
}

void TMemo::Clear()
{
    if (document()->isEmpty())
        return;
    BeforeEdit();
    // Not clear(): the document would tell of it at once, inside a listing too.
    Editor.select(QTextCursor::Document);
    Editor.removeSelectedText();
    Lines = 0;
}

void TMemo::ShowSoFar()
{
    if (!InEditBlock)
        return;
    InEditBlock = false;
    Editor.endEditBlock();
}

void TMemo::BeforeEdit()
{
    if (InListing && !InEditBlock) {
        // Emptied, the memo has its caret at the start, where the listing's
        // lines then go in after it. Not inside the block: the editor keeps
        // the caret in view, which needs the layout.
        HoldCaret(true);
        InEditBlock = true;
        Editor.beginEditBlock();
    }
}

void TMemo::HoldCaret(bool hold)
{
    if (CaretHeld == hold)
        return;
    CaretHeld = hold;
    QTextCursor caret = textCursor();
    caret.setKeepPositionOnInsert(hold);
    setTextCursor(caret);  // the same place: nothing is told
}

void TMemo::CaretToStart()
{
    if (!CaretPending)
        return;
    CaretPending = false;
    CaretHeld = false;
    setTextCursor(QTextCursor(document()));
}

void TMemo::CountLines()
{
    const QTextDocument *text = document();
    Lines = text->blockCount() - (text->lastBlock().length() <= 1 ? 1 : 0);
}

TMemo::TListing::TListing(TMemo &memo)
{
    if (memo.InListing)
        return;
    Memo = &memo;
    Memo->InListing = true;
}

TMemo::TListing::~TListing()
{
    End();
}

void TMemo::TListing::End()
{
    if (!Memo)
        return;
    Memo->InListing = false;
    if (Memo->InEditBlock) {
        Memo->InEditBlock = false;
        Memo->CaretPending = true;
        // The layout, the scroll bars and the screen reader catch up here.
        Memo->Editor.endEditBlock();
        Memo->CaretToStart();  // if no cursor was moved
        // At the top, where emptying the memo leaves it; the block alone
        // would keep the line the view stood at.
        Memo->verticalScrollBar()->setValue(0);
    }
    Memo->HoldCaret(false);  // typing moves the caret again
    Memo = nullptr;
}
