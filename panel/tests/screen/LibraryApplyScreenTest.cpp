// The effects, sounds and trails pages compose the current theme: with a
// mouse event chosen on the left and an item on the right, Apply or a quick
// second click on the item puts it into the current theme, which is
// written, shown and handed to the engine. Without a current theme, or
// when the file cannot be written, a box says why and nothing is handed on.

#include "PanelScreen.h"

#include "MessageBoxRecorder.h"
#include "PanelImages.h"
#include "ScopedWin.h"
#include "SoundFixtures.h"

namespace {

constexpr uint32_t kEffectGrey = 0x808080;  // the test effects' one colour
constexpr int kEffectSlot = 2;
constexpr int kSoundSlot = 3;
constexpr POINT kInSoundIcon{11, 11};
const HWND kEngine = reinterpret_cast<HWND>(0x4321);

class LibraryApplyScreen : public PanelScreen {
protected:
    // The row of a list on the screen: rows 80 px apart, sound files 30.
    POINT RowOf(const PanelList& list, int row) const
    {
        const int height = &list == &Library.SoundFiles ? 30 : 80;
        return At(list.Container, 120, height * row + height / 2);
    }
    // The slot list and the library list of a page.
    static PanelList* SlotsOf(int tab)
    {
        return tab == kEffectsTab  ? &Library.EffectSlots
               : tab == kSoundsTab ? &Library.SoundSlots
                                   : nullptr;
    }
    static PanelList& LibraryOf(int tab)
    {
        return tab == kEffectsTab  ? Library.EffectLibrary
               : tab == kSoundsTab ? Library.SoundFiles
                                   : Library.TrailList;
    }
    static int ApplyOf(int tab)
    {
        return tab == kEffectsTab  ? kIdApplyEffects
               : tab == kSoundsTab ? kIdApplySounds
                                   : kIdApplyTrail;
    }
    // The reapply requests the engine window got.
    size_t Reapplies() const
    {
        size_t count = 0;
        for (const RecordingWorld::Post& post : world_.Posts)
            count += std::get<1>(post) == PanelMessages.Reapply ? 1 : 0;
        return count;
    }
    std::unique_ptr<CTheme> Written() const
    {
        auto theme = std::make_unique<CTheme>();
        return theme->Load(CurrentFile().c_str(), 0) ? std::move(theme) : nullptr;
    }
};

}  // namespace

