#pragma once
// Erases its host's frame in the background colour of its layout when the host draws (see
// LPaintAttachment), so the host draws on that colour.

#include "Platform/Framework/Controls/LPaintAttachment.h"

class LColorEraseAttachment : public LPaintAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("cers");

    explicit LColorEraseAttachment(LStream* stream) : LPaintAttachment(stream) {}

protected:
    void PaintRectangle(const Rect& rect) override;
};
