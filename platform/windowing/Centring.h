#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// A screen as the toolkit reports it: `geometry` and `available` (the part no
// panel covers) in logical pixels, and `ratio` device pixels per logical one.
// The logical geometry keeps the device top-left corner and scales only the
// size, so a logical point p lies at origin + (p - origin) * ratio in device
// pixels, origin being the geometry's top-left corner.
struct ScreenArea {
    QRect geometry;
    QRect available;
    qreal ratio = 1;
};

// The device rectangle of a window `outer` in device pixels, decoration
// included, placed per axis: shrunk to fit the available area, centred on
// the screen's geometry (the corner at (screen - outer) / 2, truncated),
// then shifted into the available area so that no panel covers its title
// bar.
QRect CentredOuter(const ScreenArea &screen, QSize outer);

// The logical rectangle that the toolkit puts nearest the device rectangle.
// Positions are rounded and a 2 x 2 resize step may apply at a ratio other
// than 1, so at such a ratio the window lands within 1 device pixel of it.
// Where the nearest corner or size would put the `decoration` around it past
// the available area (a window shrunk to fit the screen), it moves one
// logical pixel inward instead.
QRect ToLogical(const ScreenArea &screen, QRect device, QMargins decoration = {});

// A logical size in device pixels, each side rounded.
QSize SizeToDevice(QSize logical, qreal ratio);

// Readies a top-level window for ShowCentred or CentreWithDecoration as soon
// as it exists, before it is built: on X11 the window is created and its
// decoration asked for now, so that the window manager answers while the
// window is built rather than while the start waits. Elsewhere it does
// nothing.
void PrepareCentring(QWidget &window);

// Shows a top-level window for the first time centred on the primary screen,
// decoration included, its size as it stands (logical) being the outer size;
// afterwards it stays where the user puts it. The decoration is the frame and
// title bar that the window manager or the system draws around the client.
// - X11: the decoration is the window manager's _NET_FRAME_EXTENTS, asked for
//   before the window appears; where the manager cannot tell it then, the
//   window shows with the toolkit's guess and is corrected once it is known.
//   A build without the X11 parts goes by the toolkit's guess alone.
// - Windows: the outer size is the window as the user sees it, centred on the
//   primary screen's work area. With DWM's composition that is its extended
//   frame bounds, without the invisible resize borders of Windows 10 and 11;
//   DWM tells them only once the window shows, so until then the toolkit's
//   decoration, which leaves those borders out by the system's metrics,
//   stands in, and the window is placed again where DWM's differs. Without
//   composition (as under wine) nothing is invisible: the window rectangle
//   is the outer size from the start.
// - Wayland cannot place windows: only the size holds. Where the toolkit draws
//   the decoration, the decoration is inside the outer size; where the
//   compositor draws it, the client gets the whole size, since the client is
//   never told the decoration's size.
void ShowCentred(QWidget &window);

// Centres a top-level window that keeps its size on the primary screen,
// decoration included, as ShowCentred does. Call it from the window's
// showEvent, once its size is final and before it is mapped.
void CentreWithDecoration(QWidget &window);
