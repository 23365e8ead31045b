#include "ScrollBox.h"

#include <QApplication>
#include <QKeyEvent>

TScrollBox::TScrollBox(QWidget *parent) : QScrollArea(parent), FootStripWidget(new QWidget(this))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { BringIntoView(now); });
}

void TScrollBox::AddControl(QWidget *control)
{
    if (!widget()) {
        setWidget(control);
        return;
    }
    control->setParent(FootStripWidget);
    setViewportMargins(0, 0, 0, control->height());
    PlaceFootStrip();
}

void TScrollBox::keyPressEvent(QKeyEvent *event)
{
    // Page and arrow keys that a control passes on would otherwise scroll
    // the content, and the focused control with it, out of view.
    event->ignore();
}

void TScrollBox::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    PlaceFootStrip();
}

void TScrollBox::PlaceFootStrip()
{
    const QRect shown = viewport()->geometry();
    FootStripWidget->setGeometry(shown.left(), shown.bottom() + 1, shown.width(), viewportMargins().bottom());
}

void TScrollBox::BringIntoView(QWidget *focused)
{
    // Tab alone would do it already; a click would not.
    if (focused && widget() && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused);
}
