/*
 * Backs the main-dialog tests. ShellWorld wraps RecordingWorld: it notes each timer set or killed,
 * with its thread, under a mutex, and swaps the panel's mutex name for the test's own. It also
 * answers dialog-class window lookups with PanelWindow and can start a real child process for
 * starts that ask for their process handle. MainDialogTest's SetUp gives every test its own
 * registry key, mutex name, Run key and theme and sound folders, and TearDown destroys the dialog
 * and puts the shared panel globals back. FindControl walks the panel's object tree depth first
 * for a control id.
 */
#include "MainDialogTestSupport.h"

#include "CQVObj.h"
#include "Language.h"
#include "MainWindow.h"
#include "PanelResources.h"
#include "PanelShell.h"
#include "ThemeLists.h"

UINT_PTR ShellWorld::SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC callback)
{
    {
        // The inner scope holds lock_ only while noting the call, so the base SetTimer runs
        // unlocked while other threads can still append safely.
        std::lock_guard<std::mutex> guard(lock_);
        // Set is true and the elapse is kept; KillTimer's entries store 0 as their elapse.
        timers_.push_back({GetCurrentThreadId(), true, id, elapseMs});
    }
    return RecordingWorld::SetTimer(window, id, elapseMs, callback);
}

BOOL ShellWorld::KillTimer(HWND window, UINT_PTR id)
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        timers_.push_back({GetCurrentThreadId(), false, id, 0});
    }
    return RecordingWorld::KillTimer(window, id);
}

std::vector<ShellWorld::TimerCall> ShellWorld::TimerCalls() const
{
    // Returns a copy taken under the lock, so a caller can read it while other threads keep
    // appending.
    std::lock_guard<std::mutex> guard(lock_);
    return timers_;
}

HANDLE ShellWorld::OpenMutexW(DWORD access, BOOL inherit, const wchar_t* name)
{
    // Only the exact panel mutex name is swapped for MutexName, so tests don't share a mutex with
    // each other or with a running panel; null and other names pass through unchanged.
    const bool panel = name && lstrcmpW(name, kPanelMutexName) == 0;
    return RecordingWorld::OpenMutexW(access, inherit, panel ? MutexName.c_str() : name);
}

HANDLE ShellWorld::CreateMutexW(SECURITY_ATTRIBUTES* attributes, BOOL owned, const wchar_t* name)
{
    const bool panel = name && lstrcmpW(name, kPanelMutexName) == 0;
    // Counts only creations of the panel's mutex, which tests compare with the expected result of
    // a run.
    MutexesCreated += panel ? 1 : 0;
    return RecordingWorld::CreateMutexW(attributes, owned, panel ? MutexName.c_str() : name);
}

HWND ShellWorld::FindWindowW(const wchar_t* className, const wchar_t* title)
{
    // Other classes go to the base lookup; for the dialog class the title asked for is noted, with
    // "(null)" for a missing one, and PanelWindow is returned whatever the title.
    if (!className || lstrcmpW(className, kPanelDialogClass) != 0)
        return RecordingWorld::FindWindowW(className, title);
    TitlesAsked.push_back(title ? title : L"(null)");
    return PanelWindow;
}

BOOL ShellWorld::ShellExecuteExW(SHELLEXECUTEINFOW* info)
{
    // A real process starts only when ProcessExitCode is 0 or more and the caller set
    // SEE_MASK_NOCLOSEPROCESS. The child is this test program's ExitWith entry, so exit code 5
    // gives the line "<program>" --child ExitWith 5.
    if (ProcessExitCode >= 0 && (info->fMask & SEE_MASK_NOCLOSEPROCESS)) {
        wchar_t program[MAX_PATH];
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring line = L"\"" + std::wstring(program) + L"\" --child ExitWith " +
                            std::to_wstring(ProcessExitCode);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process)) {
            // Only the process handle goes back, in info->hProcess; the thread handle is closed at
            // once.
            CloseHandle(process.hThread);
            info->hProcess = process.hProcess;
        }
        // Runs on any such start, whether or not CreateProcessW succeeded.
        if (RegistrationStopsEngine)
            EngineWindow = nullptr;
    }
    return RecordingWorld::ShellExecuteExW(info);
}

LSTATUS ShellWorld::RegCreateKeyExW(HKEY root, const wchar_t* subkey, DWORD reserved,
                                    wchar_t* className, DWORD options, REGSAM access,
                                    SECURITY_ATTRIBUTES* security, HKEY* created,
                                    DWORD* disposition)
{
    // Writes under HKEY_LOCAL_MACHINE fail with MachineWrites and reach no registry; every other
    // root goes through.
    if (root == HKEY_LOCAL_MACHINE && MachineWrites != ERROR_SUCCESS)
        return MachineWrites;
    return RecordingWorld::RegCreateKeyExW(root, subkey, reserved, className, options, access,
                                           security, created, disposition);
}

void MainDialogTest::SetUp()
{
    // The process id and a counter shared by every test in the process keep each key and mutex
    // name distinct: process 4120's third test gets "4120-3".
    static LONG counter = 0;
    const std::wstring unique = std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(InterlockedIncrement(&counter));
    key_ = L"Software\\TrivaneTests\\dialog-" + unique;
    PanelSettingsKey = key_;
    world_.MutexName = L"TrivaneTestsPanelMutex-" + unique;
    world_.CurrentThemePath = CurrentFile();
    // Missing: an apply leaves the autostart alone.
    savedRunKey_ = PanelRunKey;
    // The Run key goes under the test's own key, so autostart writes land where TearDown deletes
    // them; the old value is saved first for TearDown to restore.
    PanelRunKey = key_ + L"\\Run";
    // Copied into the panel's fixed MAX_PATH buffers, which TearDown empties again.
    CopyTextBounded(PanelThemesFolder, MAX_PATH, themes_.Path().c_str());
    CopyTextBounded(PanelSoundsFolder, MAX_PATH, sounds_.Path().c_str());
}

void MainDialogTest::TearDown()
{
    // The dialog goes first, while the panel state it was built over still stands; then the lists
    // are emptied, the test's registry tree is removed and the globals are restored.
    if (dialog_)
        DestroyWindow(dialog_);
    ResetPanelState();
    RefreshThemeListsFrom(L"");
    RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str());
    PanelRunKey = savedRunKey_;
    PanelThemesFolder[0] = L'\0';
    PanelSoundsFolder[0] = L'\0';
    // Resetting the language and reloading the texts keeps a language chosen in one test out of
    // the next.
    PanelLanguage = LanguageSource{};
    LoadProgramTexts();
}

HWND MainDialogTest::OpenDialog()
{
    // Modeless, with no owner, from this program's own resource; dialog_ keeps the result, null on
    // failure, for TearDown.
    dialog_ = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_PANEL_MAIN),
                                 nullptr, MainDialogProc, 0);
    return dialog_;
}

CQVObj* FindControl(LMObj* root, int id)
{
    if (!root)
        return nullptr;
    // Objects that are not CQVObj are never matched, but their children are still searched; with
    // repeated ids the first found in root-before-children order wins.
    auto* control = dynamic_cast<CQVObj*>(root);
    if (control && control->ControlId == id)
        return control;
    for (LMObj* child : root->Children) {
        if (CQVObj* found = FindControl(child, id))
            return found;
    }
    return nullptr;
}
