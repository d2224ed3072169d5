// The program's entry: the command line, regsvr32 for the settings page,
// and one panel per session.

#include "ChildProcess.h"
#include "MainDialogTestSupport.h"

#include "LibraryRows.h"
#include "PanelNotices.h"
#include "PanelShell.h"
#include "PanelState.h"

#include <gtest/gtest.h>

namespace {

// Counts distinct panel dialogs cancelled. g_lastCancelled keeps a later tick from counting the
// same dialog again before its cancel has been handled.
int g_dialogsCancelled = 0;
HWND g_lastCancelled = nullptr;

// Cancels the panel's dialog as soon as the modal loop shows it.
void CALLBACK CancelPanel(HWND, UINT, UINT_PTR, DWORD)
{
    // Ticks before PanelDialog exists and is visible are skipped, so the cancel only reaches a
    // dialog the modal loop already shows.
    if (!PanelDialog || !IsWindowVisible(PanelDialog))
        return;
    // Posted, so the dialog handles the cancel in its own loop after this timer callback returns.
    PostMessageW(PanelDialog, WM_COMMAND, IDCANCEL, 0);
    if (PanelDialog != g_lastCancelled)
        ++g_dialogsCancelled;
    g_lastCancelled = PanelDialog;
}

}  // namespace

// Each row is a whole command line whose first token is the program, so a bare "/install" opens
// the panel. Only exactly /install or /uninstall, in any case and with blanks around them, picks a
// command, while "/installer" or another word opens the panel. The 5000-character rows cover an
// overlong argument and a long run of trailing blanks.
TEST(PanelCommandLine, OnlyTheTwoSwitchesInAnyCaseAndBlanksRegister)
{
    const std::wstring longArgument(5000, L'x');
    const std::wstring longBlanks(5000, L' ');
    const struct {
        std::wstring Line;
        PanelCommand Expected;
    } rows[] = {
        {L"\"C:\\Program Files\\Trivane\\Trivane Control Panel.exe\" /Install",
         PanelCommand::Install},
        {L"panel.exe   /UNINSTALL  ", PanelCommand::Uninstall},
        {L"panel.exe /installer", PanelCommand::Open},
        {L"panel.exe x", PanelCommand::Open},
        {L"panel.exe", PanelCommand::Open},
        {L"/install", PanelCommand::Open},
        {L"panel.exe " + longArgument, PanelCommand::Open},
        {L"panel.exe /install" + longBlanks, PanelCommand::Install},
    };
    for (const auto& row : rows) {
        // Only the first 80 characters go into the trace, keeping the long rows readable.
        SCOPED_TRACE(testing::Message() << row.Line.substr(0, 80).c_str());
        EXPECT_EQ(row.Expected, ParsePanelCommand(row.Line.c_str()));
    }
}

TRIVANE_CHILD(ExitWith)
{
    // The first argument is the exit code to end with, so "ExitWith 5" ends the child with 5;
    // ShellWorld::ShellExecuteExW builds that line.
    return std::stoi(args.at(0));
}

// regsvr32 of the system folder, whatever the current folder holds, and
// its result: the panel ends with 1 when it registered, 2 when not.
TEST_F(MainDialogTest, InstallAndUninstallRunTheSystemsRegsvr32AndTellItsResult)
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    // Built from the system directory, so a regsvr32.exe in the current folder is never the one
    // expected.
    const std::wstring regsvr32 = std::wstring(system) + L"\\regsvr32.exe";
    const std::wstring library = L"\"" + TestProgramFolder() + L"\\trivanecpl.dll\"";
    const struct {
        const wchar_t* Line;
        std::wstring Parameters;
        int ExitCode;  // of regsvr32; -1: it does not start
        int Result;
    } rows[] = {
        {L"\"Trivane Control Panel.exe\" /Install", L"/s " + library, 0, 1},
        {L"\"Trivane Control Panel.exe\"   /UNINSTALL  ", L"/u /s " + library, 0, 1},
        {L"\"Trivane Control Panel.exe\" /install", L"/s " + library, 5, 2},
        {L"\"Trivane Control Panel.exe\" /install", L"/s " + library, -1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Line << ", exit " << row.ExitCode);
        world_.CommandLine = row.Line;
        world_.ProcessExitCode = row.ExitCode;
        // Launches are cleared for each row, so exactly one start, the regsvr32 one, is expected.
        world_.Launches.clear();
        EXPECT_EQ(row.Result, PanelWinMain(GetModuleHandleW(nullptr)));
        ASSERT_EQ(1u, world_.Launches.size());
        const RecordingWorld::Launch& launch = world_.Launches[0];
        EXPECT_EQ((std::vector<std::wstring>{regsvr32, row.Parameters}),
                  (std::vector<std::wstring>{launch.File, launch.Parameters.value_or(L"")}));
        EXPECT_TRUE(!launch.Folder && !launch.Owner);
        // With -1 no child starts and hProcess stays unset, yet the panel still reports 2.
        // MutexesCreated must stay 0 because registering never opens a dialog.
        EXPECT_EQ((std::vector<ULONG>{SEE_MASK_NOCLOSEPROCESS, SW_SHOWNORMAL, 0}),
                  (std::vector<ULONG>{launch.Mask, static_cast<ULONG>(launch.Show),
                                      static_cast<ULONG>(world_.MutexesCreated)}))
            << "no panel";
    }
}

