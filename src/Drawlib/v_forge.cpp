/*
 * Puts letter questions to the message's foundry function. They all pass through Forge, which
 * checks and mirrors the indexes; some callers hand its error on, others answer with a value
 * alone. Building a letter overwrites the workspace's shared path outline.
 */
#include "Drawlib/v_forge.h"

#include "Drawlib/d_polylist.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <initializer_list>

namespace {

// The result when a letter's polylist does not fit the workspace.
constexpr UInt16 kPolylistFull = 16;

bool InText(SInt16 i) {
    return i >= 0 && i < SInt32(theTypemessage.textLength);
}

} // namespace

UInt16 Forge(FoundryCommand command, void* answer, SInt16 i, SInt16 j) {
    if (!InText(i) || !InText(j)) return kForgeLetterOutsideText;
    // The range test comes first, so a mirrored index stays inside the text: with 5 letters, index
    // 1 becomes 5 - 1 - 1 = 3 and index 4 becomes 0.
    if (theTypemessage.modifiers & kModifierMirrored) {
        i = SInt16(theTypemessage.textLength - i - 1);
        j = SInt16(theTypemessage.textLength - j - 1);
    }
    return theTypemessage.messageFunction(command, answer, i, j, vectorXScale, vectorYScale);
}

SInt32 TestChar(FoundryCommand command, SInt16 i) {
    SInt32 answer = 0;
    if (Forge(command, &answer, i, i) != 0) return 0;
    return answer;
}

SInt32 CompareChars(SInt16 i, SInt16 j) {
    SInt32 answer = 0;
    Forge(kFoundryCompare, &answer, i, j);
    return answer;
}

UInt16 GetCharMetrics(FoundryCharMetrics* metrics, SInt16 i) {
    return Forge(kFoundryMetrics, metrics, i, i);
}

UInt16 OpenTheFont() {
    // The question is asked of letter 0, so an empty message gives 7 and leaves theGlobalMetrics
    // as it was.
    if (UInt16 err = Forge(kFoundryOpen, &theGlobalMetrics, 0, 0)) return err;
    for (UInt16* v :
         {&theGlobalMetrics.ascentLine, &theGlobalMetrics.xHeightLine, &theGlobalMetrics.baseLine,
          &theGlobalMetrics.descentLine, &theGlobalMetrics.spaceWidth})
        *v = UInt16(ModifiersHeightScale(*v) >> 8);
    return 0;
}

UInt16 BuildQuickCharPolylist(SInt16 i) {
    Outline& path = ThePathOutline();
    if (UInt16 err = Forge(kFoundryBuildPolylist, &path, i, i)) return err;
    if (UInt16 err = ModifyThePath(i)) return err;
    const UInt16 n = StoredVertices(path);
    // Scaling follows ModifyThePath; the other way round, the modifiers would bend an already
    // scaled path.
    if (vectorXScale != 0xFFFF) Scale16Uncoordinates(path.xs, n, vectorXScale);
    if (vectorYScale != 0xFFFF) Scale16Uncoordinates(path.ys, n, vectorYScale);
    return BuildThePolylistFullScale() < 0 ? kPolylistFull : 0;
}
