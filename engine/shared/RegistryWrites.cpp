/*
 * Performs the programs' registry writes, with every open, create, set and delete going through
 * World(). Each opened handle is held in a WorldRegKey for the rest of its call. UpdateAutostart
 * always tries to delete the older run value before it keeps, writes or removes the current one.
 * DoneIfMissing makes a missing key or value count as done.
 */
#include "RegistryWrites.h"

#include "EngineWorld.h"
#include "WorldHandles.h"

#include <cwchar>

namespace {

constexpr wchar_t kRunValue[] = L"Trivane";
constexpr wchar_t kOlderRunValue[] = L"Pavolt";

LSTATUS DoneIfMissing(LSTATUS status)
{
    // Only the two not-found statuses become success; any other error, such as
    // ERROR_ACCESS_DENIED, is passed back unchanged.
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS
                                                                            : status;
}

}  // namespace

LSTATUS WriteRegString(const wchar_t* text, HKEY root, const wchar_t* subkey, const wchar_t* name)
{
    HKEY opened = nullptr;
    LSTATUS status = World().RegOpenKeyExW(root, subkey, 0, KEY_SET_VALUE, &opened);
    if (status != ERROR_SUCCESS)
        return status;
    WorldRegKey key(opened);
    // The size includes the terminator, in bytes: "abc" gives (3 + 1) x 2 = 8.
    DWORD bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
    return World().RegSetValueExW(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                  bytes);
}

LSTATUS EnsureRegistryKey(HKEY root, const wchar_t* subkey, REGSAM access)
{
    HKEY created = nullptr;
    LSTATUS status =
        World().RegCreateKeyExW(root, subkey, 0, nullptr, 0, access, nullptr, &created, nullptr);
    // Only a successful create yields a handle to hand on; only the status is returned.
    WorldRegKey key(status == ERROR_SUCCESS ? created : nullptr);
    return status;
}

LSTATUS UpdateAutostart(const wchar_t* runKey, AutostartChange change, const wchar_t* command)
{
    HKEY opened = nullptr;
    LSTATUS status = World().RegOpenKeyExW(HKEY_CURRENT_USER, runKey, 0, KEY_SET_VALUE, &opened);
    if (status != ERROR_SUCCESS)
        return change == AutostartChange::Write ? status : DoneIfMissing(status);
    WorldRegKey key(opened);
    // The older value is deleted for every change, Keep included.
    LSTATUS removed = DoneIfMissing(World().RegDeleteValueW(key.Get(), kOlderRunValue));
    LSTATUS changed = ERROR_SUCCESS;
    if (change == AutostartChange::Remove) {
        changed = DoneIfMissing(World().RegDeleteValueW(key.Get(), kRunValue));
    } else if (change == AutostartChange::Write && command) {
        DWORD bytes = static_cast<DWORD>((wcslen(command) + 1) * sizeof(wchar_t));
        changed = World().RegSetValueExW(key.Get(), kRunValue, 0, REG_SZ,
                                         reinterpret_cast<const BYTE*>(command), bytes);
    }
    // A failure to remove the older value is returned in preference to the change's own status.
    return removed != ERROR_SUCCESS ? removed : changed;
}

bool AutostartExists(const wchar_t* runKey)
{
    HKEY opened = nullptr;
    // Any failure to open, including a missing key, reads as no autostart.
    if (World().RegOpenKeyExW(HKEY_CURRENT_USER, runKey, 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS)
        return false;
    WorldRegKey key(opened);
    return RegQueryValueExW(key.Get(), kRunValue, nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}
