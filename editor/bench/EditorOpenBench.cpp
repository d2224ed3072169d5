// What opening a theme document in the editor costs against the theme
// library's full load of the same file, for a small and a large theme, timed
// side by side in one run. Usage: editor_benchmark [runs]

#include "BenchSupport.h"
#include "CEditorMFCApp.h"
#include "CEditorMFCDoc.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CTheme.h"
#include "EditorDialogs.h"
#include "EditorIds.h"
#include "LMProcs.h"
#include "TempFolder.h"
#include "TestRegistryKey.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kGoalRatio = 2.0;

// What a theme holds: its cursors (normal, and pressed when asked), effects
// and trails, each a strip of frames of one size, and sounds.
struct ThemeShape {
    const char* Name;
    const wchar_t* File;
    int Side;
    int Frames;
    bool Pressed;
    int Effects;
    int Trails;
    int SoundBytes;
};

// A typical hand-made theme, and one with everything at full size.
const ThemeShape kShapes[] = {
    {"small", L"small.Trivane", 32, 1, false, 0, 0, 0},
    {"large", L"large.Trivane", 64, 24, true, kMouseEventCount, kTrailSlotCount, 50 * 1024},
};

// A ring that turns from frame to frame over soft edges, with grain, so that
// the file compresses as drawn pointers do.
std::unique_ptr<LMBitmap> DrawStrip(int side, int frames, int seed)
{
    auto bitmap = std::make_unique<LMBitmap>(side * frames, side, LMBitmapHasAlpha);
    uint32_t grain = 2654435761u * static_cast<uint32_t>(seed + 7);
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        uint32_t* row = bitmap->Row(y);
        for (int x = 0; x < bitmap->Width; ++x) {
            const int frame = x / side;
            const double dx = x % side - centre, dy = y - centre;
            const double ring = std::fabs(std::hypot(dx, dy) - side * 0.3);
            const double angle = std::atan2(dy, dx) + frame * 0.26;
            grain = grain * 1103515245u + 12345u;
            const int alpha = std::clamp(
                static_cast<int>(255 - ring * 40) + static_cast<int>(grain >> 30), 0, 255);
            const auto shade = static_cast<uint32_t>(128 + 120 * std::sin(angle * 3 + seed));
            row[x] = shade | ((shade ^ 0x5A) << 8) | ((255 - shade) << 16) |
                     (static_cast<uint32_t>(alpha) << 24);
        }
    }
    return bitmap;
}

template <typename Entry> std::unique_ptr<Entry> MakeEntry(const ThemeShape& shape, int seed)
{
    auto entry = std::make_unique<Entry>();
    entry->Frames = shape.Frames;
    entry->Interval = 40;
    entry->Loop = 1;
    entry->SetUpAnimation(DrawStrip(shape.Side, shape.Frames, seed), L"bench", LMFrameInterruptible,
                          false);
    return entry;
}

void AddSound(CTheme& theme, int slot, int bytes)
{
    std::vector<uint8_t> wave(static_cast<size_t>(bytes));
    for (int i = 0; i < bytes; ++i)
        wave[static_cast<size_t>(i)] = static_cast<uint8_t>(128 + 100 * std::sin(i * 0.05 + slot));
    theme.Sounds[static_cast<size_t>(slot)] = std::make_unique<CThemeSound>();
    theme.Sounds[static_cast<size_t>(slot)]->Assign(wave.data(), static_cast<uint32_t>(bytes));
}

bool WriteTheme(const ThemeShape& shape, const std::wstring& path)
{
    CTheme theme;
    theme.Name = DuplicateText(L"Benchmark");
    for (int state = 1; state <= (shape.Pressed ? 2 : 1); ++state) {
        for (int role = 0; role < kCursorRoleCount; ++role) {
            auto cursor = MakeEntry<CThemeCursor>(shape, role * 2 + state);
            cursor->Role = role;
            cursor->State = state;
            cursor->Group = kThemeCursorGroup;
            theme.AddCursor(std::move(cursor));
        }
    }
    for (int slot = 0; slot < shape.Effects; ++slot)
        theme.SetEffect(slot, MakeEntry<CThemeEffect>(shape, 100 + slot));
    for (int slot = 0; slot < shape.Trails; ++slot)
        theme.SetTrail(slot, MakeEntry<CThemeTrail>(shape, 200 + slot));
    for (int slot = 0; shape.SoundBytes && slot < kMouseEventCount; ++slot)
        AddSound(theme, slot, shape.SoundBytes);
    return theme.Save(path.c_str(), 1) == 1;
}

void Dispatch(MSG& message)
{
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// What the open posted; the animations' ticks that come due meanwhile are
// not part of it.
void DispatchPosted()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_TIMER + 1, UINT_MAX, PM_REMOVE))
        Dispatch(message);
}

void DispatchAll()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        Dispatch(message);
}

// The document frame a timed run left open, closed before the next run.
class OpenFrame {
public:
    void Keep(HWND frame) { frame_ = frame; }
    void Close()
    {
        if (frame_)
            SendMessageW(frame_, WM_CLOSE, 0, 0);
        frame_ = nullptr;
        DispatchAll();
    }

private:
    HWND frame_ = nullptr;
};

// The user's path: the application opens the file (as File > Open and the
// command line do), and the new frame is drawn.
bool OpenAndDraw(CEditorMFCApp& app, const std::wstring& path, OpenFrame& open)
{
    CDocument* document = app.OpenDocumentFile(path.c_str());
    if (!document || document->Frames().empty())
        return false;
    HWND frame = document->Frames().front()->GetSafeHwnd();
    open.Keep(frame);
    RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DispatchPosted();
    return true;
}

