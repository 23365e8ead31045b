#include "Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint CentredPosition(QSize screen, QSize window)
{
    // Integer division truncates toward zero, also for a window larger than the screen.
    const int left = (screen.width() - window.width()) / 2;
    const int top = (screen.height() - window.height()) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

void ShowCentred(QWidget &window)
{
    // Creating the platform window first lets it report its frame, if it
    // knows one yet: without a window manager the outer size is the client size.
    window.winId();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = CentredPosition(screen.size(), window.frameGeometry().size());
    // A top-level widget's move() places its frame's corner.
    window.move(screen.topLeft() + offset);
    window.show();
}
