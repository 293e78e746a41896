#include "Platform/Framework/Controls/LPaintAttachment.h"

#include "Platform/Framework/LStream.h"

#include <cstring>

namespace {

void ReadColor(LStream& stream, RGBColor& color) {
    stream >> color.red >> color.green >> color.blue;
}

// Keeps the current port's pen and colours while the attachment draws.
class StPenAndColors {
public:
    StPenAndColors() {
        GetPenState(&mPen);
        GetForeColor(&mFore);
        GetBackColor(&mBack);
    }
    ~StPenAndColors() {
        SetPenState(&mPen);
        RGBForeColor(&mFore);
        RGBBackColor(&mBack);
    }
    StPenAndColors(const StPenAndColors&) = delete;
    StPenAndColors& operator=(const StPenAndColors&) = delete;

private:
    PenState mPen;
    RGBColor mFore;
    RGBColor mBack;
};

} // namespace

LPaintAttachment::LPaintAttachment(LStream* stream) : LAttachment(stream) {
    *stream >> mPenState.pnLoc >> mPenState.pnSize >> mPenState.pnMode;
    stream->ReadBlock(&mPenState.pnPat, sizeof(mPenState.pnPat));
    ReadColor(*stream, mForeColor);
    ReadColor(*stream, mBackColor);
}

LPaintAttachment::LPaintAttachment(const PenState& pen, const RGBColor& fore, const RGBColor& back,
                                   Boolean executeHost)
    : LAttachment(msg_DrawOrPrint, executeHost), mPenState(pen), mForeColor(fore),
      mBackColor(back) {}

void LPaintAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    if (message != msg_DrawOrPrint || ioParam == nullptr) return;
    GrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr) return;
    StPenAndColors saved;
    SetPenState(&mPenState);
    RGBForeColor(&mForeColor);
    RGBBackColor(&mBackColor);
    PaintRectangle(*static_cast<const Rect*>(ioParam));
}

void LPaintAttachment::PaintRectangle(const Rect& rect) {
    PaintRect(&rect);
}
