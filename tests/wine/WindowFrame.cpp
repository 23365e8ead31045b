// Prints the rectangles of the first top-level window of a title, in device
// pixels as left top width height: "window" (the window rectangle, invisible
// resize borders included), "visible" (the frame the user sees: DWM's
// extended frame bounds; the window rectangle where DWM tells none, as
// without composition and under wine) and "workarea" (the primary screen's
// part that no taskbar covers); then "from dwm" or "from window", where the
// visible frame came from. Exits 1 while no such window exists.
// Usage: WindowFrame.exe <title>
#include <cstdio>
#include <dwmapi.h>
#include <windows.h>

namespace {

void Print(const char *what, const RECT &r)
{
    std::printf("%s %ld %ld %ld %ld\n", what, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: WindowFrame.exe <title>\n");
        return 2;
    }
    SetProcessDPIAware();  // rectangles in device pixels, as the program sees them
    const HWND window = FindWindowW(nullptr, argv[1]);
    RECT outer{};
    RECT visible{};
    RECT work{};
    if (!window || !GetWindowRect(window, &outer)) {
        std::fprintf(stderr, "no window of that title\n");
        return 1;
    }
    const bool fromDwm =
        SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof visible));
    if (!fromDwm)
        visible = outer;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Print("window", outer);
    Print("visible", visible);
    Print("workarea", work);
    std::printf("from %s\n", fromDwm ? "dwm" : "window");
    return 0;
}
