#pragma once
// An attachment that paints its host's frame with a pen state and colours when the host draws
// (msg_DrawOrPrint, whose parameter is the host's local frame). LBorderAttachment frames the
// rectangle and LColorEraseAttachment erases it in the same way.
//
// From a layout: the attachment's data (LAttachment), then the pen state (location and size as
// two points, the mode (16-bit) and the 8-byte pattern), the foreground and the background
// colour (three 16-bit components each).

#include "Platform/Framework/LAttachment.h"
#include "Platform/QuickDraw/QDDrawing.h"

class LPaintAttachment : public LAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("patt");

    explicit LPaintAttachment(LStream* stream);
    LPaintAttachment(const PenState& pen, const RGBColor& fore, const RGBColor& back,
                     Boolean executeHost = true);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
    // Draws the rectangle with the pen and colours set; paints it here.
    virtual void PaintRectangle(const Rect& rect);

private:
    PenState mPenState{};
    RGBColor mForeColor{0, 0, 0};
    RGBColor mBackColor{0xFFFF, 0xFFFF, 0xFFFF};
};
