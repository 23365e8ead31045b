#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <optional>

// The X server as the display check looks for it, before the application
// object exists. A build without the X11 parts looks for Wayland only.

// Whether an X server accepts a connection at DISPLAY; never without the X11
// parts.
bool XServerThere();

// What the advice says of X where no display could be opened: what was
// found, and what would help. None without the X11 parts.
struct TXServerAdvice {
    QByteArray Found;
    QByteArrayList Help;
};
std::optional<TXServerAdvice> XServerAdvice();
