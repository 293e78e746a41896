#pragma once
// Keyboard navigation of an outline: Home and End select its first and last cells, the up and
// down arrows the cell before or after the selection (the last or first one when nothing is
// selected), and Command with the right or left arrow opens or closes the selected row (with
// Option, its whole subtree). A cell brought into view keeps the horizontal scroll position.
// Every other key, and the left and right arrows without Command, go on to the host.
//
// Made in code for one table (not owned) and attached to the commander that gets its keys.

#include "Platform/Framework/Controls/TableCell.h"
#include "Platform/Framework/LAttachment.h"

class LHierarchyTable;

class SHierarchyKeyAttachment : public LAttachment {
public:
    explicit SHierarchyKeyAttachment(LHierarchyTable* table);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    // Selects the cell alone and scrolls it into the frame vertically.
    void MoveTo(const STableCell& cell);
    // Opens or closes the selected row when it can be opened.
    void OpenOrClose(const STableCell& selected, bool open, bool deep);

    LHierarchyTable* mTable;
};
