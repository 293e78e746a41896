/*
 * Draws single lines of control text in the current port and leaves the port as it was. DrawLine
 * saves the port's state in a StTextDrawingState, applies the text traits, narrows the clip and
 * then measures and places the text; the saved state comes back when the function returns.
 */
#include "Platform/Framework/Controls/ControlText.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/QuickDraw/QDText.h"

namespace {

// Keeps the port's text settings, colours, pen and clip for the length of a drawing.
class StTextDrawingState {
public:
    // Reads from the current port, and the destructor writes to the current port, so the same port
    // must be current at both ends.
    StTextDrawingState() {
        GetPort(&mPort);
        mFont = GetPortTextFont(mPort);
        mFace = GetPortTextFace(mPort);
        mSize = GetPortTextSize(mPort);
        mMode = GetPortTextMode(mPort);
        GetForeColor(&mFore);
        GetPenState(&mPen);
        GetClip(mClip);
    }
    ~StTextDrawingState() {
        SetClip(mClip);
        DisposeRgn(mClip);
        SetPenState(&mPen);
        RGBForeColor(&mFore);
        TextFont(mFont);
        TextFace(mFace);
        TextSize(mSize);
        TextMode(mMode);
    }
    StTextDrawingState(const StTextDrawingState&) = delete;
    StTextDrawingState& operator=(const StTextDrawingState&) = delete;

private:
    GrafPtr mPort = nullptr;
    SInt16 mFont, mSize, mMode;
    Style mFace;
    RGBColor mFore;
    PenState mPen;
    // Made before the constructor's body runs, because GetClip copies into an existing region.
    RgnHandle mClip = NewRgn();
};

} // namespace

namespace ControlText {

// The first byte holds the length. The view points into the caller's string, which must outlive
// it.
std::string_view Of(ConstStr255Param text) {
    return text == nullptr ? std::string_view()
                           : std::string_view(reinterpret_cast<const char*>(text + 1), text[0]);
}

void ClipWithin(const Rect& rect) {
    RgnHandle clip = NewRgn();
    RgnHandle box = NewRgn();
    GetClip(clip);
    RectRgn(box, &rect);
    // Intersecting with the old clip means the drawing area can shrink but never grow.
    SectRgn(clip, box, clip);
    SetClip(clip);
    DisposeRgn(box);
    DisposeRgn(clip);
}

SInt16 Justification(SInt16 textTraitsID) {
    return UTextTraits::LoadTextTraits(textTraitsID).justification;
}

void DrawLine(std::string_view text, const Rect& rect, SInt16 textTraitsID, SInt16 justification,
              bool enabled) {
    GrafPtr port = nullptr;
    GetPort(&port);
    // Checked before the state is saved, since saving reads from the port.
    if (port == nullptr || text.empty()) return;
    StTextDrawingState saved;
    UTextTraits::SetPortTextTraits(textTraitsID);
    if (!enabled) {
        RGBColor grey{0x8000, 0x8000, 0x8000};
        RGBForeColor(&grey);
    }
    ClipWithin(rect);

    // One line takes at most 255 bytes; the rest of a longer text is not drawn.
    const SInt16 count = SInt16(std::min<size_t>(text.size(), 255));
    const SInt16 width = TextWidth(text.data(), 0, count);
    FontInfo info;
    GetFontInfo(&info);
    SInt16 h = rect.left;
    if (justification == teCenter)
        h = SInt16(rect.left + (rect.right - rect.left - width) / 2);
    else if (justification == teFlushRight)
        h = SInt16(rect.right - width);
    // Centres ascent plus descent, then goes down to the baseline: a rectangle from 0 to 20 with
    // ascent 12 and descent 3 gives 2 + 12 = 14.
    const SInt16 v =
        SInt16(rect.top + (rect.bottom - rect.top - info.ascent - info.descent) / 2 + info.ascent);
    MoveTo(h, v);
    DrawText(text.data(), 0, count);
}

} // namespace ControlText
