#pragma once
// A grid of thumbnails of one catalogue category's graphics or layouts, each with its caption
// below, of which at most one is selected. The table tells listeners when the selection
// changes (its selection message, when not 0, with the table). Thumbnails and captions are
// properties the table gives each item and builds only while a cell draws. The table holds a
// lock on the category it shows and, through its storage, on each item it shows.
//
// From a layout, after the table view's data: the size code (16-bit; 66 for large thumbnails,
// anything else small), the captions' text traits (16-bit) and the selection message (32-bit).

#include "GUI/GraphicsTable/SCollectionCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/GraphicsTable/SThumbnailProperty.h"

#include "Platform/Framework/Controls/LTableView.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LCommander.h"

#include <vector>

class SPreviewTable : public LTableView, public LBroadcaster, public LCommander {
public:
    using SizeCode = UInt32;
    static constexpr SizeCode kLarge = 66; // 'B'
    static constexpr SizeCode kSmall = 83; // 'S'
    static constexpr unsigned long kCaptionKey = FourCC("lthc");
    static constexpr SInt16 kCaptionHeight = 24;

    explicit SPreviewTable(LStream* stream);
    ~SPreviewTable() override;

    // A caption property holding the node's name.
    virtual void AddCaption(SCollectionNode** node);
    // A thumbnail property of the code for the item the position stands on.
    virtual void AddThumbnail(std::vector<SCollectionNode*>::const_iterator item,
                              SThumbnailProperty::ThumbCode code) = 0;
    // Large or small thumbnails: the columns and cell sizes follow, the selected item stays
    // selected and in view.
    virtual void SetSizeCode(SizeCode code);
    virtual SCollectionCategory* GetCategory() const { return mCategory; }
    // Shows the category's graphics (null: none); nothing for the one shown already.
    virtual void SetCategory(SCollectionCategory* category);

    void ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) override;
    void SelectionChanged() override;
    Boolean ObeyCommand(CommandT command, void* ioParam) override;

    // The category's graphics; null without a category or before it loaded.
    const SCollectionCategory::NodeList* GetItemList() const;
    SCollectionNode* GetCellItem(const STableCell& cell) const;
    SCollectionNode* GetSelectedItem() const;
    // Selects the item's cell and scrolls it into view; false for the end or an item without
    // a cell.
    bool SelectItem(std::vector<SCollectionNode*>::const_iterator item);
    // Fills the rows with the items, row by row from cell (1,1).
    void AdaptToData();
    SizeCode GetSizeCode() const { return mSizeCode; }
    SInt16 GetThumbnailSize() const { return mThumbSize; }

protected:
    void ClickSelf(const SMouseDownEvent& mouseDown) override;
    // Only a cell that holds an item is selected by a click.
    void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void DrawCell(const STableCell& cell, const Rect& localRect) override;
    void HiliteCellActively(const STableCell& cell, Boolean hilite) override;

    // Columns that fit the frame's width (at least one).
    TableIndexT FittingColumns() const;
    // The cell's rectangle less the margins, inset by 2.
    Rect ContentRect(const Rect& cellRect) const;

    SInt16 mThumbSize;
    SInt16 mTopMargin = 0;
    SInt16 mBottomMargin = 0;
    SizeCode mSizeCode;
    SInt16 mTextTraits = 0;
    SInt16 mCaptionHeight = kCaptionHeight;
    SInt32 mSelectionMessage = 0;
    SCollectionNodeLock mCategoryLock;
    SCollectionCategory* mCategory = nullptr;

private:
    void SetGeometry();
    // Selects the cell of the index (when it still is one) and scrolls it into view.
    void ReselectIndex(TableIndexT index);
    void DrawThumbnail(SCollectionNode* node, const Rect& pictureRect);
    void DrawCaption(SCollectionNode* node, const Rect& captionRect);
};
