/*
 * Pure geometry and name checks for the library lists. None of it touches objects or files. The
 * scroll step and preview placement feed the row builders. CursorGridCells sizes a grid that
 * GridCursorPosition, GridLabelPosition and CursorGridHeight then use to place cursors and labels.
 * The row lookups keep a selected row on the same file across a rebuild of its list.
 */
#include "LibraryLayout.h"

#include <shlwapi.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kScrollArrowsHeight = 18;
constexpr int kPreviewBoxX = 14;
constexpr int kPreviewBoxY = 4;
constexpr int kPreviewBoxWidth = 60;
constexpr int kPreviewMargin = 2;
constexpr int kGridMinCellWidth = 86;
constexpr int kGridMargin = 8;  // the grid's width less this holds the columns
constexpr int kGridCellGapX = 2;
constexpr int kGridLabelSpace = 24;  // below each row of cells
constexpr int kGridLeft = 4;
constexpr int kGridTop = 8;
constexpr int kGridLabelGap = 10;
constexpr int kGridBottom = 12;
constexpr wchar_t kSoundExtension[] = L".wav";
constexpr size_t kSoundExtensionChars = 4;

}  // namespace

// Example: frame 200, thumb 30 and 10 entries give travel 200 - 30 - 18 = 152 and a step of 152 /
// 10 / 2 = 7. The 64-bit sum can't overflow on extreme heights.
int ListScrollStep(int frameHeight, int thumbHeight, int entries)
{
    // A frame too short for its thumb has nothing to travel.
    const int64_t travel = int64_t{frameHeight} - thumbHeight - kScrollArrowsHeight;
    if (travel <= 0)
        return 1;
    return static_cast<int>(std::max<int64_t>(1, travel / std::max(entries, 1) / 2));
}

// Example: bounds with Left 5 and Right 45 are 40 wide. (60 - 40) / 2 = 10, which beats the 2 px
// margin, so x = 10 - 5 + 14 = 19. Subtracting Left lines up the opaque part, not the bitmap's
// corner.
POINT PreviewPlacement(const OpaqueRect& bounds, int boxHeight)
{
    const int width = bounds.Right - bounds.Left;
    const int height = bounds.Bottom - bounds.Top;
    return POINT{std::max(kPreviewMargin, (kPreviewBoxWidth - width) / 2) - bounds.Left +
                     kPreviewBoxX,
                 std::max(kPreviewMargin, (boxHeight - height) / 2) - bounds.Top + kPreviewBoxY};
}

GridCells CursorGridCells(const std::vector<SIZE>& frames, int gridWidth)
{
    GridCells cells;
    cells.Width = kGridMinCellWidth;
    for (const SIZE& frame : frames) {
        cells.Width = std::max<int>(cells.Width, frame.cx);
        cells.Height = std::max<int>(cells.Height, frame.cy);
    }
    // Example: frames 32 wide and a grid 400 wide give cells of 86 and (400 - 8) / 86 = 4 columns.
    // A grid narrower than one cell still gets one column.
    cells.Columns = std::max(1, (gridWidth - kGridMargin) / cells.Width);
    return cells;
}

POINT GridCursorPosition(const GridCells& cells, int column, int row, SIZE frame)
{
    // Each column steps by the cell width plus 2, each row by the cell height plus 24 px of label
    // space. The frame is centred in its cell.
    return POINT{(cells.Width - frame.cx) / 2 + (cells.Width + kGridCellGapX) * column + kGridLeft,
                 (cells.Height - frame.cy) / 2 + (cells.Height + kGridLabelSpace) * row + kGridTop};
}

POINT GridLabelPosition(const GridCells& cells, int column, int row, int labelWidth)
{
    // The label sits 10 px below its row of cells, centred on the cell's column like the cursor.
    return POINT{(cells.Width - labelWidth) / 2 + (cells.Width + kGridCellGapX) * column +
                     kGridLeft,
                 (cells.Height + kGridLabelSpace) * row + cells.Height + kGridLabelGap};
}

int CursorGridHeight(const GridCells& cells, int rows)
{
    return rows * (cells.Height + kGridLabelSpace) + kGridBottom;
}

bool IsSoundFileName(const std::wstring& name)
{
    // A name of four characters or fewer, such as ".wav" itself, is never a sound file.
    if (name.size() <= kSoundExtensionChars)
        return false;
    return _wcsicmp(name.c_str() + name.size() - kSoundExtensionChars, kSoundExtension) == 0;
}

std::vector<std::wstring> SoundFileNames(const std::vector<std::wstring>& listing)
{
    std::vector<std::wstring> sounds;
    for (const std::wstring& name : listing) {
        if (IsSoundFileName(name))
            sounds.push_back(name);
    }
    return sounds;
}

bool RowInList(int n, int rows)
{
    return n >= 0 && n < rows;
}

int RowOfPath(const std::wstring& path, int fixedRows, const std::vector<std::wstring>& paths)
{
    for (size_t i = 0; i < paths.size(); ++i) {
        // An empty path never matches, even an empty entry.
        if (!path.empty() && lstrcmpiW(path.c_str(), paths[i].c_str()) == 0)
            return fixedRows + static_cast<int>(i);
    }
    return -1;
}

int RowOfSameFile(int row, int fixedRows, const std::vector<std::wstring>& before,
                  const std::vector<std::wstring>& after, int gone)
{
    // Example: with 2 fixed rows, row 4 is before[2]. If that file is after[0] in the new list,
    // the row becomes 2. A row past the end of `before` gives `gone`.
    if (row < fixedRows)
        return row;
    const size_t index = static_cast<size_t>(row - fixedRows);
    const int found = index < before.size() ? RowOfPath(before[index], fixedRows, after) : -1;
    return found >= 0 ? found : gone;
}
