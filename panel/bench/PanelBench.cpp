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

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kThemes = 200;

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
    // The English texts beside the program, or the user's language.
    LoadLanguageFrom(ProgramLanguageSource(), nullptr);
    LMObj* root = MakeThemeList();
    BenchThemesFolder folder(L"trivane-panel-bench", kThemes);
    CopyTextBounded(PanelThemesFolder, MAX_PATH, folder.Path().c_str());
    MeasureAndPrint(folder, runs, "themes page list", "first start",
                    [&] { return BuildList(folder); });
    ClearListRows(Library.ThemeList);
    DeleteObjectTree(root);
    return 0;
}
