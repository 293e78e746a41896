#pragma once
// A picture button: shows its pushed graphic while a click is inside it and its normal graphic
// otherwise, and broadcasts its value message when the click ends inside.
//
// From a layout: the control's data (LControl: a button of the program may be on or off between
// its minimum and maximum), the graphics type ('PICT' for a picture, any other for an icon
// family), the normal and the pushed graphic id (16-bit each).

#include "Platform/Framework/Controls/LControl.h"

class LButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("butn");

    LButton();
    LButton(const SPaneInfo& paneInfo, MessageT valueMessage, ResType graphicsType, SInt16 normalID,
            SInt16 pushedID);
    explicit LButton(LStream* stream);

    ResType GetGraphicsType() const { return mGraphicsType; }
    SInt16 GetNormalGraphicID() const { return mNormalID; }
    SInt16 GetPushedGraphicID() const { return mPushedID; }
    void SetGraphics(ResType graphicsType, SInt16 normalID, SInt16 pushedID);

    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;

protected:
    // Draws the graphic of the id into the local frame.
    virtual void DrawGraphic(SInt16 graphicID);

    ResType mGraphicsType = FourCharCode('PICT');
    SInt16 mNormalID = 0;
    SInt16 mPushedID = 0;
    Boolean mPushed = false;
};
