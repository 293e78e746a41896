#pragma once
// A one-column list of the sub models of one kind (the display type) of a container model
// object: one row per sub model, showing its name, fetched from the container through the
// object model each time (the owner adds and removes rows as sub models come and go). Rows are
// dragged to reorder them within the list or to copy them to another such list; while a drag
// is over the list an insertion mark shows where a drop goes. Dropped items go to the list's
// drop attachments first (SDropAttachment), then to the list itself.
//
// Rows travel as a list of tokens (object references of this process), so the list takes rows
// only from a drag that this process started from such a list, and only those rows whose
// objects the source list's container still holds: the references are looked up among its sub
// models, never used as they come. Any other item of the flavor is not acceptable.
//
// From a layout: the text column's records, then the display type (32-bit), which is also the
// drag flavor. The container is the streaming model object at creation.

#include "Platform/Framework/Controls/LTextColumn.h"
#include "Platform/Framework/LModelObject.h"

#include "GUI/Utility/SDropAttachment.h"

#include <vector>

class SModelObjectColumnView : public LTextColumn {
public:
    static constexpr ClassIDT class_ID = FourCC("MOcv");

    explicit SModelObjectColumnView(LStream* stream);
    ~SModelObjectColumnView() override;

    void SetContainer(LModelObject* container, Boolean refresh);
    LModelObject* GetContainer() const { return mContainer; }
    void SetDisplayType(DescType kind, Boolean refresh);
    DescType GetDisplayType() const { return mDisplayType; }
    FlavorType GetDragFlavor() const { return mFlavor; }

    // The sub model shown in the row, or null.
    virtual LModelObject* CellToModel(const STableCell& cell) const;
    // The row that shows the object; false when none does.
    virtual Boolean ModelToCell(const LModelObject* model, STableCell& outCell) const;
    // The row's rectangle inset by 4 pixels left and right; true when the row is visible.
    virtual Boolean GetLocalCellContentRect(const STableCell& cell, Rect& outRect) const;
    // Where a drop goes: the container and 'bgng', or a row's object and 'afte'.
    virtual void GetDropTarget(LModelObject*& outObject, DescType& outPosition) const;
    // The insertion row under the drag's mouse; false when there is none.
    virtual Boolean GetDragCell(DragReference drag, STableCell& outCell, Boolean& outBefore) const;
    // Draws (or, drawn again, erases) the insertion mark in XOR.
    virtual void DrawInsertionPoint(const STableCell& cell, Boolean before);

    Boolean ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& itemBounds) override;
    void EnterDropArea(DragReference drag, Boolean dragHasLeftSender) override;
    void InsideDropArea(DragReference drag) override;
    void LeaveDropArea(DragReference drag) override;

    // While one lives, the drag under way is this process's drag of rows from the view.
    class StOutgoingDrag {
    public:
        explicit StOutgoingDrag(SModelObjectColumnView* source);
        ~StOutgoingDrag();
        StOutgoingDrag(const StOutgoingDrag&) = delete;
        StOutgoingDrag& operator=(const StOutgoingDrag&) = delete;

    private:
        SModelObjectColumnView* mPrevious;
    };

    // The insertion mark's state (tests).
    Boolean InsertionShown() const { return mInsertionShown; }
    STableCell InsertionCell() const { return mInsertionCell; }
    Boolean InsertionBefore() const { return mInsertionBefore; }

protected:
    void HiliteCellActively(const STableCell& cell, Boolean hilite) override;
    void HiliteCellInactively(const STableCell& cell, Boolean hilite) override;
    void DrawCell(const STableCell& cell, const Rect& localRect) override;
    void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) override;

    virtual void ItemIsAcceptableSelf(SDropAttachment::DragData& data);
    virtual void ReceiveDragItemSelf(SDropAttachment::DragData& data);

private:
    // The objects an item of the view's flavor names, when it is rows of this process's drag
    // whose objects the source's container still holds; false for anything else.
    Boolean RowsOfItem(DragReference drag, ItemReference item,
                       std::vector<LModelObject*>& outRows) const;
    void DragSelectedRows(const SMouseDownEvent& mouseDown);

    LModelObject* mContainer = nullptr;
    DescType mDisplayType = 0;
    FlavorType mFlavor = 0;
    STableCell mInsertionCell;
    Boolean mInsertionBefore = false;
    Boolean mInsertionShown = false;
    // The drag whose item is being received.
    DragReference mDropDrag = nullptr;

    static inline SModelObjectColumnView* sDragSource = nullptr;
};
