#include "Centring.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <dwmapi.h>
#include <optional>
#include <windows.h>

namespace {

// The primary screen with its work area standing for the whole screen, so
// that CentredOuter centres on the work area. Positions are in the screen's
// logical pixels about the work area's corner; `shift` takes them back to
// the screen's own origin, in device pixels.
struct WorkArea {
    ScreenArea area;
    ScreenArea screen;
    QPoint shift;
};

WorkArea PrimaryWorkArea(const QWindow &window)
{
    const QScreen &primary = *QGuiApplication::primaryScreen();
    const ScreenArea screen{primary.geometry(), primary.availableGeometry(), window.devicePixelRatio()};
    const QPoint origin = screen.geometry.topLeft();
    const QPoint corner = screen.available.topLeft();
    const QPoint deviceCorner = origin + (corner - origin) * screen.ratio;
    return {{screen.available, screen.available, screen.ratio}, screen, deviceCorner - corner};
}

// The decoration from `outer`, a rectangle on the screen, to the window's
// client, in device pixels.
QMargins DecorationTo(HWND handle, const RECT &outer)
{
    RECT client{};
    GetClientRect(handle, &client);
    MapWindowPoints(handle, HWND_DESKTOP, reinterpret_cast<POINT *>(&client), 2);
    return {int(client.left - outer.left), int(client.top - outer.top), int(outer.right - client.right),
            int(outer.bottom - client.bottom)};
}

// The decoration the user sees around the client, in device pixels, as the
// system tells it: with DWM's composition, its extended frame bounds, known
// once the window shows; without it (as under wine) the whole window
// rectangle, since nothing of it is invisible. Only on the windows platform
// is a window's id its HWND: another platform's ids (offscreen's, in the
// tests) count from 1, which wine takes for short handles of whatever windows
// its session has.
std::optional<QMargins> SystemDecoration(const QWindow &window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    BOOL composed = FALSE;
    RECT outer{};
    if (FAILED(DwmIsCompositionEnabled(&composed)) || !composed)
        return GetWindowRect(handle, &outer) ? std::optional(DecorationTo(handle, outer)) : std::nullopt;
    if (!IsWindowVisible(handle)
        || FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof outer)))
        return std::nullopt;
    return DecorationTo(handle, outer);
}

// The visible decoration: the system's where it tells it, else the toolkit's,
// which leaves out the invisible borders by the system's metrics.
QMargins VisibleDecoration(const QWindow &window)
{
    return SystemDecoration(window).value_or(window.frameMargins() * window.devicePixelRatio());
}

// Places the window so that what the user sees of it, `outer` in device
// pixels, is centred on the primary screen's work area. Returns the
// decoration used.
QMargins PlaceVisibleDecoration(QWidget &window, QSize outer)
{
    const QWindow &handle = *window.windowHandle();
    const WorkArea work = PrimaryWorkArea(handle);
    const QMargins decoration = VisibleDecoration(handle);
    const QRect client = CentredOuter(work.area, outer).translated(work.shift).marginsRemoved(decoration);
    window.setGeometry(ToLogical(work.screen, client, decoration));
    return decoration;
}

// What the user sees of a window that keeps its size: its outer size, in
// device pixels.
QSize VisibleOuterOf(const QWidget &window)
{
    const QWindow &handle = *window.windowHandle();
    return SizeToDevice(window.size(), handle.devicePixelRatio()).grownBy(VisibleDecoration(handle));
}

}  // namespace

void PrepareCentring(QWidget &) {}

void ShowCentred(QWidget &window)
{
    window.winId();  // created, not yet shown
    const QSize outer = SizeToDevice(window.size(), window.windowHandle()->devicePixelRatio());
    const QMargins placedWith = PlaceVisibleDecoration(window, outer);
    window.show();
    if (VisibleDecoration(*window.windowHandle()) != placedWith)
        PlaceVisibleDecoration(window, outer);
}

void CentreWithDecoration(QWidget &window)
{
    const QMargins placedWith = PlaceVisibleDecoration(window, VisibleOuterOf(window));
    // Called before the window shows: once it does, DWM tells the decoration,
    // and the window is centred again if that differs.
    QMetaObject::invokeMethod(
        &window,
        [&window, placedWith] {
            if (VisibleDecoration(*window.windowHandle()) != placedWith)
                PlaceVisibleDecoration(window, VisibleOuterOf(window));
        },
        Qt::QueuedConnection);
}