constexpr const wchar_t* kBareFrameClass = L"TrivaneBenchBareFrame";

void RegisterBareFrameClass()
{
    WNDCLASSEXW frameClass = {};
    frameClass.cbSize = sizeof(frameClass);
    frameClass.lpfnWndProc = DefMDIChildProcW;
    frameClass.hInstance = GetModuleHandleW(nullptr);
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    frameClass.lpszClassName = kBareFrameClass;
    RegisterClassExW(&frameClass);
}

HWND BareDialog(UINT id, HWND parent, int x, int y, int width, int height)
{
    HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), parent,
                                     BlankDlgProc, 0);
    LMProcs::EnableTabTexture(dialog);
    const UINT keepSize = width > 0 ? 0 : SWP_NOSIZE;
    SetWindowPos(dialog, HWND_TOP, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW | keepSize);
    return dialog;
}

// The window system's share of an open: a document frame of the editor's
// size holding the first page's dialogs alone (the tab host with its tabs,
// the cursors page and its pane, textured and placed as the view places
// them), drawn; no theme and no toolkit object.
bool OpenBareFirstPage(CEditorMFCApp& app, OpenFrame& open)
{
    // The style and place of the editor's document frames.
    MDICREATESTRUCTW create = {};
    create.szClass = kBareFrameClass;
    create.szTitle = L"";
    create.hOwner = GetModuleHandleW(nullptr);
    create.cx = 960;
    create.cy = 700;
    create.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    auto frame = reinterpret_cast<HWND>(SendMessageW(app.MainFrame()->MDIClient(), WM_MDICREATE, 0,
                                                     reinterpret_cast<LPARAM>(&create)));
    if (!frame)
        return false;
    open.Keep(frame);
    RECT area{};
    GetClientRect(frame, &area);
    const int width = area.right, height = area.bottom;
    HWND host = BareDialog(kIdTabHost, frame, 0, 0, width, height);
    HWND tabs = GetDlgItem(host, kIdTabControl);
    SetWindowPos(tabs, nullptr, 0, 0, width - 25, height - 20, SWP_NOMOVE | SWP_NOZORDER);
    for (const wchar_t* text : {L"Cursors", L"Special effects", L"Trails", L"Sounds"}) {
        TCITEMW item = {TCIF_TEXT, 0, 0, const_cast<wchar_t*>(text), 0, 0, 0};
        SendMessageW(tabs, TCM_INSERTITEMW, 4, reinterpret_cast<LPARAM>(&item));
    }
    HWND page = BareDialog(kIdCursorsPage, host, 16, 39, width - 40, height - 55);
    BareDialog(kIdCursorPane, page, width - 340, 10, 0, 0);
    RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DispatchPosted();
    return true;
}

bool Load(const std::wstring& path)
{
    CTheme theme;
    return theme.Load(path.c_str(), 0) == 1;
}

long long FileBytes(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return static_cast<long long>(data.nFileSizeLow);
}

void PrintShape(CEditorMFCApp& app, const ThemeShape& shape, const std::wstring& path, int runs,
                double bareMs)
{
    OpenFrame open;
    // Warm: the first open loads the code of the dialogs and the theme.
    OpenAndDraw(app, path, open);
    const PairedMs figures = PairedMedianMs(
        runs, [&] { open.Close(); }, [&] { return OpenAndDraw(app, path, open); },
        [&] { return Load(path); });
    open.Close();
    const double ratio = figures.Work / figures.Anchor;
    std::printf(
        "%s theme, %lld bytes: open %6.1f ms, load %6.1f ms; open beyond the load %5.1f ms, "
        "beyond the load and the window system's share %5.1f ms\n",
        shape.Name, FileBytes(path), figures.Work, figures.Anchor, figures.Work - figures.Anchor,
        figures.Work - figures.Anchor - bareMs);
    std::printf("  open / load = %.2fx; goal <= %.0fx: %s\n", ratio, kGoalRatio,
                ratio <= kGoalRatio ? "met" : "not met");
}

double MedianBareFirstPage(CEditorMFCApp& app, int runs)
{
    RegisterBareFrameClass();
    OpenFrame open;
    OpenBareFirstPage(app, open);
    const double median = MedianMs(
        runs, [&] { open.Close(); }, [&] { return OpenBareFirstPage(app, open); });
    open.Close();
    return median;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    TempFolder folder;
    TestRegistryKey profile(L"EditorBench");
    CEditorMFCApp app;
    app.UseCommandLine(L"");
    app.UseProfileKey(profile.Subkey());
    app.SetStartup(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    if (!app.InitInstance()) {
        std::fprintf(stderr, "the editor did not start\n");
        return 1;
    }
    std::printf("median of %d runs; open: the editor opens the file and its new frame is drawn;\n"
                "load: CTheme::Load(path, 0) of the same file, timed in turn with the open\n",
                runs);
    const double bare = MedianBareFirstPage(app, runs);
    std::printf("the window system's share: a frame with the first page's dialogs alone, drawn: "
                "%.1f ms\n",
                bare);
    for (const ThemeShape& shape : kShapes) {
        const std::wstring path = folder.File(shape.File);
        if (!WriteTheme(shape, path))
            return 1;
        PrintShape(app, shape, path, runs, bare);
    }
    app.CloseAllDocuments();
    return 0;
}
