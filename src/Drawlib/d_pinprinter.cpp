/*
 * Prints a colour either in one pass or as four overlaid passes. P_DrawColoring looks up the
 * colour's printer code and leaves the result in the port's pen and in theMainDevice's quadMode
 * and quadColors. Fills, lines and ovals go through InPasses, which reads that state, so the
 * colour must be set before the shape is drawn. Brush shapes go straight to Q_BrushPolylist and
 * Q_BrushLine.
 */
#include "Drawlib/d_pinprinter.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_pintables.h"
#include "Drawlib/d_rounded.h"
#include "Drawlib/d_screen.h"
#include "Drawlib/d_screen_region.h"
#include "Drawlib/d_shims.h"
#include "Platform/QuickDraw/QDDrawing.h"

namespace {

constexpr UInt16 kSolidPattern = 0;

SInt32 PinColor(UInt16 field) {
    return colorTable[field % kPinColorCount];
}

const Pattern& ColernPattern(UInt16 index) {
    return colernPatterns[index < kColernPatternCount ? index : kSolidPattern];
}

// The palette index the colour prints as.
UInt16 PrintedIndex(UInt32 color) {
    UInt16 index = UInt16(color & 0xFFFF);
    if (index >= kPrinterColernCount) index &= 0xFF;
    if (theMainDevice.printerMono && index >= kFirstMonoMatched)
        index = monoMatch[index - kFirstMonoMatched];
    return index;
}

// Draws the shape once with the pen as the colouring set it, or in the four passes.
template <typename Draw> SInt16 InPasses(Draw draw) {
    if (!theMainDevice.quadMode) return draw();
    PenState saved;
    GetPenState(&saved);
    // Or-ing leaves the paper untouched where a pattern bit is clear, so each pass adds to the
    // earlier ones instead of erasing them. PenState holds no colours: restoring it brings back
    // mode and pattern, but the last pass's foreground stays in the port.
    PenMode(srcOr);
    BackColor(whiteColor);
    SInt16 result = kDrawDone;
    for (int pass = 0; pass < kQuadPassCount; ++pass) {
        PenPat(&quadPatterns[pass]);
        ForeColor(SInt32(theMainDevice.quadColors[pass]));
        result = draw();
    }
    SetPenState(&saved);
    return result;
}

} // namespace

void P_InitPrintDevice(void* flags) {
    if (flags == nullptr) return;
    theMainDevice.printerMono = UInt8(static_cast<const PinPrinterDeviceFlags*>(flags)->monochrome);
}

void P_DrawColoring(UInt32 color) {
    DrawDevice& d = theMainDevice;
    d.drawingColor = color;
    const UInt16 code = printerColerns[PrintedIndex(color)];
    if (code & kQuadCodeBit) {
        const UInt16 fields[kQuadPassCount] = {UInt16((code >> 12) & 7), UInt16((code >> 8) & 15),
                                               UInt16((code >> 4) & 15), UInt16(code & 15)};
        for (int pass = 0; pass < kQuadPassCount; ++pass)
            d.quadColors[pass] = UInt32(PinColor(fields[pass]));
        d.quadMode = 1;
        // InPasses swaps in the quarter patterns while it draws and afterwards restores this solid
        // one.
        PenPat(&colernPatterns[kSolidPattern]);
        return;
    }
    // A code of 0x0341 without the quad bit means pattern 3, background field 4 and foreground
    // field 1.
    PenPat(&ColernPattern(code >> 8));
    BackColor(PinColor((code >> 4) & 15));
    ForeColor(PinColor(code & 15));
    d.quadMode = 0;
}

SInt16 P_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    RgnHandle rgn = NewRgn();
    if (rgn == nullptr) return kDrawFailed;
    SInt16 result = Polylist2Region(rgn, xs, ys, counts, 1);
    // The region is built once and painted in each pass; an empty one counts as done without
    // painting.
    if (result == kDrawDone && !EmptyRgn(rgn)) result = InPasses([&] { return SafePaintRgn(rgn); });
    DisposeRgn(rgn);
    return result;
}

SInt16 P_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                       const UInt16* counts) {
    return Q_BrushPolylist(width, height, xs, ys, counts);
}

SInt16 P_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    InPasses([&] {
        // The move belongs inside the pass, because drawing the line leaves the pen at its end and
        // the next pass must start from the first point again.
        ASM_MoveTo(x0, y0);
        ASM_LineTo(x1, y1);
        return kDrawDone;
    });
    return kDrawDone;
}

SInt16 P_BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    return Q_BrushLine(x0, y0, x1, y1);
}

SInt16 P_DrawError() {
    return kDrawDone;
}

void PaintQuadOval(const Rect* r) {
    if (r == nullptr) return;
    InPasses([&] {
        PaintOval(r);
        return kDrawDone;
    });
}

void RegisterPinPrinterDevice() {
    // Open and reset share one function, and P_DrawLine fills two neighbouring entries, so both
    // draw with the port's pen.
    RegisterDrawDevice(kPinPrinterDevice,
                       {P_InitPrintDevice, P_InitPrintDevice, nullptr, P_DrawColoring,
                        P_FillPolylist, P_BrushPolylist, P_DrawLine, P_DrawLine, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        P_DrawError});
    paintQuadOvalProc = PaintQuadOval;
}
