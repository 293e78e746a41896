/*
 * Draws the graphic for the current press state and reports a completed click. LControl's
 * ClickSelf tracks the mouse: HotSpotAction updates mPushed and redraws as the mouse crosses the
 * edge, and HotSpotResult then broadcasts without changing the value.
 */
#include "Platform/Framework/Controls/LButton.h"

#include "Platform/Framework/Controls/ControlGraphic.h"
#include "Platform/Framework/LStream.h"

LButton::LButton() = default;

LButton::LButton(const SPaneInfo& paneInfo, MessageT valueMessage, ResType graphicsType,
                 SInt16 normalID, SInt16 pushedID)
    : LControl(paneInfo, valueMessage, 0, 0, 0), mGraphicsType(graphicsType), mNormalID(normalID),
      mPushedID(pushedID) {}

LButton::LButton(LStream* stream) : LControl(stream) {
    *stream >> mGraphicsType >> mNormalID >> mPushedID;
}

void LButton::SetGraphics(ResType graphicsType, SInt16 normalID, SInt16 pushedID) {
    mGraphicsType = graphicsType;
    mNormalID = normalID;
    mPushedID = pushedID;
    Refresh();
}

void LButton::DrawSelf() {
    DrawGraphic(mPushed ? mPushedID : mNormalID);
}

void LButton::DrawGraphic(SInt16 graphicID) {
    Rect frame;
    if (CalcLocalFrameRect(frame)) ControlGraphic::Draw(mGraphicsType, graphicID, frame);
}

void LButton::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    // Redraws only on a crossing, because this runs repeatedly while the button is held. The base
    // call stays outside the test so DoTrackAction still runs on each pass inside.
    if (inCurrInside != inPrevInside) {
        mPushed = inCurrInside;
        if (FocusDraw()) DrawSelf();
    }
    LControl::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void LButton::HotSpotResult(SInt16) {
    BroadcastValueMessage();
}
