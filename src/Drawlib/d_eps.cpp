/*
 * Writes the text around an EPS drawing: InitEPS sends the header, colour comments, definitions
 * and transform in that order, and FinisEPS sends the ending and empties the buffer. The bounding
 * box and the transform each turn pixels into points at 72 per inch and turn the y axis over, so a
 * change to one needs the same change in the other.
 */
#include "Drawlib/d_eps.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_psprolog.h"
#include "Drawlib/d_pstext.h"

namespace {

constexpr SInt64 kPointsPerInch = 72;
constexpr double kComponentScale = 65535.0;

SInt64 FloorDiv(SInt64 a, SInt64 b) {
    const SInt64 q = a / b;
    // Division truncates toward zero, so an inexact negative quotient steps down by one: -7 / 2
    // gives -4.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

SInt64 CeilDiv(SInt64 a, SInt64 b) {
    return -FloorDiv(-a, b);
}

SInt16 FloorPoints(SInt64 pixels, SInt16 resolution) {
    return SaturateSigned(FloorDiv(pixels * kPointsPerInch, resolution));
}

SInt16 CeilPoints(SInt64 pixels, SInt16 resolution) {
    return SaturateSigned(CeilDiv(pixels * kPointsPerInch, resolution));
}

} // namespace

EPSBoundingBox EPSBoundingBoxOf(const Rect& frame, SInt16 resolution) {
    // The page's y of a pixel row is the frame's height less the row.
    const SInt64 height = SInt64(frame.bottom) - frame.top;
    // At 300 pixels per inch a left edge of 10 is 2.4 points and becomes 2, and a right edge of
    // 501 is 120.24 and becomes 121.
    return {FloorPoints(frame.left, resolution), FloorPoints(height - frame.bottom, resolution),
            CeilPoints(frame.right, resolution), CeilPoints(height - frame.top, resolution)};
}

void InitEPS(void* block) {
    const PostScriptFlags& flags = PS_FlagsOf(block);
    sendEPS = flags.sendProc;
    PS_StartOutput(flags);
    if (!OpenPostScriptBuffer()) return;
    const Rect& f = flags.frame;
    const SInt16 resolution = PS_ResolutionOf(flags);
    const EPSBoundingBox box = EPSBoundingBoxOf(f, resolution);
    SendEPSHeader(box.llx, box.lly, box.urx, box.ury);
    SpillCustomColorsEPSF();
    SendPSDefines();
    // The scale comes first, so the translation and the starting point are given in pixels.
    SendFormattedPostScript("72.0 %d.0 div dup scale 0 %d translate 1 -1 scale %d %d moveto\r",
                            resolution, int(f.bottom) - f.top, f.left, f.top);
    SendPSBeginDraw();
}

void FinisEPS() {
    SendPSFinis();
    SendPSBuffer();
    ClosePostScriptBuffer();
    // Cleared last, so that the procedure is still set while the closing text goes out.
    sendEPS = nullptr;
}

void SpillCustomColorsEPSF() {
    if (!thePSOutput.useColorCommands) return;
    SendPostScript("%%DocumentCustomColors: (Color 0)\r");
    for (int i = 1; i < VEX_COLOR_COUNT; ++i)
        SendFormattedPostScript("%%%%+ (Color %d)\r", i);
    const RGBColor* palette = theMainDevice.palette;
    for (int i = 0; i < VEX_COLOR_COUNT; ++i) {
        const RGBColor c = palette != nullptr ? palette[i] : RGBColor{0, 0, 0};
        // Only the format string needs doubled percent signs; the prefix handed over for %s is not
        // scanned again.
        SendFormattedPostScript("%s%f %f %f (Color %d)\r", i == 0 ? "%%RGBCustomColor: " : "%%+ ",
                                c.red / kComponentScale, c.green / kComponentScale,
                                c.blue / kComponentScale, i);
    }
}
