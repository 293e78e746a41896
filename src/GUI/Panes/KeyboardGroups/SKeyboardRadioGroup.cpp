/*
 * Turns Tab and arrow keys into a new current button of the group. HandleKeyPress picks the move;
 * RotateCurrent steps through the list of buttons, and MoveCurrent treats the same list as a grid.
 * Both find the current button's place from 1, with 0 for none, and only turn the new button on.
 */
#include "GUI/Panes/KeyboardGroups/SKeyboardRadioGroup.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/LStream.h"

#include <algorithm>

namespace {

enum : UInt8 {
    kTabChar = 9,
    kLeftArrowChar = 28,
    kRightArrowChar = 29,
    kUpArrowChar = 30,
    kDownArrowChar = 31,
};

// Tab with any of these is not the group's.
constexpr EventModifiers kNotTabModifiers = cmdKey | optionKey | controlKey;

// The place (from 1) of the current button among the buttons; 0 when none is on.
SInt32 CurrentIndex(const std::vector<LControl*>& radios, const LControl* current) {
    const auto found = std::find(radios.begin(), radios.end(), current);
    return current == nullptr || found == radios.end() ? 0 : SInt32(found - radios.begin()) + 1;
}

} // namespace

SKeyboardRadioGroup::SKeyboardRadioGroup(LStream* stream) : LRadioGroupView(stream) {
    *stream >> mColumns;
    // A layout is outside data: a count below 0 is taken as none.
    mColumns = std::max<SInt32>(mColumns, 0);
}

Boolean SKeyboardRadioGroup::HandleKeyPress(const EventRecord& keyEvent) {
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    // Shift is not among the excluded modifiers, as it selects the direction.
    if (ch == kTabChar && (keyEvent.modifiers & kNotTabModifiers) == 0) {
        RotateCurrent((keyEvent.modifiers & shiftKey) != 0);
        return true;
    }
    // Without columns the arrow keys fall through to the commander; with columns they count as
    // handled even if MoveCurrent finds no full row.
    if (mColumns != 0) {
        switch (ch) {
        case kLeftArrowChar:
            MoveCurrent(0, -1);
            return true;
        case kRightArrowChar:
            MoveCurrent(0, 1);
            return true;
        case kUpArrowChar:
            MoveCurrent(-1, 0);
            return true;
        case kDownArrowChar:
            MoveCurrent(1, 0);
            return true;
        default:
            break;
        }
    }
    return LCommander::HandleKeyPress(keyEvent);
}

// With 3 buttons, forward from the third gives 3 % 3 + 1 = 1, and backward from the first gives 3.
void SKeyboardRadioGroup::RotateCurrent(bool backward) {
    const std::vector<LControl*> radios = GetRadios();
    const SInt32 n = SInt32(radios.size());
    if (n <= 1) return;
    const SInt32 i = CurrentIndex(radios, GetCurrentRadio());
    SInt32 next;
    if (i == 0)
        next = backward ? n : 1;
    else
        next = backward ? (i == 1 ? n : i - 1) : i % n + 1;
    radios[size_t(next - 1)]->SetValue(1);
}

void SKeyboardRadioGroup::MoveCurrent(SInt32 rowDelta, SInt32 columnDelta) {
    const std::vector<LControl*> radios = GetRadios();
    const SInt32 c = mColumns;
    // Fewer buttons than columns leave no full row to move in.
    if (c <= 0) return;
    // The division drops an incomplete last row: 7 buttons in 3 columns make 2 rows.
    const SInt32 rows = SInt32(radios.size()) / c;
    if (rows == 0) return;
    const SInt32 i = CurrentIndex(radios, GetCurrentRadio());
    SInt32 row, column;
    if (i != 0) {
        // Adding the row or column count keeps the sum from going below 0 before the remainder is
        // taken. With 7 buttons in 3 columns, right from the sixth stays in its row: column (2 + 1
        // + 3) % 3 = 0, the fourth button.
        row = (rowDelta + rows + (i - 1) / c) % rows;
        column = ((i - 1) % c + columnDelta + c) % c;
    } else {
        row = rowDelta < 0 ? rows - 1 : 0;
        column = columnDelta < 0 ? c - 1 : 0;
    }
    radios[size_t(column + row * c)]->SetValue(1);
}
