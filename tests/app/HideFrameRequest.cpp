// Makes a running window manager seem not to answer frame requests: removes
// _NET_REQUEST_FRAME_EXTENTS from the root window's _NET_SUPPORTED, keeping
// every other atom listed (xprop can set only one atom).
// Usage: app_hide_frame_request
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("app_hide_frame_request: cannot open the display\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);

    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data)
            != Success
        || format != 32) {
        std::fputs("app_hide_frame_request: the root has no _NET_SUPPORTED list\n", stderr);
        return 1;
    }
    // Format 32 properties come as longs, whatever their width on the wire.
    const auto *atoms = reinterpret_cast<const long *>(data);
    std::vector<long> kept(atoms, atoms + count);
    XFree(data);
    kept.erase(std::remove(kept.begin(), kept.end(), long(request)), kept.end());

    XChangeProperty(display, root, supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(kept.data()), int(kept.size()));
    XCloseDisplay(display);
    return 0;
}
