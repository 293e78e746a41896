/*
 * Draws a titled push button and turns mouse tracking into its pressed look, its sound and its
 * message. DrawSelf and HotSpotAction both draw through DrawState, the first from mValue, the
 * second from whether the mouse is inside. A click does not change mValue here.
 */
#include "GUI/Panes/Buttons/SStdButton.h"

#include "GUI/Panes/Buttons/ClickSound.h"
#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/StDeviceLoop.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/StPortTextState.h"

Handle SStdButton::sClickSound = nullptr;

namespace {

constexpr SInt16 kOval = 10;
constexpr SInt16 kInnerOval = 9;

// The sum is formed in 32 bits because two channels can exceed 16: 0xFFFF and 0 give 0x7FFF.
UInt16 Halfway(UInt16 a, UInt16 b) {
    return UInt16((UInt32(a) + UInt32(b)) / 2);
}

// The text colour of a disabled button: on a screen of one bit the grey pen pattern, on deeper
// ones the grey between the current foreground and background colours.
void SetDisabledTextLook(SInt16 depth) {
    if (depth == 1) {
        Pattern gray;
        PenPat(GetQDGlobalsGray(&gray));
        return;
    }
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    const RGBColor gray{Halfway(fore.red, back.red), Halfway(fore.green, back.green),
                        Halfway(fore.blue, back.blue)};
    RGBForeColor(&gray);
}

} // namespace

void SStdButton::DrawSelf() {
    DrawState(mValue);
}

void SStdButton::DrawState(SInt32 pressed) {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    StColorPenState penState;
    StPortTextState textState;
    const bool enabled = IsEnabled();
    const bool hilited = enabled && pressed != 0;
    StDeviceLoop loop(frame);
    SInt16 depth = 0;
    while (loop.NextDepth(depth)) {
        // Each depth starts again from the full frame, because InsetRect below shrinks r.
        Rect r = frame;
        if (hilited) {
            RGBForeColor(&sPartHiliteColor);
            PaintRoundRect(&r, kOval, kOval);
        } else {
            // Panes have no colours of their own here: black on white.
            StColorPenState::Normalize();
            EraseRoundRect(&r, kOval, kOval);
        }
        StColorPenState::Normalize();
        FrameRoundRect(&r, kOval, kOval);
        // The inner frame lies one pixel further in, with corners one smaller to follow the outer
        // curve.
        InsetRect(&r, 1, 1);
        RGBForeColor(hilited ? &sPartFrameColor : &sNormalFrameColor);
        FrameRoundRect(&r, kInnerOval, kInnerOval);
        UTextTraits::SetPortTextTraits(UTextTraits::LoadTextTraits(mTextTraitsID));
        // Must follow the text traits, since the grey is mixed from the foreground colour current
        // at this point.
        if (!enabled) SetDisabledTextLook(depth);
        // Only the letters' own pixels are painted, so the fill shows between them.
        TextMode(srcOr);
        JustifiedText::DrawWithJustification(reinterpret_cast<const char*>(mTitle + 1), mTitle[0],
                                             r, teCenter);
    }
}

void SStdButton::HotSpotAction(SInt16, Boolean inCurrInside, Boolean inPrevInside) {
    if (inCurrInside == inPrevInside) return;
    if (FocusDraw()) DrawState(inCurrInside);
}

void SStdButton::HotSpotResult(SInt16 inHotSpot) {
    // Passing "was inside, now outside" gets past the equality test in HotSpotAction and draws the
    // button at rest before the sound and the broadcast.
    HotSpotAction(inHotSpot, false, true);
    ClickSound::Play(sClickSound);
    BroadcastValueMessage();
}
