#pragma once
// A group box: a view framing the panes inside it, with a title on its top edge.
//
// From a layout: the pane and view records, then the title (a length-byte string) and the
// text traits id (16-bit).

#include "Platform/Framework/Panes/LView.h"

class LGroupBox : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("gbox");

    explicit LGroupBox(LStream* stream);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;
    void DrawSelf() override;

protected:
    Str255 mTitle{};
    SInt16 mTextTraitsID = 0;
};
