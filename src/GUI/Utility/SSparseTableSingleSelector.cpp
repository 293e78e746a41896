/*
 * Puts each cell to the table before the base class selects it.
 */
#include "GUI/Utility/SSparseTableSingleSelector.h"

void SSparseTableSingleSelector::SelectCell(const STableCell& cell) {
    if (!cell.IsNullCell() && !mSparseView->IsSelectableCell(cell)) return;
    LTableSingleSelector::SelectCell(cell);
}
