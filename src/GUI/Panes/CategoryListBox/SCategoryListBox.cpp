/*
 * Shows the sub-categories of one category, and optionally its resources, as a one-column outline
 * whose deeper rows are made only when needed. ShowCategory fills the top level; LoadRows adds the
 * children of a row when it is expanded, looked for or restored. Rows are added and found by node
 * pointer. Two row numberings are in use: wide-open numbers count the rows under collapsed parents
 * too, exposed numbers only those currently shown. Selection, scrolling and drawing use exposed
 * rows, node lookup and loading use wide-open ones, so methods convert between them.
 */
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/SCollectionTableCellState.h"
#include "GUI/Panes/CategoryListBox/SCollectionTableStorage.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/LStream.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kSource = "GUI/Panes/SCategoryListBox";
// A category's list of sub-categories is missing.
constexpr int kNoSubCategories = 636;
// Any other failure while a category is shown.
constexpr int kOtherFailure = 726;

// The shapes collection is never listed at the top.
bool IsBasicShapes(const unsigned char* name) {
    static constexpr char kPrefix[] = "Basic Shapes";
    constexpr size_t length = sizeof kPrefix - 1;
    // Compares the start only, with case: "Basic Shapes 2" matches too, while a name shorter than
    // 12 characters never does.
    return name[0] >= length && std::memcmp(name + 1, kPrefix, length) == 0;
}

// Keeps the view's reconcile-overhang flag set while it lives, then puts the old one back.
class StReconcileOverhang {
public:
    explicit StReconcileOverhang(LView& view) : mView(view), mWas(view.GetReconcileOverhang()) {
        mView.SetReconcileOverhang(true);
    }
    // Running in the destructor, this also restores the flag when ShowCategory throws.
    ~StReconcileOverhang() { mView.SetReconcileOverhang(mWas); }
    StReconcileOverhang(const StReconcileOverhang&) = delete;
    StReconcileOverhang& operator=(const StReconcileOverhang&) = delete;

private:
    LView& mView;
    Boolean mWas;
};

} // namespace

SCategoryListBox::SCategoryListBox(LStream* stream) : SAppearanceTable(stream) {
    // One byte follows the table's own data in the layout: non-zero lists resources as well as
    // categories.
    UInt8 resources = 0;
    *stream >> resources;
    mResources = resources != 0;
    InitCategoryList();
}

void SCategoryListBox::InitCategoryList() {
    SetTableStorage(new SCollectionTableStorage(this));
    // Cells are measured and read in column 1, so the column is made before any row is added.
    InsertCols(1, 0);
}

void SCategoryListBox::SetCategory(SCollectionCategory* category) {
    // Null is ignored and does not empty the list; ClearCategory does that.
    if (category == nullptr || category == mCategory) return;
    StReconcileOverhang overhang(*this);
    // Failures end here: a thrown int is reported as the error number itself, anything else as
    // kOtherFailure.
    try {
        ShowCategory(category);
    } catch (int error) {
        CReportError::ReportError(kSource, error);
    } catch (...) {
        CReportError::ReportError(kSource, kOtherFailure);
    }
}

void SCategoryListBox::ClearCategory() {
    RemoveAllRows(true);
    mCategory = nullptr;
    mCategoryLock = static_cast<SCollectionNode*>(nullptr);
}

void SCategoryListBox::ShowCategory(SCollectionCategory* category) {
    // The old category's rows go first, while mCategoryLock still names that category.
    RemoveAllRows(false);
    mCategoryLock = category;
    mCategory = category;
    category->LoadSubNodes();
    const SCollectionCategory::NodeList* categories = category->GetSubCategories();
    // A missing list is an error, an empty one is not; a missing resource list is merely skipped
    // below.
    if (categories == nullptr) throw kNoSubCategories;
    // Starts at the present width, and AddNodeRow only raises it, so the column never gets
    // narrower here.
    SInt32 width = GetColWidth(1);
    unsigned char name[256];
    for (SCollectionNode* node : *categories) {
        node->GetDescriptor(name);
        if (IsBasicShapes(name)) continue;
        AddNodeRow(0, node, IsCollapsableNode(node), width);
    }
    if (mResources)
        if (const SCollectionCategory::NodeList* resources = category->GetSubResources())
            for (SCollectionNode* node : *resources)
                AddNodeRow(0, node, false, width);
    SetColWidth(width, 1, 1);
    Refresh();
}

