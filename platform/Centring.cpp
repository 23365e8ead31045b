#include "Centring.h"

#include "FrameExtents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

using namespace std::chrono_literals;

QRect CentredClient(QRect screen, QSize outer, QMargins frame)
{
    // Integer division truncates toward zero, also for a window larger than the screen.
    const int left = std::max((screen.width() - outer.width()) / 2, 0);
    const int top = std::max((screen.height() - outer.height()) / 2, 0);
    return QRect(screen.topLeft() + QPoint(left, top), outer).marginsRemoved(frame);
}

void ShowCentred(QWidget &window)
{
    const QSize outer = window.size();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto place = [&window, screen, outer](QMargins frame) {
        // On a top-level widget that exists, setGeometry places the client area.
        window.setGeometry(CentredClient(screen, outer, frame));
    };

    window.winId();  // created, not yet shown
    QWindow &handle = *window.windowHandle();
    if (const auto extents = RequestFrameExtents(handle, 200ms)) {
        place(*extents);
    } else {
        // Off X11 the toolkit knows the frame already. On X11 it knows none
        // yet: a window manager's later extents correct the window once.
        place(handle.frameMargins());
        OnFrameExtentsArrival(handle, place);
    }
    window.show();
}
