#pragma once

#include <QMargins>
#include <chrono>
#include <functional>
#include <optional>

class QWindow;

// The decoration (frame and title bar) that an X11 window manager draws
// around a top-level window, as the manager reports it in the window's
// _NET_FRAME_EXTENTS: in device pixels, whatever the toolkit's scale. Off
// X11, and in a build without the X11 parts, each operation does nothing.

// Asks the window manager for the extents of a created, not yet mapped window
// and returns at once, so that the answer can come while the window is built.
// Nothing where the manager does not list _NET_REQUEST_FRAME_EXTENTS.
void AskDecorationExtents(const QWindow &window);

// The extents of a created, not yet mapped window: those the manager has set
// already, or else it is asked and waited for, at most `timeout`. Empty off
// X11, when none are set and the manager does not list
// _NET_REQUEST_FRAME_EXTENTS in _NET_SUPPORTED, or when no answer came in
// time.
std::optional<QMargins> RequestDecorationExtents(const QWindow &window, std::chrono::milliseconds timeout);

// Calls `arrived` once, with the extents, the first time the window manager
// sets them on the window. Never if the window goes first, if no window
// manager runs or it does not list _NET_FRAME_EXTENTS in _NET_SUPPORTED, or if
// none come within 2 s of the window's first mapping: the watch then retires.
void OnDecorationExtentsArrival(QWindow &window, std::function<void(QMargins)> arrived);