// With resources listed, a category gets its drop flag without being loaded or checked for
// content. Otherwise its sub-categories are loaded to see whether there are any, so adding a row
// can load one level of nodes below it.
Boolean SCategoryListBox::IsCollapsableNode(SCollectionNode* node) const {
    auto* category = dynamic_cast<SCollectionCategory*>(node);
    if (category == nullptr) return false;
    if (mResources) return true;
    if (!category->CanHaveSubCategories()) return false;
    category->LoadSubNodes();
    const SCollectionCategory::NodeList* below = category->GetSubCategories();
    return below != nullptr && !below->empty();
}

void SCategoryListBox::AddNodeRow(TableIndexT parentRow, SCollectionNode* node, Boolean collapsable,
                                  SInt32& ioWidth) {
    // The cell data is the pointer itself, hence its address and size; FindRowOf searches with the
    // same form. Parent row 0 adds at the top level.
    const TableIndexT row = AddLastChildRow(parentRow, &node, sizeof node, collapsable, false);
    if (row == 0) return;
    // Leaves 4 pixels of room: at width 100 a cell of 120 raises it to 124, while one of 90
    // changes nothing.
    ioWidth = std::max<SInt32>(ioWidth, MeasureCellWidth({row, 1}) + 4);
}

// Adds the children of a wide-open row at most once: a row that already has descendants is left
// alone, so repeated calls make no duplicates. The result is false for such a row and for a node
// that is no category, and true for a category just loaded, even if it turned out to be empty.
Boolean SCategoryListBox::LoadRows(TableIndexT wideOpenRow, Boolean refresh) {
    if (CountAllDescendents(wideOpenRow) != 0) return false;
    auto* category = dynamic_cast<SCollectionCategory*>(GetCellItem({wideOpenRow, 1}));
    if (category == nullptr) return false;
    category->LoadSubNodes();
    SInt32 width = GetColWidth(1);
    if (const SCollectionCategory::NodeList* categories = category->GetSubCategories())
        for (SCollectionNode* node : *categories)
            AddNodeRow(wideOpenRow, node, IsCollapsableNode(node), width);
    if (mResources)
        if (const SCollectionCategory::NodeList* resources = category->GetSubResources())
            for (SCollectionNode* node : *resources)
                AddNodeRow(wideOpenRow, node, false, width);
    // New rows can shift everything beneath them, so the cells from this row to the table's end
    // are drawn again. A row hidden under a collapsed parent has exposed index 0 and needs no
    // drawing.
    if (refresh)
        if (const TableIndexT shown = GetExposedIndex(wideOpenRow)) {
            TableIndexT rows = 0, cols = 0;
            GetTableSize(rows, cols);
            for (TableIndexT row = shown; row <= rows; ++row)
                RefreshCell({row, 1});
        }
    SetColWidth(width, 1, 1);
    return true;
}

void SCategoryListBox::ExpandRow(TableIndexT wideOpenRow) {
    // The children must exist before the base class opens the row. The result is ignored because a
    // row loaded earlier still has to open.
    LoadRows(wideOpenRow, true);
    SAppearanceTable::ExpandRow(wideOpenRow);
}

void SCategoryListBox::DeepExpandRow(TableIndexT wideOpenRow) {
    LoadRows(wideOpenRow, true);
    // Descendants are the rows that follow with a deeper level. With levels 1, 2, 3, 2, 1 and a
    // start at the first row, the walk visits rows 2 to 4 and stops at row 5.
    const UInt32 level = GetNestingLevel(wideOpenRow);
    TableIndexT rows = 0, cols = 0;
    GetWideOpenTableSize(rows, cols);
    // The rows loaded here follow the row being walked, so the walk reaches them too.
    for (TableIndexT row = wideOpenRow + 1; row <= rows && GetNestingLevel(row) > level; ++row) {
        LoadRows(row, true);
        // Each load can add rows; with the old count the walk would stop too early.
        GetWideOpenTableSize(rows, cols);
    }
    SAppearanceTable::DeepExpandRow(wideOpenRow);
}

