/*
 * Refills the rows from the registry when the record's parameter changes, then moves the selection
 * to its choice. mEffectCode records which list the rows belong to, so a new choice in the same
 * list leaves them alone.
 */
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"

#include "GUI/ObjectCommands/SEffectRegistry.h"

#include <string>

SEffectsListBox::SEffectsListBox(LStream* stream) : STextColumn(stream) {}

void SEffectsListBox::ListEffects(const CusEffect& record) {
    if (record.parameter != mEffectCode) {
        TableIndexT rows = 0, cols = 0;
        GetTableSize(rows, cols);
        if (rows > 0) RemoveRows(rows, 1);
        mEffectCode = record.parameter;
        const CusEffectCode code = mEffectCode < 0 ? kNoCusEffectCode : CusEffectCode(mEffectCode);
        const UInt16 count = SEffectRegistry::GetCustomEffectCodeCount(code);
        if (count > 0) InsertRows(count, 0);
        for (UInt16 n = 0; n < count; ++n) {
            Str255 name;
            SEffectRegistry::GetCustomEffectCodeName(name, code, n);
            // The name is a Pascal string, its length in name[0] and its text from name[1]. Rows
            // count from 1, so entry 0 goes to row 1.
            SetCellData(STableCell{TableIndexT(n + 1), 1},
                        std::string(reinterpret_cast<const char*>(name + 1), name[0]));
        }
        Refresh();
    }
    // Choice 2 is row 3. The old selection is cleared before the choice is tested, so a negative
    // or too large choice leaves no row selected.
    const STableCell cell{TableIndexT(record.choice + 1), 1};
    UnselectAllCells();
    if (record.choice < 0 || !IsValidCell(cell)) return;
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
}
