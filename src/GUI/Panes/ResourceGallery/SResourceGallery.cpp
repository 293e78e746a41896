/*
 * Shows the resources of one type as a single row of buttons. Each cell stores just a resource id,
 * and 0 stands for no resource throughout. Names are looked up again when a new resource needs its
 * place in the order, and pictures when a cell is drawn. Drawing and highlighting both end in
 * DrawButton, which builds a bevel button, draws it and destroys it. Keys and clicks move the
 * selection, and SelectionChanged broadcasts the id it lands on.
 */
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"

#include "GUI/Panes/ResourceGallery/ResInfo.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LTableArrayStorage.h"
#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/Controls/UKeyFilters.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

enum : UInt16 {
    kHomeKey = 1,
    kEndKey = 4,
    kLeftArrow = 28,
    kRightArrow = 29,
    kUpArrow = 30,
    kDownArrow = 31,
};

} // namespace

SResourceGallery::SResourceGallery(LStream* stream) : LTableView(stream) {
    *stream >> mSelectionMessage >> mResourceType >> mPictureType >> mColumns;
    // The frame's width is shared out among the columns.
    if (mColumns < 1) LException::Throw(err_BadLayout, "a gallery of fewer than one column");
    SetRowHeight(mFrameSize.height);
    // A frame 200 wide with 4 columns gives cells of 50. The number sets this width alone; the
    // table has a column for each resource, be they more or fewer.
    SetColWidth(mFrameSize.width / mColumns);
    SetTableSelector(new LTableSingleSelector(this));
    RemoveCols(mCols, 1);
    RemoveRows(mRows, 1);
    InsertRows(1, 0);
    SetTableStorage(new LTableArrayStorage(this, sizeof(SInt16)));
    SetCustomHilite(true);
}

void SResourceGallery::LoadResources() {
    RemoveCols(mCols, 1);
    std::vector<HORef<ResInfo>> found;
    const SInt16 count = CountResources(mResourceType);
    for (SInt16 index = 1; index <= count; ++index)
        if (Handle resource = GetIndResource(mResourceType, index))
            found.push_back(HORef<ResInfo>(new ResInfo(resource)));
    std::sort(found.begin(), found.end(), ResInfoRefCompare());
    for (const HORef<ResInfo>& info : found) {
        // Appends after the last column, so mCols is the new column by the time its id is stored.
        InsertCols(1, mCols);
        SetCellData({1, mCols}, &info->id, sizeof info->id);
    }
    Refresh();
}

void SResourceGallery::AddResource(SInt16 id) {
    Handle resource = GetResource(mResourceType, id);
    if (resource == nullptr) return;
    const ResInfo added(resource);
    TableIndexT col = 1;
    // Stops at the first column whose name sorts after the new one, so a newcomer goes behind
    // equal names. With A, C and E listed, D stops at column 3 and goes in after column 2; a name
    // past all others ends at mCols + 1 and is appended.
    for (; col <= mCols; ++col)
        if (added < ResInfo(GetResource(mResourceType, GetCellResource({1, col})))) break;
    InsertCols(1, col - 1);
    SetCellData({1, col}, &id, sizeof id);
}

Boolean SResourceGallery::RemoveResource(SInt16 id) {
    STableCell cell;
    if (!FindCellData(cell, &id, sizeof id)) return false;
    RemoveCols(1, cell.col);
    return true;
}

void SResourceGallery::SetCurrentResource(SInt16 id) {
    STableCell cell;
    // An id that is not listed leaves the selection alone.
    if (FindCellData(cell, &id, sizeof id)) SelectCell(cell);
}

SInt16 SResourceGallery::GetCurrentResource() const {
    STableCell cell;
    return GetSelectedCell(cell) ? GetCellResource(cell) : SInt16(0);
}

SInt16 SResourceGallery::GetCellResource(const STableCell& cell) const {
    SInt16 id = 0;
    UInt32 size = sizeof id;
    GetCellData(cell, &id, size);
    return size == sizeof id ? id : SInt16(0);
}

void SResourceGallery::GetPictureDimensions(SDimension16& outSize) const {
    // A cell of 50 by 40 leaves 44 by 34 for the picture.
    outSize = {SInt16(GetColWidth() - 6), SInt16(GetRowHeight() - 6)};
}

void SResourceGallery::SelectionChanged() {
    if (mSelectionMessage == msg_Nothing) return;
    SInt16 id = GetCurrentResource();
    // The message carries the address of a local, so a listener must copy the id before it
    // returns. With nothing selected the id is 0.
    BroadcastMessage(mSelectionMessage, &id);
}

void SResourceGallery::DrawCell(const STableCell& cell, const Rect& localRect) {
    DrawButton(localRect, GetCellResource(cell), CellIsSelected(cell));
}

void SResourceGallery::DrawCellButton(const STableCell& cell, Boolean pressed) {
    Rect r, frame, shown;
    // A cell wholly outside the frame is skipped, as is any drawing when the gallery cannot be
    // focused.
    if (!GetLocalCellRect(cell, r) || !CalcLocalFrameRect(frame) || !SectRect(&r, &frame, &shown) ||
        !FocusDraw())
        return;
    DrawButton(r, GetCellResource(cell), pressed);
}

void SResourceGallery::HiliteCellActively(const STableCell& cell, Boolean hilite) {
    DrawCellButton(cell, hilite);
}

