// Registration through the engine's world: keys and values, the task file,
// and the request that stops a running engine first.

#include "Registration.h"

#include "CplModule.h"
#include "EngineMessages.h"
#include "EngineWindowLookup.h"
#include "EngineWorld.h"
#include "RegistrationPlan.h"
#include "RegistryWrites.h"
#include "TasksDocument.h"
#include "WorldHandles.h"

#include <new>
#include <string>

namespace cpl {

namespace {

// The engine's stop request for a window of its class, sent after
// WM_TRV_SHUTDOWN; neither may block registration on a hung engine.
constexpr UINT kEngineStopRequest = 0x7B8;
// Each of the two sends waits up to this long. SMTO_ABORTIFHUNG returns sooner for a hung engine,
// so stopping takes at most about 10.5 seconds.
constexpr UINT kStopTimeoutMs = 5000;
// A pause after both sends, giving the engine time to exit before keys are touched.
constexpr DWORD kStopPauseMs = 500;

// Keeps the first failure of a series of calls that all run regardless.
class FirstFailure {
public:
    // Only the first status other than ERROR_SUCCESS is kept; later failures and successes change
    // nothing.
    void Note(LSTATUS status)
    {
        if (first_ == ERROR_SUCCESS)
            first_ = status;
    }
    // With no failure this is HRESULT_FROM_WIN32(ERROR_SUCCESS), which is S_OK.
    HRESULT Result() const { return HRESULT_FROM_WIN32(first_); }

private:
    LSTATUS first_ = ERROR_SUCCESS;
};

// A removal finds nothing to do.
LSTATUS DoneIfMissing(LSTATUS status)
{
    // A missing key and a missing path both count as success; every other status passes through
    // unchanged.
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS
                                                                            : status;
}

// Sends nothing unless both the registered shutdown message and the engine's window are found. The
// answers are ignored, and the pause follows whenever a window was found.
void StopRunningEngine()
{
    UINT shutdown = World().RegisterWindowMessageW(kEngineMessageNames[WM_TRV_SHUTDOWN]);
    HWND engine = FindEngineWindow();
    if (!engine || !shutdown)
        return;
    DWORD_PTR answer = 0;
    World().SendMessageTimeoutW(engine, shutdown, 0, 0, SMTO_ABORTIFHUNG, kStopTimeoutMs, &answer);
    World().SendMessageTimeoutW(engine, kEngineStopRequest, 0, 0, SMTO_ABORTIFHUNG, kStopTimeoutMs,
                                &answer);
    World().Sleep(kStopPauseMs);
}

LSTATUS RemoveValue(HKEY root, const wchar_t* key, const wchar_t* name)
{
    HKEY opened = nullptr;
    LSTATUS status = World().RegOpenKeyExW(root, key, 0, KEY_SET_VALUE, &opened);
    // The temporary that holds the opened key lasts until RegDeleteValueW returns.
    if (status == ERROR_SUCCESS)
        status = World().RegDeleteValueW(WorldRegKey(opened).Get(), name);
    return DoneIfMissing(status);
}

// A key that still holds subkeys belongs partly to someone else: it stays.
LSTATUS RemoveKey(HKEY root, const wchar_t* key)
{
    HKEY opened = nullptr;
    LSTATUS status = World().RegOpenKeyExW(root, key, 0, KEY_QUERY_VALUE, &opened);
    if (status == ERROR_SUCCESS) {
        WorldRegKey held(opened);
        DWORD subkeys = 0;
        status = World().RegQueryInfoKeyW(held.Get(), nullptr, nullptr, nullptr, &subkeys, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // A failed query does not stop the removal: it falls through to the delete attempt.
        if (status == ERROR_SUCCESS && subkeys > 0)
            return ERROR_SUCCESS;
    } else if (DoneIfMissing(status) == ERROR_SUCCESS) {
        return ERROR_SUCCESS;
    }
    return DoneIfMissing(World().RegDeleteKeyW(root, key));
}

HRESULT RemoveAll(RemovalScope scope, bool item)
{
    // The engine is stopped before any of its values or keys are removed. Every removal is then
    // tried even after a failure, in list order. Leaf-first order empties each parent before the
    // parent is reached.
    StopRunningEngine();
    FirstFailure failure;
    for (const RegistryRemoval& removal : Removals(scope, item)) {
        const wchar_t* key = removal.Key.c_str();
        failure.Note(removal.Value ? RemoveValue(removal.Root, key, removal.Value)
                                   : RemoveKey(removal.Root, key));
    }
    return failure.Result();
}

LSTATUS Write(const RegistryWrite& write)
{
    // Skipped without touching the registry, so no value is cut short.
    if (write.TooLong)
        return ERROR_FILENAME_EXCED_RANGE;
    HKEY created = nullptr;
    LSTATUS status = World().RegCreateKeyExW(write.Root, write.Key.c_str(), 0, nullptr, 0,
                                             KEY_SET_VALUE, nullptr, &created, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    WorldRegKey key(created);
    // A write of Type REG_NONE only makes sure the key exists.
    if (write.Type == REG_NONE)
        return status;
    // Counts the terminating null: "Trivane" has 7 characters and is written as 16 bytes.
    DWORD bytes = static_cast<DWORD>((write.Data.size() + 1) * sizeof(wchar_t));
    return World().RegSetValueExW(key.Get(), write.Name, 0, write.Type,
                                  reinterpret_cast<const BYTE*>(write.Data.c_str()), bytes);
}

// The older product's value goes even when the engine's path is too long.
LSTATUS WriteRunValue(const InstallPaths& paths)
{
    if (!Fits(paths.Engine)) {
        UpdateAutostart(kRunKey, AutostartChange::Keep);
        return ERROR_FILENAME_EXCED_RANGE;
    }
    return UpdateAutostart(kRunKey, AutostartChange::Write, RunCommand(paths).c_str());
}

// CREATE_ALWAYS replaces any existing file. A short write is reported as ERROR_WRITE_FAULT.
LSTATUS WriteFileBytes(const std::wstring& path, const void* data, DWORD bytes)
{
    WorldFile file(World().CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return World().GetLastError();
    DWORD written = 0;
    if (!World().WriteFile(file.Get(), data, bytes, &written, nullptr))
        return World().GetLastError();
    return written == bytes ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

// The first task runs the control panel by its short path; where the system
// gives none, by its long path in quotes.
LSTATUS WriteTasksFile(const InstallPaths& paths)
{
    // Both the file's own path and the path written into it must fit.
    if (!Fits(paths.TasksFile) || !Fits(paths.ControlPanel))
        return ERROR_FILENAME_EXCED_RANGE;
    wchar_t shortPath[MAX_PATH] = {};
    DWORD chars = World().GetShortPathNameW(paths.ControlPanel.c_str(), shortPath, MAX_PATH);
    // GetShortPathNameW returns 0 on failure and the needed size when the buffer is too small, so
    // only 1 to MAX_PATH-1 means a short path was written.
    bool haveShort = chars > 0 && chars < MAX_PATH;
    // The leading U+FEFF marks the file as UTF-16 little-endian. The terminator is not written.
    std::wstring text =
        L"\xFEFF" + TasksDocument(haveShort ? shortPath : paths.ControlPanel, !haveShort);
    return WriteFileBytes(paths.TasksFile, text.data(),
                          static_cast<DWORD>(text.size() * sizeof(wchar_t)));
}

bool SystemHasControlPanelItem()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    // If the version cannot be read, the system is treated as having no control-panel item.
    return World().GetVersionExW(&version) && HasControlPanelItem(version);
}

std::wstring LibraryPath()
{
    wchar_t path[MAX_PATH] = {};
    DWORD chars = World().GetModuleFileNameW(Module(), path, MAX_PATH);
    // A truncated path (chars equal to MAX_PATH) gives an empty string. PathsBeside then returns
    // empty paths, so every Fits check fails and each path-built write is skipped.
    return chars > 0 && chars < MAX_PATH ? std::wstring(path, chars) : std::wstring();
}

HRESULT WriteRegistration()
{
    bool item = SystemHasControlPanelItem();
    // The clean-up's result is ignored: a failed removal does not fail registration.
    RemoveAll(RemovalScope::BeforeRegister, item);
    InstallPaths paths = PathsBeside(LibraryPath());
    FirstFailure failure;
    // The Run value is written first. Its failure is kept, but the rest is still written.
    failure.Note(WriteRunValue(paths));
    for (const RegistryWrite& write : RegistrationWrites(paths, item))
        failure.Note(Write(write));
    if (item)
        failure.Note(WriteTasksFile(paths));
    return failure.Result();
}

}  // namespace

HRESULT RegisterServer()
{
    // No exception leaves the export. Allocation failure becomes E_OUTOFMEMORY and anything else
    // E_UNEXPECTED.
    try {
        return WriteRegistration();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Whatever version this host reports (the answer follows the calling
// program's manifest, so the host that registered may have seen another),
// the item and its tasks file go; what is not there counts as removed.
HRESULT RemoveRegistration()
{
    HRESULT result = RemoveAll(RemovalScope::Unregister, true);
    const std::wstring tasks = PathsBeside(LibraryPath()).TasksFile;
    // An empty path means the library's path was unknown, and nothing is deleted.
    if (!tasks.empty() && !DeleteFileW(tasks.c_str())) {
        const LSTATUS status = DoneIfMissing(static_cast<LSTATUS>(GetLastError()));
        // A failed deletion is reported only when the registry removal succeeded, so the first
        // failure wins.
        if (SUCCEEDED(result) && status != ERROR_SUCCESS)
            result = HRESULT_FROM_WIN32(status);
    }
    return result;
}

HRESULT UnregisterServer()
{
    try {
        return RemoveRegistration();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

namespace {

template <typename Call> HRESULT WithoutThrowing(Call call)
{
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Any open failure, denied access included, counts as absent. The key is closed as soon as it is
// found.
bool KeyExists(HKEY root, const std::wstring& key)
{
    HKEY opened = nullptr;
    if (World().RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;
    WorldRegKey held(opened);
    return true;
}

HRESULT RemoveControlPanelItem(const InstallPaths& paths)
{
    FirstFailure failure;
    for (const RegistryRemoval& removal : ControlPanelItemRemovals())
        failure.Note(RemoveKey(removal.Root, removal.Key.c_str()));
    // The task file is deleted only when its path fits; a missing file counts as deleted.
    if (Fits(paths.TasksFile) && !DeleteFileW(paths.TasksFile.c_str()))
        failure.Note(DoneIfMissing(static_cast<LSTATUS>(GetLastError())));
    return failure.Result();
}

HRESULT WriteControlPanelItem(const InstallPaths& paths)
{
    // The task file is written even when a key write failed; the first failure is still returned.
    FirstFailure failure;
    for (const RegistryWrite& write : ControlPanelItemWrites(paths))
        failure.Note(Write(write));
    failure.Note(WriteTasksFile(paths));
    return failure.Result();
}

}  // namespace

bool ControlPanelItemRegistered()
{
    // Every key the item's removal list names must open. When the control panel's path does not
    // fit, VerbKey skips the Shell keys, so this reports false even after a registration.
    for (const RegistryRemoval& key : ControlPanelItemRemovals()) {
        if (!KeyExists(key.Root, key.Key))
            return false;
    }
    return true;
}

HRESULT RegisterControlPanelItem(const std::wstring& library)
{
    return WithoutThrowing([&] {
        const InstallPaths paths = PathsBeside(library);
        const HRESULT result = WriteControlPanelItem(paths);
        // Half an item shows nothing that works (it would take rights to
        // finish): what was written goes again.
        if (FAILED(result))
            RemoveControlPanelItem(paths);
        return result;
    });
}

HRESULT UnregisterControlPanelItem(const std::wstring& library)
{
    return WithoutThrowing([&] { return RemoveControlPanelItem(PathsBeside(library)); });
}

}  // namespace cpl
