#include "Centring.h"

#include "FrameExtents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <functional>

using namespace std::chrono_literals;

namespace {

ScreenArea PrimaryScreenArea(const QWindow &window)
{
    const QScreen &screen = *QGuiApplication::primaryScreen();
    return {screen.geometry(), screen.availableGeometry(), window.devicePixelRatio()};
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
    if (const auto extents = RequestFrameExtents(handle, 200ms)) {
        place(*extents);
        return *extents;
    }
    const QMargins guess = DeviceFrameMargins(handle);
    place(guess);
    OnFrameExtentsArrival(handle, place);
    return guess;
}

}  // namespace

void PrepareCentring(QWidget &window)
{
    // Off X11 a window created early gains nothing, and shows as before.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    window.winId();
    AskFrameExtents(*window.windowHandle());
}

void ShowCentred(QWidget &window)
{
    const QSize outer = window.size();
    const auto clientFor = [&window, outer](QMargins frame) {
        const ScreenArea screen = PrimaryScreenArea(*window.windowHandle());
        const QRect placed = CentredOuter(screen, SizeToDevice(outer, screen.ratio));
        return ToLogical(screen, placed.marginsRemoved(frame), frame);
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
        const QRect outer = CentredOuter(screen, SizeToDevice(client, screen.ratio).grownBy(frame));
        return ToLogical(screen, outer.marginsRemoved(frame), frame);
    });
}
