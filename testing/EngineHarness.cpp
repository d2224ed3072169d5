/*
 * Starts engine processes, finds their windows and reads the test engine's log. Window lookups
 * pass a filter to EnumWindows through WindowSearch. The waiting helpers repeat a lookup inside
 * PumpMessagesUntil, so this thread's own windows keep handling messages meanwhile. EndAllEngines
 * posts a registered shutdown message to each engine window and waits, then terminates any
 * Trivane.exe still in a process snapshot. StartLoggingTestEngine passes the log path through an
 * environment variable that the child inherits.
 */
#include "EngineHarness.h"

#include "ChildProcess.h"
#include "MessagePump.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <sstream>

namespace {

constexpr DWORD kStopWaitMs = 10000;

}  // namespace

namespace {

struct WindowSearch {
    bool (*Match)(HWND);
    std::vector<EngineWindowInfo> Found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    if (search->Match(window)) {
        EngineWindowInfo info;
        info.Window = window;
        GetWindowThreadProcessId(window, &info.ProcessId);
        search->Found.push_back(info);
    }
    return TRUE;
}

bool IsEngineWindow(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return wcscmp(name, L"Pavolt") == 0;
}

}  // namespace

DWORD EngineProcess::WaitForExit(DWORD timeoutMs) const
{
    if (!process_)
        return STILL_ACTIVE;
    // Polls with a zero wait inside the pump instead of blocking; past the deadline
    // GetExitCodeProcess reports STILL_ACTIVE for a process still running.
    DWORD code = STILL_ACTIVE;
    PumpMessagesUntil([&] { return WaitForSingleObject(process_.Get(), 0) == WAIT_OBJECT_0; },
                      timeoutMs);
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

std::wstring EngineProgramPath()
{
    return ProductProgram(L"Trivane.exe");
}

std::wstring ProgramBesideTests(const wchar_t* name)
{
    return TestProgramFolder() + L"\\" + name;
}

std::wstring ProductProgram(const wchar_t* name)
{
    return ProductFolder() + L"\\" + name;
}

EngineProcess StartEngineProgram(const std::wstring& arguments)
{
    return StartProgram(EngineProgramPath(), arguments);
}

EngineProcess StartProgram(const std::wstring& program, const std::wstring& arguments)
{
    // Quoting keeps a path with spaces as the first argument; CreateProcessW may write into the
    // command line, hence the mutable buffer.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        TestProgramFolder().c_str(), &startup, &info)) {
        return EngineProcess();
    }
    // Only the process handle is kept.
    CloseHandle(info.hThread);
    return EngineProcess(info.hProcess, info.dwProcessId);
}

EngineProcess OpenEngineProcess(DWORD id)
{
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
    return process ? EngineProcess(process, id) : EngineProcess();
}

std::vector<EngineWindowInfo> WindowsWhere(bool (*match)(HWND))
{
    WindowSearch search{match, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND WaitForWindowOf(DWORD processId, std::vector<EngineWindowInfo> (*windows)(), DWORD timeoutMs)
{
    HWND found = nullptr;
    PumpMessagesUntil(
        [&] {
            // When the process has several windows, the last one listed wins.
            for (const EngineWindowInfo& info : windows()) {
                if (info.ProcessId == processId)
                    found = info.Window;
            }
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

std::vector<EngineWindowInfo> EngineWindows()
{
    return WindowsWhere(IsEngineWindow);
}

HWND WaitForEngineWindow(DWORD processId, DWORD timeoutMs)
{
    return WaitForWindowOf(processId, EngineWindows, timeoutMs);
}

EngineWindowInfo WaitForSuccessor(DWORD oldProcessId, DWORD timeoutMs)
{
    EngineWindowInfo found;
    PumpMessagesUntil(
        [&] {
            for (const EngineWindowInfo& info : EngineWindows()) {
                // Any engine window of another process counts, with the last one listed winning;
                // Window stays null on timeout.
                if (info.ProcessId != oldProcessId)
                    found = info;
            }
            return found.Window != nullptr;
        },
        timeoutMs);
    return found;
}

std::vector<DWORD> EngineProcessIds()
{
    std::vector<DWORD> ids;
    ScopedKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // A failed snapshot is released from the wrapper, and the list comes back empty.
    if (snapshot.Get() == INVALID_HANDLE_VALUE) {
        snapshot.Release();
        return ids;
    }
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more;
         more = Process32NextW(snapshot.Get(), &entry)) {
        // Matching by executable name, case-insensitive, also finds engines that have no window.
        if (_wcsicmp(entry.szExeFile, L"Trivane.exe") == 0)
            ids.push_back(entry.th32ProcessID);
    }
    return ids;
}

std::wstring WindowTitle(HWND window)
{
    wchar_t title[64] = {};
    DWORD_PTR copied = 0;
    // SMTO_ABORTIFHUNG with 2000 ms keeps a hung engine from blocking; the zeroed buffer gives an
    // empty title on failure, and titles stop at 63 characters.
    SendMessageTimeoutW(window, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(title), SMTO_ABORTIFHUNG,
                        2000, &copied);
    return title;
}

UINT EngineMessage(const wchar_t* name)
{
    // The same name yields the same message number in every process, so test and engine agree on
    // it.
    return RegisterWindowMessageW(name);
}

bool PostEngineMessage(HWND window, const wchar_t* name)
{
    return PostMessageW(window, EngineMessage(name), 0, 0) != FALSE;
}

void EndAllEngines()
{
    for (const EngineWindowInfo& info : EngineWindows()) {
        // Windows of the test process itself are skipped, so it never waits on itself.
        if (info.ProcessId == GetCurrentProcessId())
            continue;
        EngineProcess process = OpenEngineProcess(info.ProcessId);
        PostEngineMessage(info.Window, L"WM_TRV_SHUTDOWN");
        process.WaitForExit(kStopWaitMs);
    }
    // Engines still running after the request are terminated and awaited, up to kStopWaitMs each.
    for (DWORD id : EngineProcessIds()) {
        ScopedKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (process) {
            TerminateProcess(process.Get(), 99);
            WaitForSingleObject(process.Get(), kStopWaitMs);
        }
    }
}

std::vector<std::string> TestEngineLog(const std::wstring& path)
{
    std::vector<std::string> lines;
    // Write sharing lets the file open while the engine is writing it; a missing file gives an
    // empty list.
    ScopedFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return lines;
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
        text.append(buffer, read);
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

EngineProcess StartLoggingTestEngine(const std::wstring& log)
{
    // Set only around the start: the child copies the environment when it is created, and clearing
    // it keeps later children from logging.
    SetEnvironmentVariableW(L"TRIVANE_TEST_LOG", log.c_str());
    EngineProcess engine = StartProgram(ProgramBesideTests(L"TrivaneTestEngine.exe"));
    SetEnvironmentVariableW(L"TRIVANE_TEST_LOG", nullptr);
    return engine;
}
