#pragma once
// The Mouse settings dialog's side of the property-sheet handler protocol:
// an extension object initialised the way the dialog initialises it, then
// asked for its pages. The library's tests and the package check's host
// program share it.

#include <windows.h>

#include <prsht.h>
#include <shlobj.h>

#include <vector>

// The extension's two interfaces, released with it.
struct ExtensionObject {
    IShellExtInit* Init = nullptr;
    IShellPropSheetExt* Sheet = nullptr;
    ~ExtensionObject() { Release(); }
    void Release();
};

// Initialize with data (no folder, no key), then the IShellPropSheetExt of
// the same object; out takes init over.
HRESULT InitializeExtension(IShellExtInit* init, IDataObject* data, ExtensionObject* out);

// The class created from the registry by its id, as the shell creates a
// handler (in process), then initialised without a data object.
HRESULT CreateRegisteredExtension(REFCLSID clsid, ExtensionObject* out);

// AddPages with an addPage that takes the pages (or refuses them).
HRESULT AddPages(IShellPropSheetExt* extension, bool accept, std::vector<HPROPSHEETPAGE>* pages);
