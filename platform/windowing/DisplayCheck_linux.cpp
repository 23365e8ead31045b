#include "DisplayCheck.h"

#include "DisplayDecision.h"
#include "XServerProbe.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket the Wayland client library connects to: WAYLAND_DISPLAY, or
// wayland-0, in XDG_RUNTIME_DIR unless it is a path already. Empty where the
// library would give up before connecting.
QByteArray WaylandSocketPath()
{
    const QByteArray name =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : QByteArray("wayland-0");
    if (name.startsWith('/'))
        return name;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.startsWith('/') ? runtime + '/' + name : QByteArray();
}

// Whether something listens on the socket. Not blocking, so that a compositor
// too busy to accept cannot hang the check; a full backlog still counts as there.
bool SocketAnswers(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        || errno == EAGAIN;
    ::close(socket);
    return answers;
}

// A socket handed over by the compositor that started us, as the client
// library takes it: a descriptor number. Looked at, not connected to.
bool HandedOverSocket(const QByteArray &descriptor)
{
    bool isNumber = false;
    const int socket = descriptor.toInt(&isNumber);
    struct stat status {};
    return isNumber && socket >= 0 && ::fstat(socket, &status) == 0 && S_ISSOCK(status.st_mode);
}

TCompositor FindCompositor()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return HandedOverSocket(qgetenv("WAYLAND_SOCKET")) ? TCompositor::Answers : TCompositor::Dead;
    if (SocketAnswers(WaylandSocketPath()))
        return TCompositor::Answers;
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? TCompositor::Dead : TCompositor::None;
}

// The folders the toolkit loads platform plugins from: the one named by
// QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each library path (those of
// QT_PLUGIN_PATH, its own plugins, the program's folder).
QStringList PlatformPluginFolders()
{
    QStringList folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    // Without the application object the library paths lack the program's
    // folder, which the object adds once it exists.
    QStringList libraryPaths = QCoreApplication::libraryPaths();
    libraryPaths << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString &path : libraryPaths)
        folders << path + QStringLiteral("/platforms");
    return folders;
}

// The plugin that answers to the platform name "wayland", looked for by its
// file's name: reading the plugins' metadata, as the toolkit does once it
// starts, would read every plugin file twice.
bool WaylandPluginThere()
{
    for (const QString &folder : PlatformPluginFolders())
        if (QFileInfo::exists(folder + QStringLiteral("/libqwayland-generic.so")))
            return true;
    return false;
}

TWaylandFacts FindWayland()
{
    const bool triedFirst =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return {triedFirst, FindCompositor()};
}

// How the compositor was named, for the advice.
QByteArray CompositorName()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return "WAYLAND_SOCKET=" + qgetenv("WAYLAND_SOCKET");
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
    return "wayland-0";
}

// One line: what was found, then what would help.
[[noreturn]] void ExitWithAdvice(TDisplayOutcome outcome)
{
    QByteArrayList found;
    QByteArrayList advice;
    const QByteArray compositor = CompositorName();
    const std::optional<TXServerAdvice> x = XServerAdvice();
    if (outcome == TDisplayOutcome::NoPlugin) {
        found << "a Wayland compositor answers at " + compositor
                + ", but the toolkit's Wayland plugin is missing";
        advice << "install qt6-wayland";
    } else if (outcome == TDisplayOutcome::CompositorDead || !x) {
        // Where there is no X to name, the compositor is all there is to say.
        found << "no Wayland compositor answers at " + compositor;
        advice << "set WAYLAND_DISPLAY to a running compositor's socket";
    }
    if (x) {
        found << x->Found;
        advice << x->Help;
    }
    std::fprintf(stderr, "No display could be opened (%s): %s.\n", found.join("; ").constData(),
                 advice.join(", or ").constData());
    std::exit(2);
}

}  // namespace

void ChoosePlatformOrExit()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    switch (const TDisplayOutcome outcome = DecideDisplay(FindWayland(), WaylandPluginThere, XServerThere)) {
    case TDisplayOutcome::Toolkit:
        return;
    case TDisplayOutcome::Wayland:
        qputenv("QT_QPA_PLATFORM", "wayland");
        return;
    case TDisplayOutcome::NoDisplay:
    case TDisplayOutcome::CompositorDead:
    case TDisplayOutcome::NoPlugin:
        ExitWithAdvice(outcome);
    }
}
