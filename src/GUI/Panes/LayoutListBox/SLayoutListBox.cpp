/*
 * Keeps a table's rows in step with a vector that the catalogue owns: the list stores no items, so
 * each lookup goes through GetItemList to the live vector. SetCategory makes the rows for a whole
 * vector, and DeleteOneCell takes out one row for the node it deletes. Typed text goes from
 * OnTypeAhead to SelectItem, which turns a place in the vector into a row. Should the vector be
 * shorter than the table, GetCellItem answers null for the rows past its end.
 */
#include "GUI/Panes/LayoutListBox/SLayoutListBox.h"

#include "GUI/GraphicsTable/SNamedCollectionNode.h"
#include "GUI/Panes/LayoutListBox/SelectAlone.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Fonts/PortTruncation.h"
#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <memory>

SLayoutListBox::SLayoutListBox(LStream* stream) : STextColumn(stream) {}

void SLayoutListBox::SetCategory(SCollectionCategory* category, bool resources) {
    if (category == mCategory && resources == mResources) return;
    // The old rows go before the members change, so no row of the old list is left to be looked up
    // in the new vector.
    RemoveRows(mRows, 1);
    mCategoryLock = category;
    mResources = resources;
    mCategory = category;
    if (mCategory != nullptr) {
        // The children are loaded before the vector is asked for, since its size gives the number
        // of rows.
        mCategory->LoadSubNodes();
        if (const SCollectionCategory::NodeList* items = GetItemList(); items != nullptr)
            InsertRows(UInt32(items->size()), 0);
    }
    Refresh();
}

const SCollectionCategory::NodeList* SLayoutListBox::GetItemList() const {
    if (mCategory == nullptr) return nullptr;
    return mResources ? mCategory->GetSubResources() : mCategory->GetSubCategories();
}

SCollectionNode* SLayoutListBox::GetCellItem(const STableCell& cell) const {
    const SCollectionCategory::NodeList* items = GetItemList();
    // Rows count from 1 and the vector from 0: row 3 is element 2. Row 0 is turned away before the
    // subtraction.
    if (items == nullptr || cell.row == 0 || cell.row > items->size()) return nullptr;
    return (*items)[cell.row - 1];
}

SCollectionNode* SLayoutListBox::GetSelectedItem() const {
    STableCell cell;
    return GetSelectedCell(cell) ? GetCellItem(cell) : nullptr;
}

bool SLayoutListBox::SelectItem(SCollectionCategory::NodeList::const_iterator item) {
    const SCollectionCategory::NodeList* items = GetItemList();
    if (items == nullptr || item == items->end()) return false;
    // The iterator must come from the vector GetItemList returns now; the third element lies 2
    // past the start and gets row 3.
    const STableCell cell{TableIndexT(item - items->begin()) + 1, 1};
    SelectAlone(*this, cell);
    ScrollCellIntoFrame(cell);
    return true;
}

bool SLayoutListBox::DeleteOneCell(STableCell& ioCell) {
    SCollectionNode* node = GetCellItem(ioCell);
    if (node == nullptr) return false;
    // The node leaves its category's vector as it goes.
    delete node;
    RemoveRows(1, ioCell.row);
    const SCollectionCategory::NodeList* items = GetItemList();
    // Counted after the deletion. With five items, deleting row 5 leaves 4 and the cell moves to
    // row 4; deleting row 2 keeps row 2, now the item that followed; deleting a sole item gives
    // row 0 and false, although the node is gone.
    const TableIndexT count = items != nullptr ? TableIndexT(items->size()) : 0;
    if (ioCell.row > count) ioCell.row = count;
    if (ioCell.row == 0) return false;
    ScrollCellIntoFrame(ioCell);
    return true;
}

bool SLayoutListBox::DeleteSelectedItem() {
    STableCell cell;
    if (!GetSelectedCell(cell) || !IsValidCell(cell) || !DeleteOneCell(cell)) return false;
    SelectAlone(*this, cell);
    return true;
}

Boolean SLayoutListBox::ObeyCommand(CommandT command, void* ioParam) {
    if (command == msg_TabSelect) return IsEnabled();
    return LCommander::ObeyCommand(command, ioParam);
}

// The item whose name is the least not before the typed text, the first of equal ones. In a
// vector sorted by names that is where a binary search lands; the catalogue's vectors of
// layouts and layout folders follow their stored names, whose ordering prefixes the shown
// names lack, so the whole vector is looked at.
void SLayoutListBox::OnTypeAhead(const unsigned char* typed) {
    const SCollectionCategory::NodeList* items = GetItemList();
    if (items == nullptr || typed == nullptr) return;
    SNamedCollectionNode probe(typed);
    SCollectionNode* const key = &probe;
    const std::unique_ptr<SCollectionNode::Compare> before(probe.GetSortCompare());
    // Among Cards, Apple and Banana, typing B takes Cards first, passes over Apple and ends at
    // Banana, which sorts before Cards. When every name sorts before the text, the selection stays
    // as it was.
    auto found = items->end();
    for (auto item = items->begin(); item != items->end(); ++item)
        if (!before->compare(*item, key) &&
            (found == items->end() || before->compare(*item, *found)))
            found = item;
    if (found != items->end()) SelectItem(found);
}

void SLayoutListBox::ClickSelf(const SMouseDownEvent& mouseDown) {
    if (SwitchTarget(this)) STextColumn::ClickSelf(mouseDown);
}

void SLayoutListBox::DrawCellText(const STableCell& cell, const Rect& localRect,
                                  SInt16 justification) {
    const SCollectionNode* node = GetCellItem(cell);
    if (node == nullptr) return;
    Rect box = localRect;
    InsetRect(&box, 4, 0);
    // A row 100 wide gives a box of 92 and leaves 91 for the text.
    const SInt16 available = SInt16(box.right - box.left - 1);
    Str255 name;
    node->GetDescriptor(name);
    SInt16 length = name[0];
    StPortTextState saved;
    if (StringWidth(name) >= available) {
        CGrafPtr port = nullptr;
        GetPort(&port);
        TextFace(Style(GetPortTextFace(port) | condense));
        SInt16 shortened = length;
        // Measured again because the condensed name may already fit. TruncText shortens the local
        // copy in place, and a negative result leaves the full length to be drawn.
        if (StringWidth(name) >= available &&
            TruncText(available, reinterpret_cast<Ptr>(name + 1), &shortened, truncEnd) >= 0)
            length = shortened;
    }
    JustifiedText::DrawWithJustification(reinterpret_cast<const char*>(name + 1), length, box,
                                         justification);
}
