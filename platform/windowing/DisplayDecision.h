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
};

enum class TDisplayOutcome {
    Toolkit,         // the toolkit's own choice opens a window
    Wayland,         // only Wayland works, and the toolkit would try X first
    NoDisplay,       // neither an X server nor a compositor
    CompositorDead,  // the compositor named is not there
    NoPlugin,        // a compositor answers, but the Wayland plugin is missing
};

// The outcome for the Wayland facts, whether the toolkit's Wayland platform
// plugin is installed and whether an X server is there. Asks `pluginThere`
// only where a compositor answers, at most once. Asks `xServerThere` only
// when the toolkit would not settle on Wayland first: connecting to X may
// start an X server on demand in a Wayland session.
TDisplayOutcome DecideDisplay(const TWaylandFacts &wayland, const std::function<bool()> &pluginThere,
                              const std::function<bool()> &xServerThere);
