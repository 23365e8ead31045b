#pragma once

#include <functional>

// Which window system the program can start on, decided from what was found
// before the application object exists, the way the toolkit will choose.

// The Wayland compositor the toolkit would connect to.
enum class TCompositor {
    None,     // WAYLAND_DISPLAY unset and nothing answers at wayland-0
    Dead,     // WAYLAND_DISPLAY set but nothing answers there, or WAYLAND_SOCKET is no socket
    Answers,  // its socket accepts a connection, or WAYLAND_SOCKET hands one over
};

struct TWaylandFacts {
    bool TriedFirst = false;  // WAYLAND_DISPLAY set or XDG_SESSION_TYPE=wayland
    TCompositor Compositor = TCompositor::None;
    bool Plugin = false;  // the toolkit's Wayland platform plugin is installed
};

enum class TDisplayOutcome {
    Toolkit,         // the toolkit's own choice opens a window
    Wayland,         // only Wayland works, and the toolkit would try X first
    NoDisplay,       // neither an X server nor a compositor
    CompositorDead,  // the compositor named is not there
    NoPlugin,        // a compositor answers, but the Wayland plugin is missing
};

// The outcome for the Wayland facts and the X server's presence. Asks
// `xServerThere` only when the toolkit would not settle on Wayland first:
// connecting to X may start an X server on demand in a Wayland session.
TDisplayOutcome DecideDisplay(const TWaylandFacts &wayland, const std::function<bool()> &xServerThere);