// Registering stops a running engine: after "/install" the engine that
// ran before starts again from beside the panel; after "/uninstall" it
// stays stopped, so that its files can be removed.
TEST_F(MainDialogTest, AfterInstallTheEngineThatRanBeforeRunsAgain)
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring regsvr32 = std::wstring(system) + L"\\regsvr32.exe";
    const std::wstring engine = TestProgramFolder() + L"\\Trivane.exe";
    const struct {
        const wchar_t* Line;
        bool Ran;
        int ExitCode;
        std::vector<std::wstring> Started;
    } rows[] = {
        {L"panel.exe /install", true, 0, {regsvr32, engine}},
        {L"panel.exe /install", true, 5, {regsvr32, engine}},  // not registered, still stopped
        {L"panel.exe /install", false, 0, {regsvr32}},
        {L"panel.exe /uninstall", true, 0, {regsvr32}},
    };
    // Every registration start now clears EngineWindow, so afterwards the panel sees no engine and
    // must go by what it saw before the start.
    world_.RegistrationStopsEngine = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Line << (row.Ran ? ", engine ran" : ""));
        world_.CommandLine = row.Line;
        world_.ProcessExitCode = row.ExitCode;
        world_.EngineWindow = row.Ran ? reinterpret_cast<HWND>(0x2468) : nullptr;
        world_.Launches.clear();
        // 1 for exit code 0 and 2 otherwise; the exit-5 row still restarts the engine, because
        // registration stopped it either way.
        EXPECT_EQ(row.ExitCode == 0 ? 1 : 2, PanelWinMain(GetModuleHandleW(nullptr)));
        std::vector<std::wstring> started;
        for (const RecordingWorld::Launch& launch : world_.Launches)
            started.push_back(launch.File);
        EXPECT_EQ(row.Started, started);
    }
}

// A running panel is a dialog of its title that carries the mark; the
// mutex alone, or an unmarked dialog (one that relaunched itself), lets a
// new panel open.
TEST_F(MainDialogTest, OnlyAMarkedDialogOfThePanelsTitleKeepsASecondPanelFromOpening)
{
    // Result is both RunControlPanel's return and the expected count of mutexes created and
    // dialogs cancelled: 1 when a new panel opened and 0 when it stood aside.
    const struct {
        const char* Name;
        bool Mutex;
        bool Window;
        LONG_PTR Mark;
        int Result;
    } rows[] = {
        {"nothing", false, false, 0, 1},
        {"the mutex alone", true, false, 0, 1},
        {"an unmarked dialog", true, true, 0, 1},
        {"a marked dialog", true, true, PanelWindowMark, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The test creates the mutex under the redirected name, so the panel's lookup of its own
        // mutex finds it.
        ScopedKernelHandle mutex(row.Mutex ? CreateMutexW(nullptr, FALSE, world_.MutexName.c_str())
                                           : nullptr);
        ScopedWindow other(row.Window
                               ? CreateWindowExW(0, L"#32770", UiText(kUiPanelTitle), WS_POPUP, 0,
                                                 0, 10, 10, nullptr, nullptr, nullptr, nullptr)
                               : nullptr);
        SetWindowLongPtrW(other.Get(), GWLP_USERDATA, row.Mark);
        world_.PanelWindow = other.Get();
        world_.MutexesCreated = 0;
        world_.TitlesAsked.clear();
        g_dialogsCancelled = 0;
        // A 100 ms thread timer cancels the dialog once the modal loop shows it, so
        // RunControlPanel returns.
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, CancelPanel);
        EXPECT_EQ(row.Result, RunControlPanel(GetModuleHandleW(nullptr)));
        KillTimer(nullptr, timer);
        EXPECT_EQ(row.Result, world_.MutexesCreated) << "the mutex comes with the dialog";
        // The window lookup is expected only on rows where the mutex already exists.
        const std::vector<std::wstring> asked =
            row.Mutex ? std::vector<std::wstring>{L"Trivane Control Panel"}
                      : std::vector<std::wstring>{};
        EXPECT_EQ(asked, world_.TitlesAsked);
        EXPECT_EQ(row.Result, g_dialogsCancelled);
        EXPECT_EQ(nullptr, PanelDialog) << "no dialog left";
    }
}
