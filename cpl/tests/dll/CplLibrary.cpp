#include "CplLibrary.h"

#include "ChildProcess.h"
#include "CplGuids.h"
#include "MessagePump.h"
#include "ScopedWin.h"
#include "ThemeLocations.h"

#include <sstream>

namespace {

constexpr wchar_t kSettingsKey[] = L"SOFTWARE\\Kelmora\\Trivane";

template <typename Proc> void Bind(Proc& proc, HMODULE module, const char* name)
{
    // The cast goes through void* to turn the untyped export address into the member's typed
    // pointer; a missing export leaves it null.
    proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

CplLibrary::CplLibrary(const TempFolder& folder, const wchar_t* name, bool withUnzip)
    : folder_(folder.Path()), path_(folder.File(name))
{
    const std::wstring product = ProductFolder();
    CopyFileW((product + L"\\TrivaneCpl.dll").c_str(), path_.c_str(), FALSE);
    if (withUnzip)
        CopyFileW((product + L"\\unzip32.dll").c_str(), folder.File(L"unzip32.dll").c_str(), FALSE);
    CopyFileW((TestProgramFolder() + L"\\cpl_standin_engine.exe").c_str(),
              folder.File(L"Trivane.exe").c_str(), FALSE);
    Load();
}

CplLibrary::~CplLibrary()
{
    Free();
}

bool CplLibrary::Load()
{
    module_ = LoadLibraryW(path_.c_str());
    Bind(CanUnloadNow, module_, "DllCanUnloadNow");
    Bind(GetClassObject, module_, "DllGetClassObject");
    Bind(RegisterServer, module_, "DllRegisterServer");
    Bind(UnregisterServer, module_, "DllUnregisterServer");
    Bind(StandAlone, module_, "StandAloneCPL");
    // True only when the module and all five exports were found; on failure, the pointers that
    // were found stay set.
    return module_ && CanUnloadNow && GetClassObject && RegisterServer && UnregisterServer &&
           StandAlone;
}

void CplLibrary::Free()
{
    if (module_)
        FreeLibrary(module_);
    // Resetting the handle lets Free run twice, as an explicit Free followed by the destructor,
    // without freeing the module again.
    module_ = nullptr;
}

int PumpCountingThreadTimers(DWORD milliseconds)
{
    int count = 0;
    DWORD start = GetTickCount();
    // Unsigned subtraction keeps the elapsed time correct even when the tick count wraps around.
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Thread timers carry no window, so they are counted here and never dispatched.
            if (message.message == WM_TIMER && !message.hwnd) {
                ++count;
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Blocks for up to 50 ms or until input arrives, so the outer loop does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return count;
}

std::vector<std::wstring> CplLibrary::EngineStarts() const
{
    std::string bytes;
    std::vector<std::wstring> lines;
    if (!ReadBytesFromFile(folder_ + L"\\launched.txt", &bytes))
        return lines;
    // The file is read as UTF-16, two bytes per character: 10 bytes give 5 characters, and an odd
    // trailing byte is dropped.
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
    std::wistringstream stream(text);
    // getline splits only on '\n', so any '\r' before it stays at the end of the line.
    for (std::wstring line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

HRESULT CreateExtension(CplLibrary& library, IDataObject* data, ExtensionObject* out)
{
    IClassFactory* factory = nullptr;
    HRESULT result = library.GetClassObject(CLSID_TrivaneShellExt, IID_IClassFactory,
                                            reinterpret_cast<void**>(&factory));
    if (FAILED(result))
        return result;
    IShellExtInit* init = nullptr;
    result = factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init));
    // The factory is released whether or not CreateInstance succeeded.
    factory->Release();
    if (FAILED(result))
        return result;
    return InitializeExtension(init, data, out);
}

HWND OpenHostSheet(const std::vector<HPROPSHEETPAGE>& pages)
{
    // The copy exists because the header's phpage points to non-const storage.
    std::vector<HPROPSHEETPAGE> handles = pages;
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_MODELESS;
    header.pszCaption = L"Mouse";
    header.nPages = static_cast<UINT>(handles.size());
    header.phpage = handles.data();
    INT_PTR sheet = PropertySheetW(&header);
    // A modeless PropertySheetW returns the sheet's window; 0 and -1 mean failure and become null.
    return sheet == 0 || sheet == -1 ? nullptr : reinterpret_cast<HWND>(sheet);
}

void CloseSheet(HWND sheet)
{
    DestroyWindow(sheet);
    PumpMessagesFor(100);
}

std::wstring TabText(HWND sheet, int index)
{
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // The buffer holds 64 characters, so longer tab texts come back cut short.
    item.cchTextMax = 64;
    HWND tabs = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
    SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

STDMETHODIMP CountingDataObject::QueryInterface(REFIID riid, void** ppv)
{
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDataObject)) {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    *ppv = this;
    // Refs counts this reference too, but Release never deletes, so the object must outlive
    // everyone holding it.
    AddRef();
    return S_OK;
}

StandInEngineWindow::StandInEngineWindow()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.lpszClassName = L"Pavolt";
    RegisterClassW(&windowClass);
    window_ =
        CreateWindowExW(0, L"Pavolt", L"", WS_POPUP, 0, 0, 32, 32, nullptr, nullptr, nullptr, this);
}

StandInEngineWindow::~StandInEngineWindow()
{
    DestroyWindow(window_);
    UnregisterClassW(L"Pavolt", nullptr);
}

LRESULT CALLBACK StandInEngineWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before WM_NCCREATE find no stored pointer and are not recorded.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<StandInEngineWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // 0xC000 to 0xFFFF is the range of registered messages; only these are recorded.
    if (self && message >= 0xC000 && message <= 0xFFFF)
        self->received_.push_back(MSG{window, message, wParam, lParam, 0, {}});
    return DefWindowProcW(window, message, wParam, lParam);
}

SavedSettings::SavedSettings()
{
    HKEY key = nullptr;
    // Zero is ERROR_SUCCESS; the loop below runs only when the key could be opened.
    keyExisted_ = RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) == 0;
    ScopedRegKey owner(key);
    for (DWORD index = 0; keyExisted_; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256, bytes = 0;
        Value value;
        // The first call passes no data buffer and learns the value's size in bytes; the second
        // call reads the data.
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &value.Type, nullptr, &bytes) !=
            ERROR_SUCCESS)
            break;
        value.Name = name;
        value.Bytes.resize(bytes);
        // The first call overwrote nameLength with the name's length, so it is reset to the buffer
        // size.
        nameLength = 256;
        RegEnumValueW(key, index, name, &nameLength, nullptr, &value.Type, value.Bytes.data(),
                      &bytes);
        values_.push_back(std::move(value));
    }
    // The key is deleted with all its values, so the test starts without them.
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
}

SavedSettings::~SavedSettings()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    RegDeleteKeyW(HKEY_CURRENT_USER, kSettingsKey);
    // The key is recreated only if it existed before, so a key that was absent stays absent.
    if (!keyExisted_)
        return;
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                    nullptr);
    ScopedRegKey owner(key);
    for (const Value& value : values_) {
        RegSetValueExW(key, value.Name.c_str(), 0, value.Type, value.Bytes.data(),
                       static_cast<DWORD>(value.Bytes.size()));
    }
}

SavedThemesFolder::SavedThemesFolder()
{
    wchar_t folder[MAX_PATH];
    GetThemesFolder(folder);
    path_ = folder;
    // The aside path is the folder name plus the process id, for example "Themes.saved-1234".
    aside_ = path_ + L".saved-" + std::to_wstring(GetCurrentProcessId());
    MoveFileW(path_.c_str(), aside_.c_str());
    // An empty folder takes the original path once the user's folder has moved away.
    CreateDirectoryW(path_.c_str(), nullptr);
}

SavedThemesFolder::~SavedThemesFolder()
{
    // The test's folder is removed first so the user's folder can move back into its place.
    RemoveFolderTree(path_);
    MoveFileW(aside_.c_str(), path_.c_str());
}
