/*
 * Writes path and colour text while thePSOutput mirrors the printer's current point, so that
 * absolute coordinates can go out as differences. PS_StartOutput has to set the origin first;
 * after that each move, line or contour updates the mirror. Code that sends a fill or stroke must
 * itself put the current point back to the origin.
 */
#include "Drawlib/d_psoutput.h"

#include "Drawlib/d_pstext.h"

PostScriptOutput thePSOutput = {1, {0, 0, 0, 0}, {0, 0}, {0, 0}, {0, 0}};

namespace {

constexpr SInt16 kPictureResolution = 72;

// Differences in 32 bits: two 16-bit coordinates may lie further apart than 16 bits hold.
int DeltaX(SInt16 x) {
    return int(x) - thePSOutput.current.x;
}

int DeltaY(SInt16 y) {
    return int(y) - thePSOutput.current.y;
}

} // namespace

const PostScriptFlags& PS_FlagsOf(const void* block) {
    // Static, so the returned reference outlives the call.
    static const PostScriptFlags kNone = {};
    return block != nullptr ? *static_cast<const PostScriptFlags*>(block) : kNone;
}

SInt16 PS_ResolutionOf(const PostScriptFlags& flags) {
    return flags.resolution > 0 ? flags.resolution : kPictureResolution;
}

void PS_StartOutput(const PostScriptFlags& flags) {
    thePSOutput.useColorCommands = flags.monochrome == 0 ? 1 : 0;
    thePSOutput.pageFrame = flags.frame;
    thePSOutput.origin = {flags.frame.left, flags.frame.top};
    thePSOutput.current = thePSOutput.origin;
    thePSOutput.first = thePSOutput.origin;
}

void PS_SendMoveTo(SInt16 x, SInt16 y) {
    // From a current point of (10, 20), a move to (15, 18) writes "5 -2 M".
    SendFormattedPostScript("%d %d M\r", DeltaX(x), DeltaY(y));
    thePSOutput.current = {x, y};
}

void PS_SendLineTo(SInt16 x, SInt16 y) {
    const int dx = DeltaX(x), dy = DeltaY(y);
    if (dx != 0 || dy != 0) SendFormattedPostScript("%d %d L\r", dx, dy);
    thePSOutput.current = {x, y};
}

void PS_SendContours(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    // Index of the contour's first point in the shared arrays: counts of 4, 3, 0 start contours at
    // 0 and 4, and the zero ends the list.
    UInt32 i = 0;
    for (const UInt16* count = counts; *count != 0; ++count) {
        const APoint start = {xs[i], ys[i]};
        PS_SendMoveTo(start.x, start.y);
        for (UInt16 k = 1; k < *count; ++k)
            PS_SendLineTo(xs[i + k], ys[i + k]);
        i += *count;
        // Closing a path takes the printer back to the contour's start, so the next contour's move
        // is measured from there, not from the last point.
        thePSOutput.current = start;
        SendPostScript("C\r");
    }
}

void PS_SendColor(const RGBColor& color) {
    if (thePSOutput.useColorCommands) {
        PS_SendRGBColor(color);
        return;
    }
    // The plain mean of the components, still in 16 bits: 65535, 0, 0 gives 21845, which X turns
    // into one third.
    const unsigned long grey = (unsigned long)(color.red + color.green + color.blue) / 3;
    SendFormattedPostScript("%lu X r\r", grey);
}

void PS_SendRGBColor(const RGBColor& color) {
    SendFormattedPostScript("%u X %u X %u X R\r", unsigned(color.red), unsigned(color.green),
                            unsigned(color.blue));
}

void PS_SendStroke(SInt32 width) {
    SendFormattedPostScript("%ld S\r", long(width));
}

void PS_SendDiscardPath() {
    // N also clears the printer's current point, and a relative move needs one; W copies the
    // origin pair and m moves there.
    SendPostScript("N W m\r");
    thePSOutput.current = thePSOutput.origin;
}

void ResetPostScriptOutput() {
    thePSOutput = {1, {0, 0, 0, 0}, {0, 0}, {0, 0}, {0, 0}};
}
