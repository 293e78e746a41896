/*
 * Turns arrow keys into selections in a table view. An arrow is reduced to a step and an edge
 * cell, and the modifiers then choose between walking to the edge, jumping to it and taking one
 * step. Whichever path is taken, the last cell reached is scrolled into view.
 */
#include "GUI/FileCommands/SwatchPictureKeys/STableNavKeyAttachment.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LTableView.h"

namespace {

enum : UInt8 {
    kLeftArrowChar = 28,
    kRightArrowChar = 29,
    kUpArrowChar = 30,
    kDownArrowChar = 31,
};

} // namespace

STableNavKeyAttachment::STableNavKeyAttachment(LTableView* table)
    : LAttachment(msg_KeyPress), mTable(table) {}

void STableNavKeyAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    // Reset at each call, since an earlier arrow may have left the flag false.
    SetExecuteHost(true);
    if (message != msg_KeyPress || ioParam == nullptr || mTable == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    const UInt8 key = UInt8(event.message & charCodeMask);
    if (key < kLeftArrowChar || key > kDownArrowChar) return;
    // Set before the selection is looked at, so an arrow is kept from the host even when there is
    // no cell to start from.
    SetExecuteHost(false);

    const STableCell start = mTable->GetFirstSelectedCell();
    if (!mTable->IsValidCell(start)) return;
    TableIndexT rows = 0, cols = 0;
    mTable->GetTableSize(rows, cols);

    // The step one cell that way, and the edge cell of the start's row or column that way.
    SInt32 dRow = 0, dCol = 0;
    // Rows and columns count from 1. With 5 columns, Right from row 2, column 3 gives the edge at
    // column 5, and Command with Shift selects columns 4 and 5.
    STableCell edge = start;
    switch (key) {
    case kLeftArrowChar:
        dCol = -1;
        edge.col = 1;
        break;
    case kRightArrowChar:
        dCol = 1;
        edge.col = cols;
        break;
    case kUpArrowChar:
        dRow = -1;
        edge.row = 1;
        break;
    default:
        dRow = 1;
        edge.row = rows;
        break;
    }
    const bool command = (event.modifiers & cmdKey) != 0;
    const bool shift = (event.modifiers & shiftKey) != 0;

    STableCell last = start;
    if (command && shift) {
        STableCell cell = start;
        // The start shares a row or column with the edge and each step goes towards it, so the
        // loop ends there; a start already at the edge selects nothing.
        while (cell != edge) {
            cell.row = TableIndexT(SInt32(cell.row) + dRow);
            cell.col = TableIndexT(SInt32(cell.col) + dCol);
            mTable->SelectCell(cell);
        }
        last = edge;
    } else if (command) {
        mTable->SelectCell(edge);
        last = edge;
    } else if (start != edge) {
        last = {TableIndexT(SInt32(start.row) + dRow), TableIndexT(SInt32(start.col) + dCol)};
        mTable->SelectCell(last);
    } else if (!shift) {
        mTable->SelectCell(start);
    }
    mTable->ScrollCellIntoFrame(last);
}
