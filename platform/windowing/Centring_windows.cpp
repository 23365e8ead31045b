#include "Centring.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <dwmapi.h>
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

// The frame the toolkit puts around the client, in device pixels: the window
// rectangle's, invisible resize borders included.
QMargins WindowFrame(const QWindow &window)
{
    return window.frameMargins() * window.devicePixelRatio();  // rounds each side
}

// The parts of the window rectangle the user does not see: the resize borders
// that Windows 10 and 11 draw invisible. Known once the window shows; none
// before, or where the system tells no visible frame.
QMargins InvisibleBorders(const QWindow &window)
{
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    RECT outer{};
    RECT visible{};
    if (!IsWindowVisible(handle) || !GetWindowRect(handle, &outer)
        || FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof visible)))
        return {};
    return {int(visible.left - outer.left), int(visible.top - outer.top), int(outer.right - visible.right),
            int(outer.bottom - visible.bottom)};
}

// Places the window so that its visible frame, `outer` in device pixels, is
// centred on the primary screen's work area.
void PlaceVisibleFrame(QWidget &window, QSize outer)
{
    const QWindow &handle = *window.windowHandle();
    const WorkArea work = PrimaryWorkArea(handle);
    const QMargins frame = WindowFrame(handle) - InvisibleBorders(handle);
    const QRect client = CentredOuter(work.area, outer).translated(work.shift).marginsRemoved(frame);
    window.setGeometry(ToLogical(work.screen, client));
}

// The visible frame of a window that keeps its size, in device pixels.
QSize VisibleOuterOf(const QWidget &window)
{
    const QWindow &handle = *window.windowHandle();
    return SizeToDevice(window.size(), handle.devicePixelRatio())
        .grownBy(WindowFrame(handle) - InvisibleBorders(handle));
}

}  // namespace

void ShowCentred(QWidget &window)
{
    window.winId();  // created, not yet shown
    const QSize outer = SizeToDevice(window.size(), window.windowHandle()->devicePixelRatio());
    PlaceVisibleFrame(window, outer);
    window.show();
    if (!InvisibleBorders(*window.windowHandle()).isNull())
        PlaceVisibleFrame(window, outer);
}

void CentreFrame(QWidget &window)
{
    PlaceVisibleFrame(window, VisibleOuterOf(window));
    // Called before the window shows: once it does, its invisible borders are
    // known, and the frame the user sees is centred again.
    QMetaObject::invokeMethod(
        &window,
        [&window] {
            if (!InvisibleBorders(*window.windowHandle()).isNull())
                PlaceVisibleFrame(window, VisibleOuterOf(window));
        },
        Qt::QueuedConnection);
}