void SResourceGallery::HiliteCellInactively(const STableCell& cell, Boolean hilite) {
    DrawCellButton(cell, hilite);
}

void SResourceGallery::DrawButton(const Rect& localRect, SInt16 id, Boolean pressed) {
    StColorPenState pen;
    StPortTextState text;
    // A button for this drawing alone, at the cell's place in the port.
    Point topLeft{localRect.top, localRect.left};
    // The button has no superview while it is made, so it needs port coordinates and not the
    // gallery's own.
    LocalToPortPoint(topLeft);
    SPaneInfo info{};
    info.width = SInt16(localRect.right - localRect.left);
    info.height = SInt16(localRect.bottom - localRect.top);
    info.visible = info.enabled = true;
    info.left = topLeft.h;
    info.top = topLeft.v;
    auto button = std::make_unique<LBevelButton>(
        info, msg_Nothing, kControlBevelButtonNormalBevelProc, kControlBehaviorToggles,
        kControlContentPictHandle, 0, 0, reinterpret_cast<ConstStr255Param>(""), pressed ? 1 : 0, 0,
        0, 0, 0, Point{0, 0}, false);
    // Made ready outside the gallery, so that nothing of it asks for the cell to be drawn again.
    button->FinishCreate();
    ControlButtonContentInfo content;
    button->GetContentInfo(content);
    if (content.contentType == kControlContentPictHandle && content.u.picture != nullptr)
        HPurge(reinterpret_cast<Handle>(content.u.picture));
    Handle picture = id != 0 ? GetResource(mPictureType, id) : nullptr;
    // Held against purging while the button draws with it, since drawing can allocate memory; it
    // becomes purgeable again right after Draw. Id 0 gives a button without a picture.
    if (picture != nullptr) HNoPurge(picture);
    content.contentType = kControlContentPictHandle;
    content.u.picture = reinterpret_cast<PicHandle>(picture);
    button->SetContentInfo(content);
    button->SetUserCon(id);
    button->PutInside(this, false);
    button->Draw(nullptr);
    if (picture != nullptr) HPurge(picture);
    button.reset();
    // Drawing the button moved the focus to it; the gallery takes it back so that what follows is
    // drawn in its own coordinates.
    FocusDraw();
}

Boolean SResourceGallery::HandleKeyPress(const EventRecord& keyEvent) {
    FocusDraw();
    // Navigation keys are answered with true even when they move nothing, so they are not passed
    // up; all others go straight to LCommander.
    if (!UKeyFilters::IsNavigationKey(UInt16(keyEvent.message & charCodeMask)))
        return LCommander::HandleKeyPress(keyEvent);
    DoNavigationKey(keyEvent);
    return true;
}

void SResourceGallery::DoNavigationKey(const EventRecord& keyEvent) {
    STableCell cell;
    // Without a selection there is nowhere to move from, so Home and End do nothing either.
    if (!GetSelectedCell(cell) || !IsValidCell(cell)) return;
    // The cell before, row by row (the null cell before the first).
    auto previous = [this](STableCell c) {
        if (c.col > 1) return STableCell{c.row, c.col - 1};
        return STableCell{c.row - 1, mCols};
    };
    STableCell next = cell;
    switch (UInt16(keyEvent.message & charCodeMask)) {
    case kHomeKey:
        next = {1, 1};
        break;
    case kEndKey:
        next = {mRows, mCols};
        // Cells without a resource at the end are stepped over. If none has one, the walk reaches
        // row 0, which is no valid cell.
        while (IsValidCell(next) && GetCellResource(next) == 0)
            next = previous(next);
        break;
    case kLeftArrow:
        next = previous(cell);
        break;
    case kRightArrow:
        // From the last column the next cell is the first of the row below.
        next = cell.col < mCols ? STableCell{cell.row, cell.col + 1} : STableCell{cell.row + 1, 1};
        break;
    case kUpArrow:
        next.row = cell.row - 1;
        break;
    case kDownArrow:
        next.row = cell.row + 1;
        break;
    default:
        return;
    }
    // Every move is checked here and not in its case. With one row of 5 columns, Left from column
    // 1 gives row 0, column 5, Right from column 5 gives row 2, and Up and Down leave the row, so
    // the selection stays.
    if (!IsValidCell(next) || GetCellResource(next) == 0 || next == cell) return;
    // The single selector leaves the old cell as it selects the new one.
    SelectCell(next);
    ScrollCellIntoFrame(next);
}

void SResourceGallery::ClickSelf(const SMouseDownEvent& mouseDown) {
    // Made the target first, so that keys pressed after the click come here.
    if (!IsTarget()) SwitchTarget(this);
    LTableView::ClickSelf(mouseDown);
}

// The buttons exist only while they are drawn, so a change of state needs the cells drawn again;
// deactivating, enabling and disabling do the same.
void SResourceGallery::ActivateSelf() {
    LTableView::ActivateSelf();
    Refresh();
}

void SResourceGallery::DeactivateSelf() {
    LTableView::DeactivateSelf();
    Refresh();
}

void SResourceGallery::EnableSelf() {
    LTableView::EnableSelf();
    Refresh();
}

void SResourceGallery::DisableSelf() {
    LTableView::DisableSelf();
    Refresh();
}
