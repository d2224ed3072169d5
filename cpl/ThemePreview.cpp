// The theme pane's preview: the pictures of a theme's 20 roles in a grid,
// greyed while the engine is to be disabled, pressed while the mouse is.

#include "CThemePane.h"

#include "COptionsPane.h"
#include "CQVObj.h"
#include "CTheme.h"
#include "ChildDialogs.h"
#include "CplResources.h"
#include "LMBitmapState.h"
#include "ObjectFactories.h"
#include "SettingsPage.h"

#include <algorithm>

namespace cpl {

namespace {

// Alpha values go into each visual state's RampStart: 255 for a shown preview and 128 while the
// engine is to be disabled. Captions built greyed also take the grey text colour.
constexpr int kOpaque = 255;
constexpr int kGreyedAlpha = 128;
constexpr COLORREF kGreyedText = 0x808080;

// A deep copy of the picture, placed by its own top-left.
LMBitmapState* AddPictureState(LMObj& cell, const wchar_t* name, const LMBitmapState& picture,
                               int alpha)
{
    auto* state = new LMBitmapState(name, picture, true);
    state->OffsetX = state->OffsetY = 0;
    // The alpha is carried in RampStart, the same field SetAlpha later rewrites.
    state->RampStart = alpha;
    cell.AddState(state);
    // Returned so the caller can place the cell by this picture's frame size.
    return state;
}

// Every visual state gets the alpha, not only the current one, so a cell switched later between
// Default and Pressed keeps the same greying. States that are not visual are skipped, and the
// repaint is deferred.
void SetAlpha(LMObj& object, int alpha)
{
    for (LMState* state : object.States) {
        if (LMVisualState* visual = LMAsVisualState(state))
            visual->RampStart = alpha;
    }
    object.Invalidate(LMRepaintDeferred);
}

}  // namespace

// PreviewCells and PreviewCaptions hold pointers handed out by previewObjects_.Keep, so both lists
// are emptied together with it.
void CThemePane::ClearPreview()
{
    previewObjects_.Clear();
    PreviewCells.clear();
    PreviewCaptions.clear();
}

void CThemePane::BuildPreview(const CTheme& theme)
{
    // With no preview list, nothing is built and the old cells stay.
    if (!PreviewList)
        return;
    // The first pass finds the largest frame over both the normal and the pressed picture of every
    // role, so each cell fits either look. A theme with no pictures at all gives a grid made from
    // 0 by 0.
    int maxWidth = 0, maxHeight = 0;
    for (int role = 0; role < kCursorRoleCount; ++role) {
        for (int state : {kCursorStateNormal, kCursorStateLeftDown}) {
            if (const LMBitmapState* picture = RolePicture(theme, role, state)) {
                maxWidth = std::max(maxWidth, picture->FrameWidth);
                maxHeight = std::max(maxHeight, picture->FrameHeight);
            }
        }
    }
    ClearPreview();
    PreviewGrid grid = MakePreviewGrid(maxWidth, maxHeight, PreviewList->VisibleWidth);
    int greyed = PageState.Greyed;
    const LMBitmapState* source = nullptr;
    // Roles without a normal picture get no cell, so cell indices are packed and need not equal
    // role numbers.
    for (int role = 0; role < kCursorRoleCount; ++role) {
        if (RolePicture(theme, role, kCursorStateNormal))
            AddPreviewCell(theme, role, grid, greyed);
        // The options pane's source is the first cell's Default state, but only when role 0 itself
        // made that cell. If role 0 has no picture, source stays null.
        if (role == 0 && !PreviewCells.empty())
            source = static_cast<LMBitmapState*>(PreviewCells[0]->FindState(L"Default"));
    }
    OptionsPane.SetSourceImage(source);
    PreviewRowHeight = grid.RowHeight();
    // The list is sized to the grid's height for the cells made, moved back to the top, and the
    // scroll range follows that height.
    int height = PreviewListHeight(grid, static_cast<int>(PreviewCells.size()));
    PreviewList->CurrentState->SetSize(PreviewList->VisibleWidth, height);
    PreviewList->MoveTo(0, 0);
    SetPreviewScroll(height);
    PreviewList->Invalidate(LMRepaintDeferred);
}

void CThemePane::AddPreviewCell(const CTheme& theme, int role, const PreviewGrid& grid, int greyed)
{
    // The role must have a normal picture, as BuildPreview checks before calling.
    int alpha = greyed ? kGreyedAlpha : kOpaque;
    auto* cell = previewObjects_.Keep(std::make_unique<LMObj>(LMObjWindowless));
    const LMBitmapState* shown =
        AddPictureState(*cell, L"Default", *RolePicture(theme, role, kCursorStateNormal), alpha);
    // When the role has a pressed picture, the cell is placed by that picture's frame size instead
    // of the normal one.
    if (const LMBitmapState* pressed = RolePicture(theme, role, kCursorStateLeftDown))
        shown = AddPictureState(*cell, L"Pressed", *pressed, alpha);
    // The cell's grid index is the count of cells made before it.
    int index = static_cast<int>(PreviewCells.size());
    POINT at = PreviewCellPosition(grid, index, shown->FrameWidth, shown->FrameHeight);
    PlaceObject(*cell, PreviewList, at.x, at.y);
    PreviewCells.push_back(cell);

    CQVObj* caption = previewObjects_.Keep(
        CreateTextObj(PreviewList, 0, 0, kCursorRoleLongNames[role], kPageFace, kPageTextSize, 0,
                      greyed ? kGreyedText : 0, kTextCentred));
    // Presses over a caption reach the list below it.
    caption->CurrentState->SetHitMode(LMHitNever);
    // A long role name ends in "..." inside its cell, not over its neighbours.
    if (caption->VisibleWidth > grid.CellWidth) {
        caption->CurrentState->SetSize(grid.CellWidth, 0);
        caption->MoveTo(0, 0);
    }
    // The caption is placed from its width after any capping, so a capped caption is positioned as
    // exactly one cell wide.
    at = PreviewCaptionPosition(grid, index, caption->VisibleWidth);
    caption->MoveTo(at.x, at.y);
    PreviewCaptions.push_back(caption);
}

// The scroll range is how far the list overhangs the host's client area, never below 0. A
// 400-pixel list in a 250-pixel host gives 150; a 200-pixel list gives 0.
void CThemePane::SetPreviewScroll(int listHeight)
{
    int visible = static_cast<int>(ClientSize(PreviewHost).cy);
    ResetScrollBar(GetDlgItem(Window, IDC_CPL_PREVIEW_SCROLL), std::max(0, listHeight - visible),
                   1);
}

void CThemePane::SetPreviewEnabled(int enabled)
{
    // Only alpha changes here; each caption keeps the text colour AddPreviewCell gave it.
    int alpha = enabled ? kOpaque : kGreyedAlpha;
    for (LMObj* cell : PreviewCells)
        SetAlpha(*cell, alpha);
    for (LMObj* caption : PreviewCaptions)
        SetAlpha(*caption, alpha);
}

void CThemePane::SetCellsState(const wchar_t* name)
{
    // Cells without the named state, such as those with no pressed picture, are left as they are.
    // A cell already in that state is not changed again.
    for (LMObj* cell : PreviewCells) {
        LMState* state = cell->FindState(name);
        if (state && cell->CurrentState != state)
            cell->ChangeState(name);
    }
}

}  // namespace cpl
