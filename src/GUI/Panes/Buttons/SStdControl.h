#pragma once
// A control of the program with a title drawn in text traits.
//
// From a layout: the control's data (LControl), then the kind (16-bit, kept), the text traits
// id (16-bit), the title (a length-byte string) and the reference value (32-bit, kept).

#include "GUI/Panes/Buttons/SControl.h"

class SStdControl : public SControl {
public:
    explicit SStdControl(LStream* stream);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // Takes the text (at most 255 characters) as the title and draws again.
    void SetDescriptor(ConstStr255Param descriptor) override;

    SInt16 GetTextTraitsID() const { return mTextTraitsID; }

protected:
    SInt16 mKind = 0;
    SInt32 mRefCon = 0;
    SInt16 mTextTraitsID = 0;
    Str255 mTitle{};
};
