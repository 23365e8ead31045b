#include "Memo.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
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

namespace {

const QObject *QuietMemo = nullptr;
QAccessible::UpdateHandler HandlerBefore = nullptr;

bool IsTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        return true;
    default:
        return false;
    }
}

void HoldMemoText(QAccessibleEvent *event);

void Deliver(QAccessibleEvent *event)
{
    if (HandlerBefore) {
        HandlerBefore(event);
        return;
    }
    // The platform is reached only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HoldMemoText);
}

void HoldMemoText(QAccessibleEvent *event)
{
    if (event->object() != QuietMemo || !IsTextEvent(event->type()))
        Deliver(event);
}

void NotifyTextChange(TMemo &memo, const QString &before, const QString &after)
{
    if (before == after)
        return;
    if (before.isEmpty()) {
        QAccessibleTextInsertEvent event(&memo, 0, after);
        QAccessible::updateAccessibility(&event);
    } else if (after.isEmpty()) {
        QAccessibleTextRemoveEvent event(&memo, 0, before);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(&memo, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

TMemoNotificationGroup::TMemoNotificationGroup(TMemo &memo)
{
    // Without a listener the toolkit raises no events: nothing to hold.
    if (!QAccessible::isActive() || QuietMemo)
        return;
    Memo = &memo;
    TextBefore = memo.toPlainText();
    QuietMemo = &memo;
    HandlerBefore = QAccessible::installUpdateHandler(HoldMemoText);
}

TMemoNotificationGroup::~TMemoNotificationGroup()
{
    End();
}

void TMemoNotificationGroup::End()
{
    if (!Memo)
        return;
    QAccessible::installUpdateHandler(HandlerBefore);
    HandlerBefore = nullptr;
    QuietMemo = nullptr;
    NotifyTextChange(*Memo, TextBefore, Memo->toPlainText());
    Memo = nullptr;
    TextBefore.clear();
}