SCollectionNode* SCategoryListBox::GetCellItem(const STableCell& wideOpenCell) const {
    const auto* storage = dynamic_cast<const SCollectionTableStorage*>(GetTableStorage());
    return storage != nullptr ? storage->GetNode(wideOpenCell) : nullptr;
}

SCollectionNode* SCategoryListBox::GetSelectedItem() const {
    STableCell cell;
    if (!GetSelectedCell(cell)) return nullptr;
    // The selection is given in exposed rows, while GetCellItem expects a wide-open one.
    return GetCellItem({GetWideOpenIndex(cell.row), cell.col});
}

// Gives the wide-open row, or 0 for null and for a node whose row has not been loaded yet.
TableIndexT SCategoryListBox::FindRowOf(const SCollectionNode* node) const {
    STableCell cell;
    return node != nullptr && FindCellData(cell, &node, sizeof node) ? cell.row : 0;
}

// Makes sure a node has a row and that its children are loaded. It climbs the super nodes until
// one has a row or is the shown category, then loads on the way back. For C in B in A with only
// A's row present, loading A makes B's row, loading B makes C's, and then C's own children are
// loaded. Reaching null means the node lies outside the shown category.
Boolean SCategoryListBox::LoadItem(SCollectionNode* node, Boolean refresh) {
    if (node == nullptr) return false;
    // The shown category has no row of its own; its children are the top-level rows.
    if (node == mCategory) return true;
    TableIndexT row = FindRowOf(node);
    if (row == 0) {
        if (!LoadItem(node->GetSuperNode(), refresh)) return false;
        row = FindRowOf(node);
        // The parent is loaded but lists no such row, as for a resource while mResources is off.
        if (row == 0) return false;
    }
    LoadRows(row, refresh);
    return true;
}

Boolean SCategoryListBox::SelectItem(SCollectionCategory::NodeList::const_iterator item) {
    if (mCategory == nullptr) return false;
    const SCollectionCategory::NodeList* resources = mCategory->GetSubResources();
    const SCollectionCategory::NodeList* categories = mCategory->GetSubCategories();
    if ((resources != nullptr && item == resources->end()) ||
        (categories != nullptr && item == categories->end()))
        return false;
    SCollectionNode* node = *item;
    if (node == nullptr) return false;
    // Loading the parent creates the node's row. The result is not needed, since FindRowOf settles
    // whether the row exists.
    LoadItem(node->GetSuperNode(), true);
    const TableIndexT row = FindRowOf(node);
    if (row == 0) return false;
    // Must come before GetExposedIndex, which gives 0 for a row still hidden under a collapsed
    // parent.
    RevealRow(row);
    const STableCell cell{GetExposedIndex(row), 1};
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
    return true;
}

// Deletes the node of an exposed cell and moves ioCell to the cell to select next. False can mean
// that nothing was deleted, but also that the deletion left no cell to move to.
Boolean SCategoryListBox::DeleteOneCell(STableCell& ioCell) {
    if (mCategory == nullptr || !IsValidCell(ioCell)) return false;
    const TableIndexT wideOpenRow = GetWideOpenIndex(ioCell.row);
    // Fetched before the row is removed, since afterwards the same number may name another row.
    SCollectionNode* node = GetCellItem({wideOpenRow, ioCell.col});
    RemoveRows(1, wideOpenRow, true);
    // The catalogue decides what deleting a node means.
    delete node;
    // Normally the next row has moved up into this place. After deleting the last of 5 rows, row 5
    // is no longer valid and ioCell steps back to row 4.
    if (!IsValidCell(ioCell)) {
        if (ioCell.row <= 1) return false;
        --ioCell.row;
        if (!IsValidCell(ioCell)) return false;
    }
    ScrollCellIntoFrame(ioCell);
    return true;
}

Boolean SCategoryListBox::DeleteSelectedItem() {
    STableCell cell;
    if (!GetSelectedCell(cell) || !IsValidCell(cell)) return false;
    if (!DeleteOneCell(cell)) return false;
    SelectCell(cell);
    return true;
}

