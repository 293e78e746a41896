#pragma once
// Moves a table view's selection with the arrow keys of the key presses its host is given
// (msg_KeyPress with the event), from the first selected cell:
// - an arrow selects the next cell that way, or the start cell again at the table's edge;
// - with Shift the same, but nothing is selected at the edge;
// - with Command the first or last cell of the start cell's row or column that way;
// - with Command and Shift every cell from the next one to that edge cell, both included.
// The last cell reached is scrolled into the frame. Without a selection an arrow does nothing.
// The host never sees an arrow; every other key is left to it.

#include "Platform/Framework/LAttachment.h"

class LTableView;

class STableNavKeyAttachment : public LAttachment {
public:
    // The table is not owned and must outlive the attachment.
    explicit STableNavKeyAttachment(LTableView* table);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LTableView* mTable;
};
