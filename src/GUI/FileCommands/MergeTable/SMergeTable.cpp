/*
 * Sets up two columns over the frame width and fills their cells from the merge information.
 */
#include "GUI/FileCommands/MergeTable/SMergeTable.h"

#include "GUI/FileCommands/SMergeInfo.h"

#include <algorithm>
#include <cstring>

SMergeTable::SMergeTable(LStream* stream) : SAppearanceTable(stream) {
    mHighlightedColumn = 1;
    TableIndexT rows = 0, cols = 0;
    GetTableSize(rows, cols);
    InsertCols(2, cols);
    // The columns need sizes of their own before they can be given different widths.
    if (!HasOwnSizes()) GiveOwnSizes();
    SDimension16 frame{};
    GetFrameSize(frame);
    const SInt32 first = frame.width / 3;
    SetColWidth(first, 1, 1);
    // Takes the remainder, so no pixel is lost in the division: a width of 200 gives 66 and 134.
    SetColWidth(frame.width - first, 2, 2);
}

void SMergeTable::GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const {
    // Fields are numbered with an SInt16, so a row above 32767 would turn negative in the cast
    // below.
    if (mMergeInfo == nullptr || (cell.col != 1 && cell.col != 2) || cell.row > 0x7FFF) {
        ioSize = 0;
        return;
    }
    const SInt16 field = SInt16(cell.row);
    const HORef<std::string>& text =
        cell.col == 1 ? mMergeInfo->FieldName(field) : mMergeInfo->CurrentField(field);
    const UInt32 size = text == nullptr ? 0 : UInt32(std::min<size_t>(text->size(), ioSize));
    if (outData != nullptr && size > 0) std::memcpy(outData, text->data(), size);
    // On entry ioSize is the buffer's capacity, on return the bytes copied: 12 bytes of text in a
    // buffer of 8 give 8.
    ioSize = outData != nullptr ? size : 0;
}
