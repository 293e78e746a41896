/*
 * Adds keyboard control and extra margins to the base preview table. Key presses arrive in
 * HandleKeyPress, which sends cursor keys to DoNavigationKey and printable characters to
 * DoTypeSelection, and leaves the rest to LCommander. Both end by selecting a cell that holds an
 * item and scrolling it into view. Margins are set through the size code, and the base table then
 * rebuilds its rows from them.
 */
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"

#include "GUI/FileCommands/PreviewTable/SGraphicThumbnailProperty.h"
#include "GUI/GraphicsTable/SNamedCollectionNode.h"

#include "Platform/Events/Events.h"

#include <memory>

namespace {

constexpr SInt16 kLargeMargin = 13;

enum : UInt8 {
    kHomeKey = 1,
    kEndKey = 4,
    kPageUpKey = 11,
    kPageDownKey = 12,
    kLeftArrowKey = 28,
    kRightArrowKey = 29,
    kUpArrowKey = 30,
    kDownArrowKey = 31,
    kDeleteKey = 127,
};

UInt8 CharOf(const EventRecord& event) {
    return UInt8(event.message & charCodeMask);
}

bool IsNavigationKey(UInt8 key) {
    switch (key) {
    case kHomeKey:
    case kEndKey:
    case kPageUpKey:
    case kPageDownKey:
    case kLeftArrowKey:
    case kRightArrowKey:
    case kUpArrowKey:
    case kDownArrowKey:
        return true;
    default:
        return false;
    }
}

} // namespace

// The base constructor has already laid out the grid with margins of 0. For a large table the size
// code is put back to small first, because the base SetSizeCode returns at once when the code does
// not change and the row height would then lack the margins.
SGraphicPreviewTable::SGraphicPreviewTable(LStream* stream) : SPreviewTable(stream) {
    if (mSizeCode == kLarge) {
        // The margins of large thumbnails, set as a change of size would set them.
        mSizeCode = kSmall;
        mThumbSize = 64;
        SetSizeCode(kLarge);
    }
}

// The new property is not kept here; the table finds it again through the node's GetProperty.
void SGraphicPreviewTable::AddThumbnail(std::vector<SCollectionNode*>::const_iterator item,
                                        SThumbnailProperty::ThumbCode code) {
    new SGraphicThumbnailProperty(*item, code);
}

// The margins must be set before the base call, which computes the row height from them: a large
// row is 128 + 24 + 13 + 13 + 4 = 182 high.
void SGraphicPreviewTable::SetSizeCode(SizeCode code) {
    mTopMargin = mBottomMargin = code == kLarge ? kLargeMargin : 0;
    SPreviewTable::SetSizeCode(code);
}

// A navigation key counts as handled even when the selection cannot move, so it does not go on to
// LCommander.
Boolean SGraphicPreviewTable::HandleKeyPress(const EventRecord& event) {
    FocusDraw();
    const UInt8 key = CharOf(event);
    if (IsNavigationKey(key)) {
        DoNavigationKey(event);
        return true;
    }
    // Control characters, forward delete and command-key combinations fall through to LCommander.
    if (key >= ' ' && key != kDeleteKey && (event.modifiers & cmdKey) == 0) {
        DoTypeSelection(event);
        return true;
    }
    return LCommander::HandleKeyPress(event);
}

// Finds the target cell first and changes the selection only once that cell is known to hold an
// item. Page Up and Page Down take the default branch: the target stays the selected cell, which
// is scrolled back into view.
Boolean SGraphicPreviewTable::DoNavigationKey(const EventRecord& event) {
    STableCell selected;
    if (!GetSelectedCell(selected)) return false;
    STableCell target = selected;
    TableIndexT index = 0;
    switch (CharOf(event)) {
    case kHomeKey:
        target = {1, 1};
        break;
    case kEndKey:
        target = {mRows, mCols};
        // The last row may be partly empty, so End steps back to the last cell with an item. With
        // 10 items in 4 columns it goes from (3,4) to (3,2).
        while (CellToIndex(target, index) && index > 1 && GetCellItem(target) == nullptr)
            IndexToCell(index - 1, target);
        break;
    // Left and right move by index and so wrap between rows: with 4 columns, right from (1,4) is
    // index 5, cell (2,1).
    case kLeftArrowKey:
        if (!CellToIndex(selected, index) || index <= 1) return false;
        IndexToCell(index - 1, target);
        break;
    case kRightArrowKey:
        if (!CellToIndex(selected, index)) return false;
        if (!IndexToCell(index + 1, target)) return false;
        break;
    case kUpArrowKey:
        if (selected.row <= 1) return false;
        target.row = selected.row - 1;
        break;
    case kDownArrowKey:
        // A row past the last one is caught by the IsValidCell test below.
        target.row = selected.row + 1;
        break;
    default:
        break;
    }
    if (!IsValidCell(target) || GetCellItem(target) == nullptr) return false;
    if (GetTableSelector() != nullptr) GetTableSelector()->UnselectCell(selected);
    SelectCell(target);
    ScrollCellIntoFrame(target);
    return true;
}

Boolean SGraphicPreviewTable::DoTypeSelection(const EventRecord& event) {
    const SCollectionCategory::NodeList* items = GetItemList();
    if (items == nullptr || items->empty()) return false;
    // A Pascal string: the length byte 1, then the typed character.
    const unsigned char name[2] = {1, CharOf(event)};
    SNamedCollectionNode typed(name);
    SCollectionNode* typedNode = &typed;
    // The items' own sort order decides the match, so the list must already be sorted by it. The
    // comparison object belongs to this method.
    const std::unique_ptr<SCollectionNode::Compare> compare(items->front()->GetSortCompare());
    for (auto item = items->begin(); item != items->end(); ++item)
        if (!compare->compare(*item, typedNode)) return SelectItem(item);
    return false;
}
