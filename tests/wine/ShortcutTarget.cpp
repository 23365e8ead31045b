// Prints where a shortcut leads, as the shell reads it: "target <path>" and
// "folder <working folder>", one a line, in UTF-8 whatever the console's code
// page, so that any path arrives whole. Exits 1 where it cannot read it.
// Usage: ShortcutTarget.exe <shortcut.lnk>
#include "Utf8.h"

#include <cstdio>
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ShortcutTarget.exe <shortcut.lnk>\n");
        return 2;
    }
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    const bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                                 IID_IShellLinkW, reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))
        && SUCCEEDED(file->Load(argv[1], STGM_READ)) && SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0))
        && SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    if (!read) {
        std::fprintf(stderr, "cannot read the shortcut\n");
        return 1;
    }
    std::printf("target %s\nfolder %s\n", Utf8(target).c_str(), Utf8(folder).c_str());
    return 0;
}
