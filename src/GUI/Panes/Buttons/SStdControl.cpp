/*
 * Reads a titled control's layout data and copies its title in and out.
 */
#include "GUI/Panes/Buttons/SStdControl.h"

#include "Platform/Framework/LStream.h"

#include <cstring>

SStdControl::SStdControl(LStream* stream) : SControl(stream) {
    *stream >> mKind >> mTextTraitsID;
    stream->ReadPString(mTitle);
    *stream >> mRefCon;
}

StringPtr SStdControl::GetDescriptor(Str255 outDescriptor) const {
    // The length byte is copied too: a title of 5 characters moves 6 bytes.
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void SStdControl::SetDescriptor(ConstStr255Param descriptor) {
    // A null descriptor gives an empty title.
    mTitle[0] = descriptor == nullptr ? 0 : descriptor[0];
    if (mTitle[0] > 0) std::memcpy(mTitle + 1, descriptor + 1, mTitle[0]);
    Refresh();
}
