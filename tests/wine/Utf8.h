#pragma once
// A wide string of Windows in UTF-8, for the small programs of the tests
// to print: the C locale's %ls loses every letter outside ASCII.
#include <string>
#include <windows.h>

inline std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}
