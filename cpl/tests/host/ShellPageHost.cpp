/*
 * Plays the dialog's side of the property-sheet handler protocol. CreateRegisteredExtension
 * creates a class in process as IShellExtInit and passes it to InitializeExtension, which hands it
 * to an ExtensionObject, initialises it and queries IShellPropSheetExt from it. AddPages then
 * gives the extension a callback that either collects each offered page into the caller's vector
 * or refuses it.
 */
#include "ShellPageHost.h"

namespace {

BOOL CALLBACK TakePage(HPROPSHEETPAGE page, LPARAM lParam)
{
    reinterpret_cast<std::vector<HPROPSHEETPAGE>*>(lParam)->push_back(page);
    return TRUE;
}

BOOL CALLBACK RefusePage(HPROPSHEETPAGE, LPARAM)
{
    return FALSE;
}

}  // namespace

void ExtensionObject::Release()
{
    if (Sheet)
        Sheet->Release();
    if (Init)
        Init->Release();
    Sheet = nullptr;
    Init = nullptr;
}

HRESULT InitializeExtension(IShellExtInit* init, IDataObject* data, ExtensionObject* out)
{
    // Stored before Initialize, so the ExtensionObject's destructor releases init even when
    // Initialize or the query fails.
    out->Init = init;
    HRESULT result = init->Initialize(nullptr, data, nullptr);
    if (FAILED(result))
        return result;
    return init->QueryInterface(IID_IShellPropSheetExt, reinterpret_cast<void**>(&out->Sheet));
}

HRESULT CreateRegisteredExtension(REFCLSID clsid, ExtensionObject* out)
{
    IShellExtInit* init = nullptr;
    HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IShellExtInit,
                                      reinterpret_cast<void**>(&init));
    if (FAILED(result))
        return result;
    return InitializeExtension(init, nullptr, out);
}

HRESULT AddPages(IShellPropSheetExt* extension, bool accept, std::vector<HPROPSHEETPAGE>* pages)
{
    return extension->AddPages(accept ? TakePage : RefusePage, reinterpret_cast<LPARAM>(pages));
}
