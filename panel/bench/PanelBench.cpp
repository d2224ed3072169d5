// The themes page's list build (the Themes folder listed, then every row
// made) per theme, for 200 themes, against one preview load of the same
// theme measured in the same run: with the Preview cache current (a second
// start) and with no cache (the first start, against a preview load plus a
// plain write of the cache). Usage: panel_benchmark [runs]

#include "BenchSupport.h"
#include "FactorySupport.h"
#include "HeapText.h"
#include "LMBlankState.h"
#include "LMToolkit.h"
#include "Language.h"
#include "LibraryLists.h"
#include "LibraryRows.h"
#include "PanelFactories.h"
#include "PanelState.h"
#include "ThemeLists.h"

#include <shlwapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kThemes = 200;

// The English texts beside the program, as the panel starts with them.
void LoadTexts()
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    PathRemoveFileSpecW(program);
    LanguageSource source;
    source.ProgramFolder = program;
    source.SettingsKey = L"Software\\TrivaneBench\\panel-no-settings";
    LoadLanguageFrom(source, nullptr);
}

// The themes page's list under a windowless root, as the page lays it out.
LMObj* MakeThemeList()
{
    auto* root = new LMObj(LMObjWindowless);
    auto* area = new LMBlankState(L"Default");
    area->SetSize(800, 600);
    root->AddState(area);
    root->Realize();
    root->Show();
    PanelList& list = Library.ThemeList;
    list.Container = CreateBlankObject(root, 0, 0, 590, 306);
    list.HoverBar = CreateBlankObject(list.Container, 0, 0, 564, 62);
    list.SelectionBar = CreateBlankObject(list.Container, 0, 0, 564, 62);
    list.ScrollFrame = CreateBlankObject(root, 600, 0, 17, 361);
    list.Thumb = CreateBlankObject(list.ScrollFrame, 0, 16, 17, 30);
    return root;
}

bool BuildList(const BenchThemesFolder& folder)
{
    RefreshThemeListsFrom(folder.Path().c_str());
    BuildThemeList();
    return Library.Themes.size() == kThemes;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    LMInitialize(GetModuleHandleW(nullptr), L"TrivanePanelBench",
                 LMInitReserved | LMInitNoMutex | LMInitDrivenFrames);
    LoadTexts();
    LMObj* root = MakeThemeList();
    BenchThemesFolder folder(L"trivane-panel-bench", kThemes);
    CopyTextBounded(PanelThemesFolder, MAX_PATH, folder.Path().c_str());
    // The lists are made in each run; the anchors load each theme once.
    const PairedMs first = PairedMedianMs(
        runs, [&] { folder.ClearPreviewCache(); }, [&] { return BuildList(folder); },
        [&] { return folder.PreviewLoadAndWriteAll(); });
    // The anchor's caches carry no stamp: made again, current.
    folder.ClearPreviewCache();
    BuildList(folder);
    const PairedMs cached = PairedMedianMs(
        runs, [] {}, [&] { return BuildList(folder); }, [&] { return folder.PreviewLoadAll(); });
    const double perTheme = cached.Work / kThemes;
    const double preview = cached.Anchor / kThemes;
    const double firstPerTheme = first.Work / kThemes;
    const double previewAndWrite = first.Anchor / kThemes;
    std::printf("themes page list of %d themes (15 cursors of 8 frames 32x32); median of %d runs\n",
                kThemes, runs);
    std::printf("preview load %.3f ms; preview load and a plain write of its cache %.3f ms\n",
                preview, previewAndWrite);
    std::printf("cached theme: %.3f ms per theme = %.2fx a preview load\n", perTheme,
                perTheme / preview);
    std::printf("first start:  %.3f ms per theme = %.2fx a preview load and a plain write\n",
                firstPerTheme, firstPerTheme / previewAndWrite);
    std::printf("goals: cached at most 1 ms: %s; at most 1.5x a preview load: %s; "
                "first start within 2x: %s\n",
                Met(perTheme <= 1.0), Met(perTheme <= 1.5 * preview),
                Met(firstPerTheme <= 2 * previewAndWrite));
    ClearListRows(Library.ThemeList);
    DeleteObjectTree(root);
    return 0;
}
