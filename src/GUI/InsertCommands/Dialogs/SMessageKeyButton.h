#pragma once
// A button that looks like a key of the keyboard and stands for one character: a click that
// ends inside it hands the current event dispatcher a key-down event of that character (Mac
// Roman, no modifiers), so the character reaches whatever has the keyboard as a typed one
// would. It is drawn as a framed white key with its character centred in its text traits,
// inverted while pressed. Its descriptor is its character alone.
//
// From a layout (class 'smkb'): the control's data, then the text traits id (16-bit) and the
// character (one byte).

#include "Platform/Framework/Controls/LControl.h"

class SMessageKeyButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("smkb");

    explicit SMessageKeyButton(LStream* stream);

    UInt8 GetCharacter() const { return mCharacter; }

    // A one-character string of the button's character.
    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // Takes the first character of the string; an empty string gives the character 0.
    void SetDescriptor(ConstStr255Param descriptor) override;

    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;
    // Draws the key pressed (non-zero) or at rest.
    virtual void DrawState(SInt32 pushed);

private:
    SInt16 mTextTraitsID = 0;
    UInt8 mCharacter = 0;
};
