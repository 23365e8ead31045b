#include "XServerProbe.h"

#include <QtGlobal>
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Standard error sent to /dev/null while it lives, and given back after.
class TQuietStandardError {
public:
    TQuietStandardError() : Saved(::dup(STDERR_FILENO))
    {
        if (Saved < 0)
            return;  // left as it is: it could not be given back
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~TQuietStandardError()
    {
        if (Saved >= 0) {
            ::dup2(Saved, STDERR_FILENO);
            ::close(Saved);
        }
    }
    TQuietStandardError(const TQuietStandardError &) = delete;
    TQuietStandardError &operator=(const TQuietStandardError &) = delete;

private:
    int Saved;
};

}  // namespace

bool XServerThere()
{
    // The whole handshake, not only the socket: a server may accept the
    // socket and refuse the client (no cookie, the client limit), and the
    // toolkit would then abort. libxcb writes the server's reason for a
    // refusal to standard error; the advice is the one line said instead.
    const TQuietStandardError quiet;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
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
