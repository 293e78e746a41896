/*
 * Keeps a picture button's on/off value and picks its picture from that value, the press state and
 * the mouse position. A click ends in HotSpotResult, which normally turns the button on through
 * SetValue; SetValue redraws and broadcasts only on a real change. Rollover works by swapping
 * mNormalID, which DrawSelf reads when the button is off and not pushed.
 */
#include "GUI/Panes/Buttons/SRadioButton.h"

#include "GUI/Panes/Buttons/ClickSound.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/StOffscreenGWorld.h"
#include "Platform/QuickDraw/QDDrawing.h"

Handle SRadioButton::sClickSound = nullptr;

SRadioButton::SRadioButton(const SPaneInfo& paneInfo, MessageT valueMessage, ResType graphicsType,
                           SInt16 normalID, SInt16 pushedID, MessageT doubleClickMessage)
    : SButton(paneInfo, valueMessage, graphicsType, normalID, pushedID), mRolloverID(normalID),
      mSavedNormalID(normalID), mDoubleClickMessage(doubleClickMessage) {}

// The base constructor has already read the picture ids and the user constant, so only the
// rollover id is left to read.
SRadioButton::SRadioButton(LStream* stream)
    : SButton(stream), mSavedNormalID(mNormalID), mDoubleClickMessage(MessageT(mUserCon)) {
    *stream >> mRolloverID;
}

void SRadioButton::SetValue(SInt32 value) {
    // The change is judged from mValue as the base class left it, not from the argument.
    const SInt32 before = mValue;
    LControl::SetValue(value);
    if (mValue == before) return;
    Refresh();
    if (mValue == 1) BroadcastMessage(msg_ControlClicked, static_cast<LControl*>(this));
}

void SRadioButton::MouseEnter(Point, const EventRecord&) {
    if (mRolloverID == 0) return;
    mNormalID = mRolloverID;
    Refresh();
}

void SRadioButton::MouseLeave() {
    if (mRolloverID == 0) return;
    mNormalID = mSavedNormalID;
    Refresh();
}

void SRadioButton::DrawSelf() {
    // Pushed while on, and while a click is inside it.
    DrawGraphic(mValue != 0 || mPushed ? mPushedID : mNormalID);
}

void SRadioButton::DrawGraphic(SInt16 graphicID) {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    StOffscreenGWorld offscreen(frame);
    StColorPenState colors;
    // Panes have no colours of their own here: black on white.
    StColorPenState::Normalize();
    EraseRect(&frame);
    SButton::DrawGraphic(graphicID);
}

void SRadioButton::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    // A button that is on shows nothing while it is clicked.
    if (mValue != 0) return;
    SButton::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void SRadioButton::HotSpotResult(SInt16 inHotSpot) {
    // Taken before SetValue can change it: a click on a button that was already on plays no sound.
    const SInt32 before = mValue;
    if (GetMinValue() == GetMaxValue())
        SButton::HotSpotResult(inHotSpot);
    else
        SetValue(1);
    if (before != 1) ClickSound::Play(sClickSound);
    // Independent of the value, since the first click of a double click has already turned the
    // button on.
    if (GetClickCount() >= 2 && mDoubleClickMessage != 0)
        BroadcastMessage(mDoubleClickMessage, static_cast<LControl*>(this));
}
