// The settings page's strip fill (the Themes folder listed, then every
// cell made) per theme, for 200 themes, against one preview load of the same
// theme measured in the same run: with the Preview cache current and with no
// cache. The panel's list holds itself to 1.5x a preview load per cached
// theme and 2x a preview load plus a plain cache write on a first start;
// the strip is held to the same. Usage: cpl_benchmark [runs]

#include "BenchSupport.h"
#include "CThemePane.h"
#include "CplModule.h"
#include "CplResources.h"
#include "CplSettings.h"
#include "RecordingWorld.h"
#include "SettingsPage.h"
#include "ThemeLists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kThemes = 200;

// The page under a hidden window standing in for the sheet.
HWND OpenPage()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"TrivaneCplBenchSheet";
    RegisterClassW(&windowClass);
    HWND host = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                                560, nullptr, nullptr, nullptr, nullptr);
    return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_CPL_PAGE), host,
                              cpl::SettingsPageProc, 0);
}

bool FillStrip()
{
    cpl::ThemePane.FillThemeList();
    return cpl::ThemePane.CellRecords.size() == kThemes;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    RecordingWorld world;
    const std::wstring keyBase =
        L"Software\\TrivaneBench\\cpl-" + std::to_wstring(GetCurrentProcessId());
    cpl::SetModule(GetModuleHandleW(nullptr));
    cpl::PageSettings().Key = keyBase + L"\\Kelmora\\Trivane";
    BenchThemesFolder folder(L"trivane-cpl-bench", kThemes);
    cpl::ThemePane.ThemesFolder = folder.Path();
    HWND page = OpenPage();
    if (!page) {
        std::fprintf(stderr, "the page did not open\n");
        return 1;
    }
    MeasureAndPrint(folder, runs, "settings page strip", "first fill", [&] { return FillStrip(); });
    DestroyWindow(page);
    RegDeleteTreeW(HKEY_CURRENT_USER, keyBase.c_str());
    return 0;
}
