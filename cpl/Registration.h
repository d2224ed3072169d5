#pragma once
// DllRegisterServer and DllUnregisterServer: the engine's log-on start, the
// two theme file types and, on NT 6, the control-panel item with its task
// file. Every write and removal is attempted; the result names the first
// call that failed (HRESULT_FROM_WIN32), or S_OK.

#include <windows.h>

#include <string>

namespace cpl {

// Stops a running engine, removes the previous registration except what the
// installer and the user own, and writes the current one.
HRESULT RegisterServer();

// Stops a running engine and removes every key and value of the product.
HRESULT UnregisterServer();

// The control-panel item alone, for the library at that path (its entry and
// its task file): nothing else is written or removed and a running engine
// goes on. A registration that fails leaves no part of the item behind.
bool ControlPanelItemRegistered();
HRESULT RegisterControlPanelItem(const std::wstring& library);
HRESULT UnregisterControlPanelItem(const std::wstring& library);

}  // namespace cpl
