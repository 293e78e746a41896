#pragma once
// A one-column list of the children of one catalogue category, its sub-categories or its
// resources, in the catalogue's own vector and order: row r shows element r - 1, drawn by
// name. A name too wide for its row is drawn condensed, and when still too wide shortened with
// an ellipsis at its end. Typed text (from a type-ahead attachment) selects the item whose name
// is the least at or after the text. The list holds a lock on its category while it shows it.
//
// From a layout: the text column's data; nothing of its own.

#include "GUI/Attachments/Mouse/STypeAheadTarget.h"
#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/Panes/TextColumn/STextColumn.h"
#include "Platform/Framework/LCommander.h"

class SLayoutListBox : public STextColumn, public LCommander, public STypeAheadTarget {
public:
    static constexpr ClassIDT class_ID = FourCC("layl");

    explicit SLayoutListBox(LStream* stream);

    // Lists the category's resources (with the flag) or sub-categories; null lists nothing.
    // Nothing changes when both are the ones shown already.
    void SetCategory(SCollectionCategory* category, bool resources);
    SCollectionCategory* GetCategory() const { return mCategory; }
    // The listed vector, null without a category.
    const SCollectionCategory::NodeList* GetItemList() const;
    // The node of the cell's row, or null.
    SCollectionNode* GetCellItem(const STableCell& cell) const;
    // The node of the first selected cell, or null.
    SCollectionNode* GetSelectedItem() const;
    // Selects the item's row alone and scrolls it into the frame; false for the list's end or
    // without a list.
    bool SelectItem(SCollectionCategory::NodeList::const_iterator item);
    // Deletes the node of the cell's row and the row. The cell becomes the row now at its place
    // (the last one when it was the last), scrolled into the frame: true, or false when no row
    // is left or the cell showed no item.
    bool DeleteOneCell(STableCell& ioCell);
    // Deletes the selected item and selects the row that took its place: true, or false when
    // nothing was deleted or no row is left.
    bool DeleteSelectedItem();

    // Tab goes to the list only while it is enabled.
    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void OnTypeAhead(const unsigned char* typed) override;

protected:
    // A click is the list's only once it became the target.
    void ClickSelf(const SMouseDownEvent& mouseDown) override;
    void DrawCellText(const STableCell& cell, const Rect& localRect, SInt16 justification) override;

private:
    SCollectionCategory* mCategory = nullptr;
    SCollectionNodeLock mCategoryLock;
    bool mResources = false;
};
