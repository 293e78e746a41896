/*
 * Breaks text into lines that fit a box and draws them through Quartz. Line breaks and widths are
 * measured with the current port's font, so the port and its font must be set before the call.
 * Positions are counted down from the port's top and flipped for Quartz as each line is drawn.
 * Failures are thrown as numbers inside and logged by the public call.
 */
#include "Toolbox/UTextDrawing.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Fonts/CGContextText.h"
#include "Platform/Fonts/LineBreak.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Text/SystemDirection.h"
#include "Platform/UtilityClasses/UQDGlobals.h"
#include "Toolbox/PortRectToCGRect.h"

#include <algorithm>

namespace {

constexpr int kNoContext = 662;
constexpr int kOtherFailure = 781;
// The largest signed 16-bit value, because LineStart narrows a line's length to SInt16.
constexpr SInt32 kMaxBreakRun = 32767;
constexpr UInt8 kReturn = 0x0D;

// The x of a line of the box, in QuickDraw's 16-bit arithmetic.
SInt16 LineStart(char* line, SInt32 length, const Rect& box, SInt16 justification) {
    if (justification == UTextDrawing::teFlushLeft || justification == UTextDrawing::teFlushDefault)
        return box.left;
    // Trailing white space is left out of the width, so it does not push a right-aligned or
    // centred line to the left.
    const SInt16 visible = SInt16(VisibleLength(line, length));
    const SInt16 width = TextWidth(line, 0, visible);
    if (justification == UTextDrawing::teFlushRight) return SInt16(box.right - width);
    const SInt16 boxWidth = SInt16(box.right - box.left);
    return SInt16(box.left + SInt16(boxWidth - width) / 2);
}

void DrawLines(char* text, SInt32 length, const Rect& box, SInt16 justification,
               CGContextRef context) {
    if (context == nullptr) throw kNoContext;
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
    // With ascent 12, descent 3, leading 1 and the box's top at 0, the line height is 16 and the
    // baselines fall at 13, 29 and 45; a box ending at 40 gets two lines.
    SInt16 baseline = SInt16(box.top + info.ascent + info.leading);
    const SInt16 boxWidth = SInt16(box.right - box.left);
    const Fixed widthLimit = Fixed(SInt32(boxWidth) * 65536);
    // A left-to-right system answers 0, the same value as the default, which is why LineStart
    // treats the default as flush left.
    justification = UTextDrawing::GetActualJustification(justification);
    Rect bounds;
    GetPortBounds(UQDGlobals::GetCurrentPort(), &bounds);
    const SInt16 portHeight = SInt16(bounds.bottom - bounds.top);

    CGContextSaveGState(context);
    CGContextSetRGBStrokeColor(context, 0, 0, 0, 1);
    CGContextSetRGBFillColor(context, 0, 0, 0, 1);
    CGContextSetTextDrawingMode(context, kCGTextFill);
    CGContextSelectFont(context, "Geneva", CGFloat(lineHeight - 3), kCGEncodingMacRoman);
    CGRect clip;
    PortRectToCGRect(box, clip, bounds);
    CGContextClipToRect(context, clip);
    while (length > 0 && baseline <= box.bottom) {
        const SInt32 run = std::min(length, kMaxBreakRun);
        SInt32 offset = run;
        Fixed width = widthLimit;
        StyledLineBreak(text, run, 0, run, 0, &width, &offset);
        // At least one byte is taken even when not a single character fits, or the loop would
        // never advance; the upper bound keeps the line within the text.
        const SInt32 lineLength = std::clamp(offset, SInt32(1), run);
        const SInt16 x = LineStart(text, lineLength, box, justification);
        // Quartz counts y upwards: in a port 300 high, baseline 13 becomes y 287.
        const SInt16 y = SInt16(portHeight - baseline);
        CGContextSetTextPosition(context, x, y);
        // The return is not drawn but still counts in lineLength, so it is consumed. A line
        // holding nothing else draws nothing and still moves the baseline down.
        const SInt32 drawn = UInt8(text[lineLength - 1]) == kReturn ? lineLength - 1 : lineLength;
        if (drawn > 0) CGContextShowText(context, text, size_t(drawn));
        baseline = SInt16(baseline + lineHeight);
        length -= lineLength;
        text += lineLength;
    }
    CGContextRestoreGState(context);
}

} // namespace

SInt16 UTextDrawing::GetActualJustification(SInt16 justification) {
    return justification != teFlushDefault ? justification : GetSysDirection();
}

void UTextDrawing::DrawCGTextWithJustification(char* text, SInt32 length, const Rect& box,
                                               SInt16 justification, CGContextRef context) {
    try {
        DrawLines(text, length, box, justification, context);
    } catch (int line) {
        CGContextRestoreGState(context);
        CReportError::ReportError(__FILE__, line);
    } catch (...) {
        CGContextRestoreGState(context);
        CReportError::ReportError(__FILE__, kOtherFailure, 0);
    }
}
