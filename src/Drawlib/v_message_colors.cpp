/*
 * Compares and walks colour lists, reading a missing list as transparent throughout.
 * NewColorsDoLevel sets an old list against the open message's and returns the highest pass to
 * draw again, 0 for no change, or one of three special levels. Those lie above the level from
 * which the message drawing repeats the background.
 */
#include "Drawlib/v_message_colors.h"

#include "Drawlib/v_message_state.h"

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;
constexpr UInt16 kDataChanged = 0xFFFE;
constexpr UInt16 kRedrawAll = 0xFFFC;

UInt16 Within(UInt16 count) {
    return count < kMessageColorCount ? count : kMessageColorCount;
}

} // namespace

UInt32 MessageColor(const UInt32* colours, SInt32 i) {
    if (colours == nullptr || i < 0 || i >= kMessageColorCount) return 0;
    return colours[i];
}

UInt16 OutlineColorsOpaque(const UInt32* colours, SInt16 start, SInt16 step, SInt16 count) {
    for (SInt32 k = 0, i = start; k < count; ++k, i += step) {
        if (i < 0 || i >= kMessageColorCount) break;
        if (colours != nullptr && colours[i] != 0) return 0xFFFF;
    }
    return 0;
}

UInt16 NewColorsDoLevel(const UInt32* oldColours, SInt16 levelStart, SInt16 count, SInt16 groupSize,
                        SInt16 groupCounter, SInt16 opaqueStart, SInt16 opaqueStep,
                        SInt16 opaqueCount) {
    const UInt32* fresh = theTypemessage.colorTable;
    if (OutlineColorsOpaque(fresh, opaqueStart, opaqueStep, opaqueCount) !=
        OutlineColorsOpaque(oldColours, opaqueStart, opaqueStep, opaqueCount))
        return kEverythingNew;
    UInt16 level = levelStart == 0 ? kRedrawAll : 0;
    SInt16 passLevel = levelStart;
    SInt16 counter = groupCounter;
    // Goes from the last entry to the first, the level falling by one after each group. With
    // levelStart 3, count 8 and both group values 2, entries 7 and 6 stand for level 3, 5 and 4
    // for 2, 3 and 2 for 1; a change at 5 alone returns 2.
    for (SInt32 i = SInt32(Within(UInt16(count > 0 ? count : 0))) - 1; i >= 0; --i) {
        const UInt32 now = MessageColor(fresh, i);
        const UInt32 before = MessageColor(oldColours, i);
        // With levelStart 0 the result is already a full redraw, so these entries matter only when
        // transparent.
        if (levelStart == 0 && i > 1) {
            if (now == 0) return kDataChanged;
        } else if (now != before) {
            if (now == 0) return kDataChanged;
            if (i < 2) {
                // A frame that appears takes BackgroundBrushDiameter away from 0, so more than a
                // colour changes.
                if (i == 1 && before == 0) return kDataChanged;
                level = kRedrawAll;
            } else {
                if (UInt16(passLevel) > level) level = UInt16(passLevel);
                if (i == 3 && before == 0) level = kRedrawAll;
            }
        }
        if (--counter < 1) {
            if (passLevel > 1) --passLevel;
            counter = groupSize;
        }
    }
    return level;
}

bool ColorsIdentical(const UInt32* colours, UInt16 count) {
    if (colours == nullptr) return true;
    count = Within(count);
    for (UInt16 i = 1; i < count; ++i)
        if (colours[i] != colours[0]) return false;
    return true;
}

UInt16 ColorsLoop(const UInt32* colours, UInt16 count, ColorsLoopFunction function,
                  void* userData) {
    if (colours == nullptr) return 0;
    count = Within(count);
    for (UInt16 s = 0; s < count;) {
        UInt16 e = s;
        while (e + 1 < count && colours[e + 1] == colours[s])
            ++e;
        // Made anew for each run, so a callback that alters the pair changes neither the list nor
        // the next call.
        UInt32 run[2] = {colours[s], colours[s]};
        if (UInt16 result = function(s, e, run, userData)) return result;
        s = UInt16(e + 1);
    }
    return 0;
}
