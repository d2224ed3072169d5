// The whole road of a sound: the control panel's sounds page, used with the
// real mouse, puts a ".wav" file into the current theme for "Left down",
// and the running engine (its test variant, which logs what it plays, and
// then its successor) plays it on the next click.

#include "PanelProcessFixture.h"

#include "CTheme.h"
#include "MessagePump.h"
#include "MouseInput.h"
#include "ScreenCapture.h"
#include "SoundFixtures.h"
#include "TempFolder.h"
#include "ThemeLocations.h"

#include <algorithm>

namespace {

constexpr DWORD kLogMs = 10000;
constexpr POINT kAway{1270, 1010};
// In the panel's client area: the Sounds side tab, the first file of the
// sound list (row 1, after "None") and the sounds page's Apply.
constexpr int kPageX = 147;
constexpr POINT kSoundsTab{70, 62 + 40 * 3 + 20};
constexpr POINT kFirstSoundFile{kPageX + 333 + 120, 134 + 30 + 15};
constexpr POINT kApply{kPageX + 507 + 48, 504 + 13};

// The Sounds folder holds the test's sound alone while it lives; the files
// that were there come back afterwards.
class SoundsFolderOfOne {
public:
    explicit SoundsFolderOfOne(const std::string& wave)
    {
        wchar_t folder[MAX_PATH] = {};
        GetSoundsFolder(folder);
        folder_ = folder;
        made_ = CreateDirectoryW(folder_.c_str(), nullptr) != FALSE;
        for (const std::wstring& name : FilesIn(folder_))
            MoveFileW((folder_ + L"\\" + name).c_str(), aside_.File(name).c_str());
        WriteBytesToFile(File(), wave.data(), wave.size());
    }
    ~SoundsFolderOfOne()
    {
        DeleteFileW(File().c_str());
        for (const std::wstring& name : FilesIn(aside_.Path()))
            MoveFileW(aside_.File(name).c_str(), (folder_ + L"\\" + name).c_str());
        if (made_)
            RemoveDirectoryW(folder_.c_str());
    }
    std::wstring File() const { return folder_ + L"\\Road test.wav"; }

private:
    std::wstring folder_;
    bool made_ = false;
    TempFolder aside_;
};

void ClickInPanel(HWND dialog, POINT at)
{
    ClickMouse(ClientPointOnScreen(dialog, at.x, at.y));
    WaitUntilStill(dialog);
}

// Whether a left click away from every window makes the engine play its
// "Left down" sound: the log's lines after the click, once the press and
// the release have shown (and the sound, when it plays).
bool AClickPlaysLeftDown(const std::wstring& log)
{
    const size_t before = TestEngineLog(log).size();
    ClickMouse(kAway);
    auto since = [&] {
        std::vector<std::string> lines = TestEngineLog(log);
        return std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end());
    };
    const auto played = [&] {
        const std::vector<std::string> lines = since();
        return std::find(lines.begin(), lines.end(), "sound 0") != lines.end();
    };
    PumpMessagesUntil([&] { return played() || since().size() >= 3; }, kLogMs);
    return played();
}

}  // namespace

TEST_F(PanelProcessTest, ASoundAppliedOnTheSoundsPagePlaysOnTheNextClick)
{
    const std::string wave = MakeWave(64);
    SoundsFolderOfOne sounds(wave);
    TempFolder folder;
    const std::wstring log = folder.File(L"engine.log");
    MoveMouseTo(kAway);
    EngineProcess engine = StartLoggingTestEngine(log);
    ASSERT_TRUE(engine.IsValid());
    ASSERT_NE(nullptr, WaitForEngineWindow(engine.Id(), kEngineStartMs));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !TestEngineLog(log).empty(); }, kEngineStartMs));
    EXPECT_FALSE(AClickPlaysLeftDown(log)) << "the current theme has no sounds";

    EngineProcess panel = StartPanel();
    HWND dialog = WaitForPanelWindow(panel.Id(), kPanelStartMs);
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(WaitUntilStill(dialog));
    ClickInPanel(dialog, kSoundsTab);
    ClickInPanel(dialog, kFirstSoundFile);
    ClickInPanel(dialog, kApply);
    const auto written = [&] {
        CTheme theme;
        const CThemeSound* sound =
            theme.Load(currentPath_.c_str(), 0) ? theme.GetSound(0) : nullptr;
        return sound && std::string(reinterpret_cast<const char*>(sound->Data.get()),
                                    static_cast<size_t>(sound->Size)) == wave;
    };
    ASSERT_TRUE(PumpMessagesUntil(written, kLogMs)) << "the current theme file holds the sound";
    // Told to re-apply, the engine hands over to a successor, which reads
    // the file and draws its arrow.
    EXPECT_EQ(1u, engine.WaitForExit(kEngineExitMs));
    const size_t before = TestEngineLog(log).size();
    ASSERT_NE(nullptr, WaitForSuccessor(engine.Id(), kEngineStartMs).Window);
    ASSERT_TRUE(PumpMessagesUntil([&] { return TestEngineLog(log).size() > before; }, kLogMs));
    EXPECT_TRUE(AClickPlaysLeftDown(log)) << "the engine plays it";
}
