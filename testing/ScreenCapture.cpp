/*
 * Compares screen contents as DibCanvas pixels copied from the screen: colour search, sameness
 * checks, repaint comparison and waiting for a still picture, plus saving PNG screenshots. Every
 * comparison ignores the top byte of a pixel. The waiting helpers pump messages between copies so
 * this thread's windows can draw.
 */
#include "ScreenCapture.h"

#include "ChildProcess.h"
#include "MessagePump.h"
#include "PngFile.h"

#include <cstdlib>

namespace {

// The build folder as CMake gave it, a path of the host that Wine shows on
// its drive Z:.
std::wstring ScreenshotFolder()
{
    return BuildFolder() + L"\\screenshots";
}

}  // namespace

ColourOnScreen FindColourOnScreen(const RECT& area, uint32_t rgb)
{
    std::unique_ptr<DibCanvas> canvas = CopyScreen(area);
    ColourOnScreen found;
    long long sumX = 0, sumY = 0;
    for (int y = 0; y < canvas->Height(); ++y) {
        for (int x = 0; x < canvas->Width(); ++x) {
            if ((canvas->Pixel(x, y) & 0xFFFFFF) == rgb) {
                ++found.Count;
                sumX += x;
                sumY += y;
            }
        }
    }
    if (found.Count) {
        // The centre is the mean position of the matching pixels, offset into screen coordinates:
        // matches at x 2 and 6 in an area starting at 100 give 104. With no match it stays {0, 0}.
        found.Centre = {area.left + static_cast<LONG>(sumX / found.Count),
                        area.top + static_cast<LONG>(sumY / found.Count)};
    }
    return found;
}

bool HasMoreThanOneColour(const DibCanvas& picture)
{
    // Pixel (0, 0) is read, so the picture must not be empty.
    const uint32_t first = picture.Pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if ((picture.Pixel(x, y) & 0xFFFFFF) != first)
                return true;
        }
    }
    return false;
}

bool SamePixels(const DibCanvas& a, const DibCanvas& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if ((a.Pixel(x, y) ^ b.Pixel(x, y)) & 0xFFFFFF)
                return false;
        }
    }
    return true;
}

// Wine's themed tab control repaints a selected tab's edge a shade off what
// a full repaint gives; stale drawing differs by far more.
bool ShowsWhatARepaintShows(HWND window)
{
    constexpr int kShadeTolerance = 2;
    std::unique_ptr<DibCanvas> before = CopyClientFromScreen(window);
    // The repaint erases and paints the window and its children at once; a window whose size
    // changed in between counts as not matching.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesFor(100);
    std::unique_ptr<DibCanvas> after = CopyClientFromScreen(window);
    if (before->Width() != after->Width() || before->Height() != after->Height())
        return false;
    for (int y = 0; y < before->Height(); ++y) {
        for (int x = 0; x < before->Width(); ++x) {
            if (!NearColour(before->Pixel(x, y), after->Pixel(x, y), kShadeTolerance))
                return false;
        }
    }
    return true;
}

bool WaitUntilStill(HWND window, DWORD timeoutMs)
{
    constexpr DWORD kStepMs = 150;
    std::unique_ptr<DibCanvas> last = CopyClientFromScreen(window);
    // With the 8000 ms default the picture is compared up to 54 times, 150 ms apart.
    for (DWORD waited = 0; waited < timeoutMs; waited += kStepMs) {
        PumpMessagesFor(kStepMs);
        std::unique_ptr<DibCanvas> now = CopyClientFromScreen(window);
        if (SamePixels(*last, *now))
            return true;
        last = std::move(now);
    }
    return false;
}

bool WriteScreenshot(const std::wstring& name, const DibCanvas& canvas)
{
    const std::wstring folder = ScreenshotFolder();
    // A failure because the folder already exists is ignored; only the PNG write decides the
    // result.
    CreateDirectoryW(folder.c_str(), nullptr);
    return WritePngFile(folder + L"\\" + name, canvas);
}

bool NearColour(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {0, 8, 16}) {
        // Channels are compared one by one: 0x102030 and 0x112030 differ by 1 in red and pass with
        // tolerance 2.
        const int difference = static_cast<int>((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
        if (std::abs(difference) > tolerance)
            return false;
    }
    return true;
}