// One dialog, row after row: each choice is written to the current theme
// file, shown in the page's slots and handed to the engine once.
TEST_F(LibraryApplyScreen, ApplyOrASecondClickPutsTheItemIntoTheCurrentTheme)
{
    WriteLibrary();
    ASSERT_TRUE(SaveTestTheme(CurrentFile(), *NamedTheme(L"Aspen", {FlatCursor(kAspen)})));
    const std::string wave = MakeWave(64);
    const std::wstring dots = themes_.File(L"Dots.Trivane");
    world_.EngineWindow = kEngine;
    Open();
    struct Row {
        const char* Label;
        int Tab;
        int Slot;    // -1: the trails page has none
        int Item;    // the library row
        bool Apply;  // else a second click on the item
        bool Effect, Sound, Trails;
        const wchar_t* Trail;  // "CurrentTrail"; null: not stored
        const wchar_t* Screenshot;
    };
    const Row rows[] = {
        {"an effect", kEffectsTab, kEffectSlot, 1, true, true, false, false, nullptr,
         L"panel-effects-applied.png"},
        {"no effect", kEffectsTab, kEffectSlot, 0, false, false, false, false, nullptr, nullptr},
        {"a sound", kSoundsTab, kSoundSlot, 1, false, false, true, false, nullptr,
         L"panel-sounds-applied.png"},
        {"no sound", kSoundsTab, kSoundSlot, 0, true, false, false, false, nullptr, nullptr},
        {"a trail", kTrailsTab, -1, 2, true, false, false, true, dots.c_str(),
         L"panel-trails-applied.png"},
        {"the ghost trail", kTrailsTab, -1, 1, false, false, false, false, L"ghost", nullptr},
        {"no trail", kTrailsTab, -1, 0, true, false, false, false, L"", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        ShowPage(row.Tab);
        if (PanelList* slots = SlotsOf(row.Tab)) {
            ClickMouse(RowOf(*slots, row.Slot));
            MoveAway();
        }
        world_.Posts.clear();
        const POINT item = RowOf(LibraryOf(row.Tab), row.Item);
        ClickMouse(item);
        if (row.Apply) {
            MoveAway();
            Click(Control(ApplyOf(row.Tab)));
        } else {
            ClickMouse(item);
            MoveAway();
        }
        EXPECT_EQ(1u, Reapplies());
        std::unique_ptr<CTheme> written = Written();
        ASSERT_NE(nullptr, written);
        const CThemeSound* sound = written->GetSound(kSoundSlot);
        EXPECT_EQ((std::vector<bool>{row.Effect, row.Sound, row.Trails}),
                  (std::vector<bool>{
                      written->GetEffect(kEffectSlot) != nullptr,
                      sound && std::string(reinterpret_cast<const char*>(sound->Data.get()),
                                           sound->Size) == wave,
                      written->FirstTrail() != nullptr}))
            << "effect, sound, trails in the file";
        EXPECT_EQ(row.Trail ? RegValue(REG_SZ, TextBytes(row.Trail)) : RegValue(),
                  ReadValue(key_, L"CurrentTrail"));
        if (row.Tab == kEffectsTab) {
            EXPECT_EQ(row.Effect ? "Default" : "null", NameOf(ThemeViews.EffectPreviews[2]));
            EXPECT_EQ(row.Effect, ColourOn(ThemeViews.EffectPreviews[2], kEffectGrey) > 50);
        }
        if (row.Tab == kSoundsTab) {
            const LMObj* icon = ThemeViews.SoundIcons[kSoundSlot];
            EXPECT_EQ(row.Sound ? "sound" : "blank", NameOf(icon));
            EXPECT_EQ(row.Sound, ShowsSkin(icon, kInSoundIcon, kPngTabIconSounds.Id, kInSoundIcon));
        }
        EXPECT_TRUE(ShowsWhatARepaintShows(dialog_));
        if (row.Screenshot)
            Screenshot(row.Screenshot);
    }
}

// Apply on each page without a current theme says once that a cursor theme
// comes first; a current theme file that cannot be written is said as on
// the themes page. Neither writes the file nor tells the engine.
TEST_F(LibraryApplyScreen, ApplyWritesNothingWithoutACurrentThemeOrAWritableFile)
{
    WriteLibrary();
    world_.EngineWindow = kEngine;
    Open();
    for (int tab : {kEffectsTab, kSoundsTab, kTrailsTab}) {
        SCOPED_TRACE(tab);
        ShowPage(tab);
        ClickMouse(RowOf(LibraryOf(tab), 1));
        MoveAway();
        MessageBoxRecorder boxes;
        Click(Control(ApplyOf(tab)));
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(std::wstring(UiText(86)), boxes.Boxes()[0].Text);
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(CurrentFile().c_str()));
        EXPECT_EQ(0u, Reapplies());
    }

    ASSERT_TRUE(SaveTestTheme(CurrentFile(), *NamedTheme(L"Aspen", {FlatCursor(kAspen)})));
    SendMessageW(dialog_, WM_NULL, 14, 0);  // as the engine tells of a new current theme
    ASSERT_NE(nullptr, PanelCurrentTheme);
    std::string before;
    ASSERT_TRUE(ReadBytesFromFile(CurrentFile(), &before));
    ShowPage(kEffectsTab);
    ClickMouse(RowOf(Library.EffectLibrary, 1));
    MoveAway();
    world_.Posts.clear();
    {
        // Open without sharing: the writer cannot replace it.
        ScopedFile held(CreateFileW(CurrentFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        MessageBoxRecorder boxes;
        Click(Control(kIdApplyEffects));
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(0u, boxes.Boxes()[0].Text.find(L"The current theme could not be saved"));
    }
    std::string after;
    ASSERT_TRUE(ReadBytesFromFile(CurrentFile(), &after));
    EXPECT_EQ(before, after);
    EXPECT_EQ(0u, Reapplies());
}
