/*
 * A 10 ms timer looks for the active modal widget. It keeps firing in the nested event loop of a
 * modal box, which gives the closer control while the code that opened the box still waits. Each
 * box is read into a TSeenBox first, then offered to WhileOpen, then closed, and joins Seen last.
 */
#include "ModalBoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

QString TextOf(const QAbstractButton *button)
{
    return button ? button->text() : QString();
}

TSeenBox Look(const QMessageBox &box)
{
    TSeenBox seen;
    seen.Title = box.windowTitle();
    seen.Text = box.text();
    seen.Icon = box.icon();
    for (const QAbstractButton *button : box.buttons())
        seen.Buttons.append(button->text());
    seen.DefaultButton = TextOf(box.defaultButton());
    seen.EscapeButton = TextOf(box.escapeButton());
    seen.Frame = box.frameGeometry();
    // The window handle exists because the box is visible, which CloseActiveBox checks before it
    // calls Look.
    if (const QWindow *owner = box.windowHandle()->transientParent())
        seen.OwnerTitle = owner->title();
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        // The label is recognised by its content; if several carried the same text, the last one
        // found would count.
        if (label->text() == box.text()) {
            seen.TextSize = label->size();
            seen.TextLineHeight = label->fontMetrics().lineSpacing();
        }
    }
    return seen;
}

}  // namespace

TModalBoxCloser::TModalBoxCloser(Qt::Key key) : Key(key)
{
    connect(&Poll, &QTimer::timeout, this, &TModalBoxCloser::CloseActiveBox);
    Poll.start(10);
}

QStringList TModalBoxCloser::Texts() const
{
    QStringList texts;
    for (const TSeenBox &box : Seen)
        texts.append(box.Text);
    return texts;
}

void TModalBoxCloser::CloseActiveBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    TSeenBox seen = Look(*box);
    if (WhileOpen) {
        QCoreApplication::sendPostedEvents();  // the paints due, as the screen shows them next
        WhileOpen(seen);
    }
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Key);
    // A key the box ignores leaves it visible, and the click below takes over.
    seen.ClosedByKey = !box->isVisible();
    if (!seen.ClosedByKey && !box->buttons().isEmpty())
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    Seen.append(seen);
}
