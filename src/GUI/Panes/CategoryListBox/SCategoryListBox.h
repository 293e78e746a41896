#pragma once
// The catalogue as an outline: the sub-categories of one category (and, when the list shows
// resources, its graphics) as rows, each category row opening onto its own children, read from
// the catalogue only when the row is opened or an item below it is to be selected. Each row
// shows the node's icon and name indented by its nesting level; the single column is kept as
// wide as the widest row. The list holds a lock on the category it shows and, through its
// storage, on every node that has a row. The selection and the open rows can be kept on the
// nodes themselves under a property key and brought back later.
//
// From a layout, after the appearance table's data: one byte, non-zero when graphics are
// listed as leaf rows under their categories.

#include "GUI/FileCommands/AppearanceTable/SAppearanceTable.h"
#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"

class SCategoryListBox : public SAppearanceTable {
public:
    static constexpr ClassIDT class_ID = FourCC("chtb");

    explicit SCategoryListBox(LStream* stream);

    // Shows the category's sub-categories (and, with resources, its graphics) as the rows at
    // the top; nothing for a null category or the one shown already. A top-level category
    // named "Basic Shapes..." is left out.
    void SetCategory(SCollectionCategory* category);
    SCollectionCategory* GetCategory() const { return mCategory; }
    // Removes every row and lets the category go, so that it can be unloaded and shown anew.
    void ClearCategory();
    Boolean ShowsResources() const { return mResources; }

    // Selects the node the position of one of the current category's lists (or of a list
    // below it) points at, loading and opening the rows above it; false for an end or a node
    // without a row.
    Boolean SelectItem(SCollectionCategory::NodeList::const_iterator item);
    // The node of the first selected cell, or null.
    SCollectionNode* GetSelectedItem() const;
    // The node of a wide-open cell, or null.
    SCollectionNode* GetCellItem(const STableCell& wideOpenCell) const;
    // Makes sure the node has a row and its children rows are loaded; the current category
    // counts as loaded.
    Boolean LoadItem(SCollectionNode* node, Boolean refresh);
    // Loads the children rows of a wide-open row of a category that has none yet.
    Boolean LoadRows(TableIndexT wideOpenRow, Boolean refresh);

    // Removes the row of an exposed cell and deletes its node. The cell becomes the one now
    // in its place, or the one before it, which is scrolled into the frame: false when there
    // is neither.
    Boolean DeleteOneCell(STableCell& ioCell);
    // Deletes the node of the first selected row and selects the row that takes its place.
    Boolean DeleteSelectedItem();

    // Stores on every row's node, under the key, whether it is selected and open; restoring
    // selects and opens again the rows whose nodes say so.
    void SaveExpansionState(unsigned long key);
    void RestoreExpansionState(unsigned long key);

    void ExpandRow(TableIndexT wideOpenRow) override;
    void DeepExpandRow(TableIndexT wideOpenRow) override;
    void MeasureCell(const STableCell& wideOpenCell, SDimension16& outSize) const override;

protected:
    void DrawCellContent(const STableCell& cell, const Rect& localRect,
                         SInt16 justification) override;

private:
    void InitCategoryList();
    void ShowCategory(SCollectionCategory* category);
    // Whether the node's row can be opened.
    Boolean IsCollapsableNode(SCollectionNode* node) const;
    // Appends a row for the node under the parent row (0: at the top) and widens ioWidth to it.
    void AddNodeRow(TableIndexT parentRow, SCollectionNode* node, Boolean collapsable,
                    SInt32& ioWidth);
    TableIndexT FindRowOf(const SCollectionNode* node) const;

    Boolean mResources = false;
    SCollectionCategory* mCategory = nullptr;
    SCollectionNodeLock mCategoryLock;
};
