#include "DisplayCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// A compositor's socket: WAYLAND_DISPLAY is a path, or a name in XDG_RUNTIME_DIR.
bool WaylandCompositorThere()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + u'/' + name);
}

bool XServerThere()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);  // also frees a connection in error
    return reachable;
}

}  // namespace

void ExitIfNoDisplay()
{
    // A chosen platform, offscreen for one, is the toolkit's to open. Wayland
    // is asked first: connecting may start an X server on demand there.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || WaylandCompositorThere() || XServerThere())
        return;
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray where = display.isEmpty() ? QByteArray("DISPLAY is not set") : "DISPLAY=" + display;
    std::fprintf(stderr,
                 "No display could be opened (%s): set DISPLAY to a running X server, "
                 "or run the program under xvfb-run.\n",
                 where.constData());
    std::exit(2);
}
