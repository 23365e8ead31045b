#include "Centring.h"

#include "FrameExtents.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

namespace {

ScreenArea PrimaryScreenArea(const QWindow &window)
{
    const QScreen &screen = *QGuiApplication::primaryScreen();
    return {screen.geometry(), screen.availableGeometry(), window.devicePixelRatio()};
}

QPoint ToDevice(const ScreenArea &screen, QPoint logical)
{
    const QPoint origin = screen.geometry.topLeft();
    return origin + (logical - origin) * screen.ratio;  // QPoint * qreal rounds
}

// The toolkit's own idea of the frame, in device pixels like the manager's.
QMargins DeviceFrameMargins(const QWindow &window)
{
    return window.frameMargins() * window.devicePixelRatio();  // rounds each side
}

// Places a created, not yet shown window at `clientFor(frame)`, the frame in
// device pixels as the X11 window manager tells it, or else as the toolkit
// guesses it; where the manager tells it only later, places it again then,
// once. Returns the frame used.
QMargins PlaceByFrame(QWidget &window, const std::function<QRect(QMargins)> &clientFor)
{
    QWindow &handle = *window.windowHandle();
    const auto place = [&window, clientFor](QMargins frame) {
        window.setGeometry(clientFor(frame));
    };
#if COMBIPERM_X11
    if (const auto extents = RequestFrameExtents(handle, 200ms)) {
        place(*extents);
        return *extents;
    }
#endif
    const QMargins guess = DeviceFrameMargins(handle);
    place(guess);
#if COMBIPERM_X11
    OnFrameExtentsArrival(handle, place);
#endif
    return guess;
}

}  // namespace

QSize ToDevice(QSize logical, qreal ratio)
{
    return logical * ratio;  // QSize * qreal rounds each side
}

QRect CentredOuter(const ScreenArea &screen, QSize outer)
{
    const QRect device(screen.geometry.topLeft(), ToDevice(screen.geometry.size(), screen.ratio));
    const QRect available(ToDevice(screen, screen.available.topLeft()),
                          ToDevice(screen.available.size(), screen.ratio));
    const QSize size = outer.boundedTo(available.size());
    // Integer division truncates toward zero; shifting into the available area
    // then keeps every edge on the screen.
    const int left = device.x() + (device.width() - size.width()) / 2;
    const int top = device.y() + (device.height() - size.height()) / 2;
    return QRect(std::clamp(left, available.x(), available.x() + available.width() - size.width()),
                 std::clamp(top, available.y(), available.y() + available.height() - size.height()),
                 size.width(), size.height());
}

QRect ToLogical(const ScreenArea &screen, QRect device)
{
    // The toolkit scales a window's corner and its size each on its own, so
    // the size is taken from where it will put the corner.
    const QPoint origin = screen.geometry.topLeft();
    const QPoint corner = origin + (QPointF(device.topLeft() - origin) / screen.ratio).toPoint();
    const QPoint deviceCorner = ToDevice(screen, corner);
    const QSize size(qRound((device.x() + device.width() - deviceCorner.x()) / screen.ratio),
                     qRound((device.y() + device.height() - deviceCorner.y()) / screen.ratio));
    return QRect(corner, size);
}

void ShowCentred(QWidget &window)
{
    const QSize outer = window.size();
    const auto clientFor = [&window, outer](QMargins frame) {
        const ScreenArea screen = PrimaryScreenArea(*window.windowHandle());
        return ToLogical(screen, CentredOuter(screen, ToDevice(outer, screen.ratio)).marginsRemoved(frame));
    };

    window.winId();  // created, not yet shown
    const QMargins placedWith = PlaceByFrame(window, clientFor);
    window.show();

    // Off X11 the toolkit draws any decoration itself, and makes it only as
    // the window shows; the window is then made smaller to keep the outer size.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        const QMargins decoration = DeviceFrameMargins(*window.windowHandle());
        if (decoration != placedWith)
            window.setGeometry(clientFor(decoration));
    }
}

void CentreFrame(QWidget &window)
{
    const QSize client = window.size();
    PlaceByFrame(window, [&window, client](QMargins frame) {
        const ScreenArea screen = PrimaryScreenArea(*window.windowHandle());
        const QRect outer = CentredOuter(screen, ToDevice(client, screen.ratio).grownBy(frame));
        return ToLogical(screen, outer.marginsRemoved(frame));
    });
}
