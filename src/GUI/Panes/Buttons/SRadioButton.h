#pragma once
// The program's picture radio button: on (its pushed picture) or off (its normal picture). A
// click turns it on, which tells its radio group (msg_ControlClicked) to turn the others off,
// and plays the click sound shared by every radio button when it was not on already; a double
// click also broadcasts the button's double-click message. Over the mouse it shows its
// rollover picture. A button whose minimum equals its maximum is a plain picture button that
// broadcasts its value message on every click.
//
// From a layout: the picture button's data (LButton), then the rollover picture's id (16-bit;
// 0 for none). The double-click message is the pane's user constant (0 for none).
//
// The click sound is an 'snd ' handle, null while buttons are silent; the Play Sounds command
// loads and releases it for the whole application.

#include "GUI/Panes/Buttons/SButton.h"

class SRadioButton : public SButton {
public:
    static constexpr ClassIDT class_ID = FourCC("Srad");

    SRadioButton() = default;
    SRadioButton(const SPaneInfo& paneInfo, MessageT valueMessage, ResType graphicsType,
                 SInt16 normalID, SInt16 pushedID, MessageT doubleClickMessage);
    explicit SRadioButton(LStream* stream);

    void SetValue(SInt32 value) override;
    void MouseEnter(Point inGlobalPt, const EventRecord& inEvent) override;
    void MouseLeave() override;
    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;

    MessageT GetDoubleClickMessage() const { return mDoubleClickMessage; }
    SInt16 GetRolloverGraphicID() const { return mRolloverID; }

    static Handle GetClickSound() { return sClickSound; }
    // Replaces the sound without releasing the one it had: its owner releases that.
    static void SetClickSound(Handle sound) { sClickSound = sound; }

protected:
    // Draws the picture through an offscreen world, so the button changes at once.
    void DrawGraphic(SInt16 graphicID) override;

private:
    SInt16 mRolloverID = 0;
    SInt16 mSavedNormalID = 0;
    MessageT mDoubleClickMessage = 0;

    static Handle sClickSound;
};
