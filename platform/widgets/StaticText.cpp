/*
 * Keeps a clickable label on its parent's bottom edge by filtering the parent's resize events, and
 * turns a left release inside it into OnClick. A change of parent moves the filter along.
 */
#include "StaticText.h"

#include "EventDispatch.h"

#include <QEvent>
#include <QMouseEvent>

TStaticText::TStaticText(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // The base constructor cannot reach this class's changeEvent, so the first parent is watched
    // here.
    WatchParent();
}

bool TStaticText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == WatchedParent && event->type() == QEvent::Resize)
        AlignToParentBottom();
    return QLabel::eventFilter(watched, event);
}

void TStaticText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        WatchParent();
}

void TStaticText::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the label still releases here, and is no click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Click();
}

void TStaticText::Click()
{
    DispatchEvent([this] { emit OnClick(this); });
}

void TStaticText::showEvent(QShowEvent *event)
{
    AlignToParentBottom();
    QLabel::showEvent(event);
}

void TStaticText::WatchParent()
{
    // Null once the old parent is destroyed, so no dead object is touched.
    if (WatchedParent)
        WatchedParent->removeEventFilter(this);
    WatchedParent = parentWidget();
    if (WatchedParent) {
        WatchedParent->installEventFilter(this);
        AlignToParentBottom();
    }
}

// Keeps its own height; spans the parent's width along its bottom edge.
void TStaticText::AlignToParentBottom()
{
    // A 20-high label in a 300-high parent gets its top at 280.
    if (const QWidget *parent = parentWidget())
        setGeometry(0, parent->height() - height(), parent->width(), height());
}
