/*
 * Finds the run around an offset by classing its character as break or non-break and widening both
 * ways while the class stays the same.
 */
#include "Platform/Text/WordBreaks.h"

namespace {

bool IsBreak(UInt8 c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

void FindWordBreaks(Ptr textPtr, SInt16 textLength, SInt16 offset, Boolean leadingEdge,
                    BreakTablePtr, OffsetTable offsets, ScriptCode) {
    for (int i = 0; i < 3; ++i)
        offsets[i] = {0, 0};
    const SInt16 length = textPtr != nullptr && textLength > 0 ? textLength : SInt16(0);
    if (offset < 0) offset = 0;
    if (offset > length) offset = length;
    // The character whose word is wanted.
    const SInt16 at = leadingEdge ? offset : SInt16(offset - 1);
    if (at < 0 || at >= length) {
        offsets[0] = {offset, offset};
        return;
    }
    const auto* text = reinterpret_cast<const UInt8*>(textPtr);
    const bool breakRun = IsBreak(text[at]);
    SInt16 first = at;
    while (first > 0 && IsBreak(text[first - 1]) == breakRun)
        --first;
    SInt16 last = SInt16(at + 1);
    while (last < length && IsBreak(text[last]) == breakRun)
        ++last;
    offsets[0] = {first, last};
}
