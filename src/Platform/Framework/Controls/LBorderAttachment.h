#pragma once
// Frames its host's frame with the pen and colours of its layout when the host draws (see
// LPaintAttachment).

#include "Platform/Framework/Controls/LPaintAttachment.h"

class LBorderAttachment : public LPaintAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("brda");

    explicit LBorderAttachment(LStream* stream) : LPaintAttachment(stream) {}

protected:
    void PaintRectangle(const Rect& rect) override;
};