void SCategoryListBox::SaveExpansionState(unsigned long key) {
    TableIndexT rows = 0, cols = 0;
    GetWideOpenTableSize(rows, cols);
    // Walks the wide-open rows, so the expansion of rows under collapsed parents is recorded too.
    for (TableIndexT row = 1; row <= rows; ++row)
        for (TableIndexT col = 1; col <= cols; ++col) {
            SCollectionNode* node = GetCellItem({row, col});
            if (node == nullptr) continue;
            const TableIndexT shown = GetExposedIndex(row);
            // A hidden row has no exposed cell to ask about and is recorded as not selected.
            const bool selected = shown != 0 && CellIsSelected({shown, col});
            node->SetProperty(key, new SCollectionTableCellState(selected, IsExpanded(row)));
        }
}

// Applies the states stored under the key to the exposed rows only: a node whose parent stays
// collapsed keeps its stored state unapplied.
void SCategoryListBox::RestoreExpansionState(unsigned long key) {
    TableIndexT rows = 0, cols = 0;
    GetTableSize(rows, cols);
    // Rows opened on the way show below their row and are visited in turn.
    for (TableIndexT row = 1; row <= rows; ++row) {
        for (TableIndexT col = 1; col <= cols; ++col) {
            const TableIndexT wideOpenRow = GetWideOpenIndex(row);
            SCollectionNode* node = GetCellItem({wideOpenRow, col});
            if (node == nullptr) continue;
            // The local holder stays in scope for as long as the plain pointer `state` is used.
            HORef<SCollectionNodeProperty> property = node->GetProperty(key);
            const auto* state = dynamic_cast<const SCollectionTableCellState*>(
                static_cast<SCollectionNodeProperty*>(property));
            if (state == nullptr) continue;
            if (state->IsSelected()) {
                SelectCell({row, col});
                ScrollCellIntoFrame({row, col});
            }
            if (state->IsExpanded()) {
                // The children are made first, without a redraw of their own; the base method is
                // then called directly, as the override would only try to load them again.
                LoadRows(wideOpenRow, false);
                SAppearanceTable::ExpandRow(wideOpenRow);
            }
        }
        GetTableSize(rows, cols);
    }
}

void SCategoryListBox::MeasureCell(const STableCell& wideOpenCell, SDimension16& outSize) const {
    // Zeroed so that a cell without a node is measured as an empty name.
    unsigned char name[256] = {};
    if (SCollectionNode* node = GetCellItem(wideOpenCell)) node->GetDescriptor(name);
    MeasureText(wideOpenCell.row, name + 1, name[0], outSize);
}

void SCategoryListBox::DrawCellContent(const STableCell& cell, const Rect& localRect, SInt16) {
    const TableIndexT wideOpenRow = GetWideOpenIndex(cell.row);
    DrawDropFlag(cell, wideOpenRow);
    SCollectionNode* node = GetCellItem({wideOpenRow, cell.col});
    if (node == nullptr) return;
    // Worked out in 32 bits and limited to 0x7FFF below, because Rect holds 16-bit coordinates.
    // With a left edge of 0, 10 per level, a base of 20, level 2 and a row height of 18, the icon
    // spans 40 to 58 and the name starts at 62.
    const SInt32 left =
        localRect.left + mIndentPerLevel * SInt32(GetNestingLevel(wideOpenRow)) + mIndentBase;
    const Rect square{localRect.top, SInt16(std::min<SInt32>(left, 0x7FFF)), localRect.bottom,
                      SInt16(std::min<SInt32>(left + mRowHeight, 0x7FFF))};
    // A node whose icon cannot be had or drawn still shows its name.
    try {
        HORef<MIconSuite> icon = node->GetIcon();
        if (icon != nullptr) icon->Draw(square, kAlignAbsoluteCenter, kTransformNone);
    } catch (...) {
    }
    unsigned char name[256];
    node->GetDescriptor(name);
    MoveTo(SInt16(std::min<SInt32>(square.right + 4, 0x7FFF)), SInt16(localRect.bottom - 4));
    DrawString(name);
}
