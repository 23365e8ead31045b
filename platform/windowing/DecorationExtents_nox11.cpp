#include "DecorationExtents.h"

// Without the X11 parts there is no window manager to ask.

void AskDecorationExtents(const QWindow &) {}

std::optional<QMargins> RequestDecorationExtents(const QWindow &, std::chrono::milliseconds)
{
    return std::nullopt;
}

void OnDecorationExtentsArrival(QWindow &, std::function<void(QMargins)>) {}
