#include "DecorationExtents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace {

// xcb hands out replies allocated with malloc.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *X11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms named here, interned once for the connection and all in one
// round trip: the server keeps an atom for as long as it runs.
struct TAtoms {
    xcb_atom_t SupportingWmCheck, Supported, RequestFrameExtents, FrameExtents;
};
const TAtoms &Atoms(xcb_connection_t *connection)
{
    static xcb_connection_t *internedFor = nullptr;
    static TAtoms atoms{};
    if (internedFor == connection)
        return atoms;
    const char *const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                 "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t *const fields[] = {&atoms.SupportingWmCheck, &atoms.Supported, &atoms.RequestFrameExtents,
                                  &atoms.FrameExtents};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        *fields[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    internedFor = connection;
    return atoms;
}

xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

bool ManagerRuns(xcb_connection_t *connection, xcb_window_t root)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atoms(connection).SupportingWmCheck, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4;
}

bool ManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atoms(connection).Supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const auto count = std::size_t(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// The window's extents if the manager has set them: left, right, top, bottom.
std::optional<QMargins> ReadExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4)
        return std::nullopt;
    const auto *value = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

// A manager sets the extents as it takes the window on, before or as it maps it.
constexpr std::chrono::milliseconds LastChanceAfterMapping{2000};

// Watches the window's PropertyNotify events until its extents are first set,
// or until a while after the window is first mapped. Goes with the window.
class ExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    ExtentsWatch(QWindow &window, xcb_connection_t *connection, std::function<void(QMargins)> arrived)
        : QObject(&window),  // goes with the window
          Connection(connection),
          Window(xcb_window_t(window.winId())),
          Extents(Atoms(connection).FrameExtents),
          Arrived(std::move(arrived))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const auto type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && !Mapped
            && reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == Window) {
            Mapped = true;
            QTimer::singleShot(LastChanceAfterMapping, this, [this] { Retire(); });
        }
        if (type != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window != Window || change->atom != Extents || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        if (const auto extents = ReadExtents(Connection, Window, Extents)) {
            Retire();
            Arrived(*extents);
        }
        return false;  // the toolkit tracks the decoration too
    }

private:
    void Retire()
    {
        qGuiApp->removeNativeEventFilter(this);  // at once: no second call
        deleteLater();
    }

    bool Mapped = false;
    xcb_connection_t *Connection;
    xcb_window_t Window;
    xcb_atom_t Extents;
    std::function<void(QMargins)> Arrived;
};

// The window's root and the manager's request for its decoration, where the
// manager supports that request; empty otherwise.
struct TDecorationRequest {
    xcb_window_t Root;
    xcb_atom_t Request;
};
std::optional<TDecorationRequest> DecorationRequest(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t root = RootOf(connection, window);
    const xcb_atom_t request = Atoms(connection).RequestFrameExtents;
    if (root == XCB_WINDOW_NONE || !ManagerSupports(connection, root, request))
        return std::nullopt;
    return TDecorationRequest{root, request};
}

void SendDecorationRequest(xcb_connection_t *connection, xcb_window_t window,
                           const TDecorationRequest &request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request.Request;
    xcb_send_event(connection, 0, request.Root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

}  // namespace

void AskDecorationExtents(const QWindow &window)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    if (const auto request = DecorationRequest(connection, id))
        SendDecorationRequest(connection, id, *request);
}

std::optional<QMargins> RequestDecorationExtents(const QWindow &window, std::chrono::milliseconds timeout)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    // Asked for already as the window was made, the answer is mostly there:
    // read first, before the round trips that asking again takes.
    const xcb_atom_t extents = Atoms(connection).FrameExtents;
    if (const auto found = ReadExtents(connection, id, extents))
        return found;
    const auto request = DecorationRequest(connection, id);
    if (!request)
        return std::nullopt;
    SendDecorationRequest(connection, id, *request);

    // The toolkit's own thread reads this connection's events, so the answer
    // is looked for by asking rather than by waiting for its PropertyNotify.
    // A manager at hand answers within a millisecond or two: the pause
    // between askings starts short and grows, so that a quick answer costs
    // no long pause and a slow one no stream of requests.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::chrono::microseconds pause{50};
    for (;;) {
        if (const auto found = ReadExtents(connection, id, extents))
            return found;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

void OnDecorationExtentsArrival(QWindow &window, std::function<void(QMargins)> arrived)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return;
    const xcb_window_t root = RootOf(connection, xcb_window_t(window.winId()));
    if (root != XCB_WINDOW_NONE && ManagerRuns(connection, root)
        && ManagerSupports(connection, root, Atoms(connection).FrameExtents))
        new ExtentsWatch(window, connection, std::move(arrived));
}
