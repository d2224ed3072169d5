// trivane_mouse_dialog_host: the package check's stand-in for the Mouse
// settings dialog, which Wine does not have. For each property-sheet handler
// registered for the Mouse dialog it does what the dialog does: creates the
// handler's class from the registry by its id, initialises it, asks it for its
// pages (and destroys them again). One line per handler:
//   <handler> <class id> <pages> page(s) from <library the class loaded>
// Exit code 0 when every handler gave its pages, 1 when one failed, 2 when
// no handler is registered.

#include "ShellPageHost.h"

#include "ScopedWin.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kMouseHandlersKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
                                        L"Controls Folder\\Mouse\\shellex\\PropertySheetHandlers";
constexpr int kNoHandler = 2;

struct Handler {
    std::wstring Name;
    std::wstring ClassText;  // the key's name when it is a class id, else its default value
};

std::wstring DefaultValue(HKEY root, const std::wstring& key)
{
    wchar_t text[MAX_PATH] = {};
    DWORD bytes = sizeof(text);
    if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &bytes) !=
        ERROR_SUCCESS)
        return std::wstring();
    return text;
}

bool IsClassId(const std::wstring& text)
{
    CLSID clsid{};
    return !text.empty() && SUCCEEDED(CLSIDFromString(text.c_str(), &clsid));
}

std::vector<Handler> MouseHandlers()
{
    std::vector<Handler> handlers;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kMouseHandlersKey, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return handlers;
    ScopedRegKey key(opened);
    wchar_t name[MAX_PATH];
    for (DWORD index = 0;; ++index) {
        DWORD chars = MAX_PATH;
        if (RegEnumKeyExW(key.Get(), index, name, &chars, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        Handler handler{name, name};
        if (!IsClassId(handler.ClassText))
            handler.ClassText = DefaultValue(key.Get(), name);
        handlers.push_back(handler);
    }
    return handlers;
}

// The library the class names, as loaded into this process; empty when it
// is not loaded.
std::wstring LoadedServer(const std::wstring& classText)
{
    std::wstring server =
        DefaultValue(HKEY_CLASSES_ROOT, L"CLSID\\" + classText + L"\\InprocServer32");
    HMODULE module = server.empty() ? nullptr : GetModuleHandleW(server.c_str());
    wchar_t path[MAX_PATH] = {};
    if (!module || !GetModuleFileNameW(module, path, MAX_PATH))
        return std::wstring();
    return path;
}

// Plays the dialog's calls on one handler; false when one of them failed.
bool ShowHandler(const Handler& handler)
{
    CLSID clsid{};
    ExtensionObject extension;
    std::vector<HPROPSHEETPAGE> pages;
    HRESULT result = CLSIDFromString(handler.ClassText.c_str(), &clsid);
    if (SUCCEEDED(result))
        result = CreateRegisteredExtension(clsid, &extension);
    if (SUCCEEDED(result))
        result = AddPages(extension.Sheet, true, &pages);
    const std::wstring server = LoadedServer(handler.ClassText);
    wprintf(L"%ls %ls %u page(s) from %ls\n", handler.Name.c_str(), handler.ClassText.c_str(),
            static_cast<unsigned>(pages.size()), server.empty() ? L"(none)" : server.c_str());
    if (FAILED(result))
        wprintf(L"  failed with 0x%08lX\n", static_cast<unsigned long>(result));
    for (HPROPSHEETPAGE page : pages)
        DestroyPropertySheetPage(page);
    return SUCCEEDED(result) && !pages.empty();
}

}  // namespace

int wmain()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const std::vector<Handler> handlers = MouseHandlers();
    bool shown = true;
    for (const Handler& handler : handlers)
        shown = ShowHandler(handler) && shown;
    if (handlers.empty())
        wprintf(L"No property-sheet handler is registered for the Mouse dialog\n");
    CoUninitialize();
    return handlers.empty() ? kNoHandler : shown ? 0 : 1;
}
