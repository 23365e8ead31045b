// Asks an X11 window to close as a user would. Without a window manager it
// sends what a close box sends, a WM_DELETE_WINDOW client message; with
// --through-manager it asks the window manager to close the window
// (_NET_CLOSE_WINDOW, as a taskbar does), and the manager asks the window.
// Usage: app_close_window [--through-manager] <window id>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool throughManager = argc == 3 && std::strcmp(argv[1], "--through-manager") == 0;
    if (argc != 2 && !throughManager) {
        std::fprintf(stderr, "usage: %s [--through-manager] <window id>\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window window = std::strtoul(argv[argc - 1], nullptr, 0);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    if (throughManager) {
        event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // source: a pager or taskbar, a user's direct action
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureNotifyMask | SubstructureRedirectMask, &event);
    } else {
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XCloseDisplay(display);  // flushes the request
    return 0;
}
