/*
 * Answers the message engine's foundry commands for a one-letter font whose only glyph is the
 * current symbol. All answers come from the symbol globals, so these must be set before the engine
 * calls SymbolMessageFunction. Metrics and outline apply the same aspect rule, the longer side
 * filling the extent and the other shrinking in proportion, and must be changed together.
 */
#include "Drawlib/v_symbol_foundry.h"

#include "Drawlib/d_debugger.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_vertex.h"

const void* symbolGraphicData = nullptr;
UInt32 symbolGraphicSize = 0;
// Assigned only when a graphic is prepared for drawing. A plain shape leaves the earlier value in
// place, which BuildLetter does not call because symbolGraphicData is null.
StudioFunction symbolStudioFunction = nullptr;
UInt16 symbolAspectX = 0, symbolAspectY = 0;
UInt16 symbolIsSpecialFill = 0;

namespace {

// The letter fills the font's height between these lines, less a small margin.
constexpr UInt16 kLetterTop = 0x0008, kLetterExtent = 0xFFF8;

bool Wide() {
    return symbolAspectY < symbolAspectX;
}
bool Tall() {
    return symbolAspectX < symbolAspectY;
}

UInt16 OpenFont(FoundryFontMetrics* metrics) {
    *metrics = {kLetterTop, kLetterTop, kLetterExtent, kLetterExtent, 0, 1, 0};
    // The same value as the bottom in LetterMetrics, so a wide letter stands on its baseline;
    // square and tall letters keep the full extent.
    if (Wide()) metrics->baseLine = ScaleUnsigned(kLetterExtent, symbolAspectY, symbolAspectX);
    return 0;
}

UInt16 LetterMetrics(FoundryCharMetrics* metrics) {
    metrics->top = kLetterTop;
    if (Wide()) {
        // For an aspect of 200 by 100 the width is 0xFFF8 and the bottom half of that, 0x7FFC.
        metrics->width = kLetterExtent;
        metrics->bottom = ScaleUnsigned(kLetterExtent, symbolAspectY, symbolAspectX);
    } else {
        metrics->bottom = kLetterExtent;
        metrics->width = ScaleUnsigned(kLetterExtent, symbolAspectX, symbolAspectY);
    }
    return 0;
}

// Writes a full 32 bits, so the answer of a yes-or-no command must point to a UInt32.
UInt16 Truth(void* answer, UInt32 value) {
    *static_cast<UInt32*>(answer) = value;
    return 0;
}

// The graphic's paths, all items in the one outline, or the unit rectangle; then squeezed
// across its narrower side to the symbol's aspect.
UInt16 BuildLetter(Outline* outline) {
    if (symbolGraphicData != nullptr) {
        BuildPathStart(outline);
        if (UInt16 err = symbolStudioFunction(nullptr, nullptr, outline, symbolGraphicData,
                                              symbolGraphicSize, 0, 0))
            return err;
        ++outline->orientation;
    } else {
        BuildRectanglePath(outline);
    }
    // Counted after the path is built, so the squeeze covers all its vertices. Dividing by the
    // longer side keeps the 16-bit factor below one: 100 by 200 gives 0x8000 for xs. A square
    // needs no scaling.
    const UInt16 n = StoredVertices(*outline);
    if (Tall())
        Scale16Uncoordinates(outline->xs, n,
                             DivideUnsigned(UInt32(symbolAspectX) << 16, symbolAspectY));
    else if (Wide())
        Scale16Uncoordinates(outline->ys, n,
                             DivideUnsigned(UInt32(symbolAspectY) << 16, symbolAspectX));
    return 0;
}

} // namespace

UInt16 SymbolMessageFunction(FoundryCommand command, void* answer, SInt16, SInt16, UInt16, UInt16) {
    switch (command) {
    case kFoundryOpen:
        return OpenFont(static_cast<FoundryFontMetrics*>(answer));
    case kFoundryClose:
        return 0;
    case kFoundryMetrics:
        return LetterMetrics(static_cast<FoundryCharMetrics*>(answer));
    case kFoundryVisible:
        return Truth(answer, ~UInt32(symbolIsSpecialFill));
    case kFoundryIsSpace:
    case kFoundryIsReturn:
        // A special fill passes its letter off as both a space and a return.
        return Truth(answer, symbolIsSpecialFill);
    case kFoundryBuildPath:
    case kFoundryBuildPolylist:
        return BuildLetter(static_cast<Outline*>(answer));
    default:
        TypesetDebuggerBreak(UInt16(command));
        return kFoundryNotServed;
    }
}

void ResetSymbolFoundry() {
    symbolGraphicData = nullptr;
    symbolGraphicSize = 0;
    symbolStudioFunction = nullptr;
    symbolAspectX = symbolAspectY = 0;
    symbolIsSpecialFill = 0;
}
