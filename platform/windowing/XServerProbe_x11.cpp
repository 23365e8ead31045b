/*
 * Tries a real connection through xcb and drops it at once, while the advice is worded from the
 * DISPLAY variable alone and contacts no server.
 */
#include "XServerProbe.h"

#include <QtGlobal>
#include <xcb/xcb.h>

bool XServerThere()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure; only the error state tells.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);  // also frees a connection in error
    return reachable;
}

std::optional<TXServerAdvice> XServerAdvice()
{
    const QByteArray display = qgetenv("DISPLAY");
    return TXServerAdvice{display.isEmpty() ? QByteArray("DISPLAY is not set") : "DISPLAY=" + display,
                          {"set DISPLAY to a running X server", "run the program under xvfb-run"}};
}
