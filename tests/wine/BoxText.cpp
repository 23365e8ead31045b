// Prints the text of the message box of that title, in UTF-8, as a user
// reads it. Exits 1 where there is no such box.
// Usage: BoxText.exe <title>
#include "Utf8.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

BOOL CALLBACK PrintStaticText(HWND child, LPARAM)
{
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (std::wstring(kind) != L"Static")
        return TRUE;
    const int length = GetWindowTextLengthW(child);
    std::wstring text(length + 1, L'\0');
    GetWindowTextW(child, text.data(), length + 1);
    if (length > 0)
        std::printf("%s\n", Utf8(text.c_str()).c_str());
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: BoxText.exe <title>\n");
        return 2;
    }
    const HWND box = FindWindowW(L"#32770", argv[1]);
    if (!box)
        return 1;
    EnumChildWindows(box, PrintStaticText, 0);
    return 0;
}
