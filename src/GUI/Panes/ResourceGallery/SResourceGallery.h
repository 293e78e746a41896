#pragma once
// A strip of picture buttons, one cell for each resource of a type in the open resource
// files, in the order of the resources' names. A cell holds its resource's id (0: an empty
// cell) and is drawn as a bevel button showing the picture of the same id, pressed while the
// cell is selected. At most one cell is selected; a change of the selection broadcasts the
// selection message (when it has one) with a pointer to the selected id (16-bit). The arrow
// keys, Home and End move the selection onto cells that hold a resource.
//
// From a layout: the table view's data, then the selection message (32-bit), the listed
// resource type, the picture type (four-character codes) and how many cells fit across the
// frame (16-bit). A layout that asks for fewer than one cell across is refused as damaged.

#include "Platform/Framework/Controls/LTableView.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LCommander.h"

class SResourceGallery : public LTableView, public LBroadcaster, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("Srsg");

    explicit SResourceGallery(LStream* stream);

    // Makes the cells again from the resource files.
    void LoadResources();
    // Inserts a cell for the resource of the id in name order; nothing when there is no such
    // resource.
    void AddResource(SInt16 id);
    // Removes the cell of the id; false when no cell holds it.
    Boolean RemoveResource(SInt16 id);
    // Selects the cell of the id, without scrolling to it; an id no cell holds changes nothing.
    void SetCurrentResource(SInt16 id);
    // The id of the selected cell, 0 when none is.
    SInt16 GetCurrentResource() const;
    // The id in the cell, 0 for no cell.
    SInt16 GetCellResource(const STableCell& cell) const;
    ResType GetResourceType() const { return mResourceType; }
    // The picture area of a cell: its size less the bevel on each side.
    void GetPictureDimensions(SDimension16& outSize) const;

    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    void SelectionChanged() override;

protected:
    void DrawCell(const STableCell& cell, const Rect& localRect) override;
    void HiliteCellActively(const STableCell& cell, Boolean hilite) override;
    void HiliteCellInactively(const STableCell& cell, Boolean hilite) override;
    void ActivateSelf() override;
    void DeactivateSelf() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ClickSelf(const SMouseDownEvent& mouseDown) override;

    // Draws one cell's button, showing the picture of the id (none for 0 or a missing one).
    virtual void DrawButton(const Rect& localRect, SInt16 id, Boolean pressed);
    // Moves the selection by the key (Home, End, an arrow) onto a cell holding a resource.
    virtual void DoNavigationKey(const EventRecord& keyEvent);

private:
    void DrawCellButton(const STableCell& cell, Boolean pressed);

    MessageT mSelectionMessage = msg_Nothing;
    ResType mResourceType = 0;
    ResType mPictureType = 0;
    SInt16 mColumns = 1;
};
