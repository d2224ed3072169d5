// Handing the current theme to the engine: the autostart value, then a
// re-apply request to the running engine, or the engine started.

#include "Composition.h"

#include "EngineRequests.h"
#include "LibraryViews.h"
#include "PanelState.h"
#include "RegistryWrites.h"
#include "RunProgram.h"

#include <string>

namespace {

// A current theme that did not load leaves the autostart alone, unless the
// user chose no theme.
void AutostartForTheme()
{
    if (PanelCurrentTheme)
        SetAutostart(true);
    else if (PanelNoThemeChosen)
        SetAutostart(false);
    else
        UpdateAutostart(PanelRunKey.c_str(), AutostartChange::Keep);
}

}  // namespace

LSTATUS SetAutostart(bool on)
{
    if (!on)
        return UpdateAutostart(PanelRunKey.c_str(), AutostartChange::Remove);
    const std::wstring enginePath = EngineProgramBeside(nullptr);
    if (enginePath.empty()) {
        // The older product's value still goes.
        UpdateAutostart(PanelRunKey.c_str(), AutostartChange::Keep);
        return ERROR_FILENAME_EXCED_RANGE;
    }
    const std::wstring quoted = L"\"" + enginePath + L"\"";
    return UpdateAutostart(PanelRunKey.c_str(), AutostartChange::Write, quoted.c_str());
}

void ApplyCurrentTheme()
{
    ShowTrailPreview(0);
    RefreshCurrentThemePath();
    // Without a theme the engine finds no file and stops.
    if (!PanelCurrentTheme && PanelNoThemeChosen && PanelCurrentThemePath[0])
        DeleteFileW(PanelCurrentThemePath);
    AutostartForTheme();
    TellEngineOrStart(PanelMessages.Reapply, nullptr, PanelDialog);
}
