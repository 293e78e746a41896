#include "Platform/Framework/Panes/LCaption.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/LStream.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <cstring>

LCaption::LCaption(const SPaneInfo& info, ConstStr255Param text, ResIDT textTraitsID)
    : LPane(info), mTextTraitsID(textTraitsID) {
    if (text != nullptr) std::memcpy(mText, text, size_t(text[0]) + 1);
}

LCaption::LCaption(LStream* stream) : LPane(stream) {
    stream->ReadPString(mText);
    *stream >> mTextTraitsID;
}

StringPtr LCaption::GetDescriptor(Str255 outDescriptor) const {
    std::memcpy(outDescriptor, mText, size_t(mText[0]) + 1);
    return outDescriptor;
}

void LCaption::SetDescriptor(ConstStr255Param descriptor) {
    if (descriptor == nullptr)
        mText[0] = 0;
    else
        std::memcpy(mText, descriptor, size_t(descriptor[0]) + 1);
    Refresh();
}

void LCaption::DrawSelf() {
    Rect frame;
    CalcLocalFrameRect(frame);
    FontInfo info{};
    GetFontInfo(&info);
    MoveTo(frame.left, SInt16(frame.top + info.ascent));
    DrawString(mText);
}
