#pragma once
// A caption: a pane that shows a line of text (its descriptor) at the top of its frame, in its
// text traits (font, size, style, colour; placed left, centred or right by their
// justification), read as it draws so a changed traits id shows at the next drawing.
//
// From a layout (class 'capt'): the pane record, the text (a length byte and the text) and a
// text traits id (16-bit; 0: the system font).

#include "Platform/Framework/Panes/LPane.h"

class LCaption : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("capt");

    LCaption(const SPaneInfo& info, ConstStr255Param text, ResIDT textTraitsID = 0);
    explicit LCaption(LStream* stream);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // Keeps the text and redraws the caption.
    void SetDescriptor(ConstStr255Param descriptor) override;
    ResIDT GetTextTraitsID() const { return mTextTraitsID; }
    void SetTextTraitsID(ResIDT id) { mTextTraitsID = id; }

    void DrawSelf() override;

protected:
    Str255 mText{};
    ResIDT mTextTraitsID = 0;
};
