#pragma once
// The program's standard push button: a rounded rectangle in the program's own colours with
// its title centred in it, shown pressed while a click is inside it; a click that ends inside
// plays the click sound shared by every standard push button and then broadcasts the value
// message. Layouts name it by the class id of the framework's push button, which it replaces.
//
// The click sound is an 'snd ' handle, null while buttons are silent; the Play Sounds command
// loads and releases it for the whole application.

#include "GUI/Panes/Buttons/SStdControl.h"

class SStdButton : public SStdControl {
public:
    static constexpr ClassIDT class_ID = FourCC("pbut");

    explicit SStdButton(LStream* stream) : SStdControl(stream) {}

    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;
    // Draws the button pressed (non-zero) or at rest; a disabled button is never pressed.
    virtual void DrawState(SInt32 pressed);

    static Handle GetClickSound() { return sClickSound; }
    // Replaces the sound without releasing the one it had: its owner releases that.
    static void SetClickSound(Handle sound) { sClickSound = sound; }

private:
    static Handle sClickSound;
};
