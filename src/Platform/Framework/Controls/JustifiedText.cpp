/*
 * Breaks text into lines that fit a rectangle and draws them in the current port. Layout does the
 * measuring and returns byte ranges with pen positions, and DrawWithJustification draws those
 * ranges under a narrowed clip. Both depend on the port's font settings, which must be set before
 * either is called.
 */
#include "Platform/Framework/Controls/JustifiedText.h"

#include "Platform/Fonts/LineBreak.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Text/SystemDirection.h"

#include <algorithm>

namespace {

// The most bytes one measurement takes (QuickDraw's text calls count in 16 bits).
constexpr SInt32 kMostBytes = 0x7FFF;

SInt16 LineStart(const char* line, SInt32 visible, const Rect& rect, SInt16 justification) {
    if (justification != teFlushRight && justification != teCenter) return rect.left;
    const SInt32 width = TextWidth(line, 0, SInt16(visible));
    if (justification == teFlushRight) return SInt16(rect.right - width);
    return SInt16(rect.left + (SInt32(rect.right) - rect.left - width) / 2);
}

// Keeps the port's pen and clip for the length of a drawing.
class StPenAndClip {
public:
    // The region member is created before this body runs, so GetClip has a region to copy into.
    // Copying the class is barred because two objects would dispose of the same region.
    StPenAndClip() {
        GetPenState(&mPen);
        GetClip(mClip);
    }
    ~StPenAndClip() {
        SetClip(mClip);
        DisposeRgn(mClip);
        SetPenState(&mPen);
    }
    StPenAndClip(const StPenAndClip&) = delete;
    StPenAndClip& operator=(const StPenAndClip&) = delete;

private:
    PenState mPen;
    RgnHandle mClip = NewRgn();
};

} // namespace

namespace JustifiedText {

std::vector<Line> Layout(const char* text, SInt32 length, const Rect& rect, SInt16 justification) {
    std::vector<Line> lines;
    if (text == nullptr || length <= 0 || rect.right <= rect.left) return lines;
    if (justification == teFlushDefault)
        justification = GetSysDirection() == -1 ? SInt16(teFlushRight) : SInt16(teFlushLeft);
    FontInfo info;
    GetFontInfo(&info);
    const SInt32 lineHeight = std::max(info.ascent + info.descent + info.leading, 1);
    // The width as 16.16 fixed point: 100 pixels become 6553600.
    const Fixed widthLimit = Fixed((SInt32(rect.right) - rect.left) * 65536);
    SInt32 baseline = SInt32(rect.top) + info.ascent + info.leading;
    SInt32 offset = 0;
    // A baseline exactly on the bottom edge still counts, and the clip then cuts off its
    // descenders.
    while (offset < length && baseline <= rect.bottom) {
        Ptr start = const_cast<char*>(text + offset);
        const SInt32 run = std::min(length - offset, kMostBytes);
        SInt32 end = run;
        // The width is passed by address, so each line starts again from the full limit.
        Fixed width = widthLimit;
        StyledLineBreak(start, run, 0, run, 0, &width, &end);
        // At least one byte is taken per line, so the loop moves on even where nothing fits.
        const SInt32 lineLength = std::clamp(end, SInt32(1), run);
        const SInt32 visible = VisibleLength(start, lineLength);
        lines.push_back(
            {offset, visible, LineStart(start, visible, rect, justification), SInt16(baseline)});
        baseline += lineHeight;
        // Advances by the whole line, not its visible part, so the white space or return that
        // ended it does not open the next one.
        offset += lineLength;
    }
    return lines;
}

void DrawWithJustification(const char* text, SInt32 length, const Rect& rect,
                           SInt16 justification) {
    GrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr) return;
    const std::vector<Line> lines = Layout(text, length, rect, justification);
    if (lines.empty()) return;
    StPenAndClip saved;
    ControlText::ClipWithin(rect);
    for (const Line& line : lines) {
        // Blank lines took up their height in Layout and need no drawing.
        if (line.length == 0) continue;
        MoveTo(line.h, line.baseline);
        DrawText(text + line.offset, 0, SInt16(line.length));
    }
}

} // namespace JustifiedText
