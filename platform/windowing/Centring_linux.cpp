#include "Centring.h"

#include "DecorationExtents.h"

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

// The toolkit's own idea of the decoration, in device pixels like the
// manager's.
QMargins ToolkitDecoration(const QWindow &window)
{
    return window.frameMargins() * window.devicePixelRatio();  // rounds each side
}

// Places a created, not yet shown window at `clientFor(decoration)`, the
// decoration in device pixels as the X11 window manager tells it, or else as
// the toolkit guesses it; where the manager tells it only later, places it
// again then, once. Returns the decoration used.
QMargins PlaceByDecoration(QWidget &window, const std::function<QRect(QMargins)> &clientFor)
{
    QWindow &handle = *window.windowHandle();
    const auto place = [&window, clientFor](QMargins decoration) {
        window.setGeometry(clientFor(decoration));
    };
    if (const auto extents = RequestDecorationExtents(handle, 200ms)) {
        place(*extents);
        return *extents;
    }
    const QMargins guess = ToolkitDecoration(handle);
    place(guess);
    OnDecorationExtentsArrival(handle, place);
    return guess;
}

}  // namespace

void PrepareCentring(QWidget &window)
{
    // Off X11 a window created early gains nothing, and shows as before.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    window.winId();
    AskDecorationExtents(*window.windowHandle());
}

void ShowCentred(QWidget &window)
{
    const QSize outer = window.size();
    const auto clientFor = [&window, outer](QMargins decoration) {
        const ScreenArea screen = PrimaryScreenArea(*window.windowHandle());
        const QRect placed = CentredOuter(screen, SizeToDevice(outer, screen.ratio));
        return ToLogical(screen, placed.marginsRemoved(decoration), decoration);
    };

    window.winId();  // created, not yet shown
    const QMargins placedWith = PlaceByDecoration(window, clientFor);
    window.show();

    // Off X11 the toolkit draws any decoration itself, and makes it only as
    // the window shows; the window is then made smaller to keep the outer size.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        const QMargins decoration = ToolkitDecoration(*window.windowHandle());
        if (decoration != placedWith)
            window.setGeometry(clientFor(decoration));
    }
}

void CentreWithDecoration(QWidget &window)
{
    const QSize client = window.size();
    PlaceByDecoration(window, [&window, client](QMargins decoration) {
        const ScreenArea screen = PrimaryScreenArea(*window.windowHandle());
        const QRect outer = CentredOuter(screen, SizeToDevice(client, screen.ratio).grownBy(decoration));
        return ToLogical(screen, outer.marginsRemoved(decoration), decoration);
    });
}
