#include "Button.h"

#include "EventDispatch.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { DispatchEvent([this] { emit OnClick(this); }); });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Qt clicks a focused button by Space only; Enter and Return click it too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
