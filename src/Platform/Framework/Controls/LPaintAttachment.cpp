#include "Platform/Framework/Controls/LPaintAttachment.h"

#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"

#include <cstring>

namespace {

void ReadColor(LStream& stream, RGBColor& color) {
    stream >> color.red >> color.green >> color.blue;
}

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
    StColorPenState saved;
    SetPenState(&mPenState);
    RGBForeColor(&mForeColor);
    RGBBackColor(&mBackColor);
    PaintRectangle(*static_cast<const Rect*>(ioParam));
}

void LPaintAttachment::PaintRectangle(const Rect& rect) {
    PaintRect(&rect);
}
