#include "Memo.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lines appended by the program are output, not edits to undo.
    setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::CountLines);
}

void TMemo::AppendLine(const QString &line)
{
    const QTextDocument *text = document();
    // Text typed without a final line break keeps its line.
    const QString breakBefore = text->lastBlock().length() > 1 ? QStringLiteral("\n") : QString();
    {
        // Refitting the scroll bars and the repaint area after every line
        // would cost more than the insert; the view catches up once, later.
        const QSignalBlocker viewQuiet(text->documentLayout());
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(breakBefore + line + u'\n');
    }
    if (!ViewRefreshPending) {
        ViewRefreshPending = true;
        QMetaObject::invokeMethod(this, &TMemo::RefreshView, Qt::QueuedConnection);
    }
}

void TMemo::Clear()
{
    // Resetting an empty document still costs a relayout; runs empty the
    // memo inside their timed part.
    if (!document()->isEmpty())
        clear();
}

void TMemo::CountLines()
{
    const QTextDocument *text = document();
    Lines = text->blockCount() - (text->lastBlock().length() <= 1 ? 1 : 0);
}

void TMemo::RefreshView()
{
    ViewRefreshPending = false;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
    emit layout->update();
}
