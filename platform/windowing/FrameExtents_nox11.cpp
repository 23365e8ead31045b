#include "FrameExtents.h"

// Without the X11 parts there is no window manager to ask.

void AskFrameExtents(const QWindow &) {}

std::optional<QMargins> RequestFrameExtents(const QWindow &, std::chrono::milliseconds)
{
    return std::nullopt;
}

void OnFrameExtentsArrival(QWindow &, std::function<void(QMargins)>) {}
