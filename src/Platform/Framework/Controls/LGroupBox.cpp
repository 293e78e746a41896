/*
 * Draws a titled frame around the view's area. The title is kept as a Pascal string, and its font
 * decides where the top edge of the frame runs. DrawSelf paints the frame first, then clears a gap
 * in it for the title.
 */
#include "Platform/Framework/Controls/LGroupBox.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <cstring>

LGroupBox::LGroupBox(LStream* stream) : LView(stream) {
    stream->ReadPString(mTitle);
    *stream >> mTextTraitsID;
}

StringPtr LGroupBox::GetDescriptor(Str255 outDescriptor) const {
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void LGroupBox::SetDescriptor(ConstStr255Param descriptor) {
    // A null descriptor empties the title, and then no byte of it is read.
    mTitle[0] = descriptor == nullptr ? 0 : descriptor[0];
    if (mTitle[0] > 0) std::memcpy(mTitle + 1, descriptor + 1, mTitle[0]);
    Refresh();
}

void LGroupBox::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    // The frame runs through the middle of the title's line.
    UTextTraits::SetPortTextTraits(mTextTraitsID);
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 lineHeight = SInt16(info.ascent + info.descent);
    Rect box = frame;
    // With ascent 9, descent 3 and a frame top of 10, the box starts at 16. Without a title it
    // fills the whole frame.
    if (mTitle[0] > 0) box.top = SInt16(frame.top + lineHeight / 2);
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    ControlTheme::Draw(ControlTheme::Part::GroupBox, box, state);
    if (mTitle[0] == 0) return;
    // The gap leaves 2 pixels on each side of the text: in a frame starting at 0, a title 40
    // pixels wide clears 8 to 52 and its text takes 10 to 50.
    const Rect title{frame.top, SInt16(frame.left + 8), SInt16(frame.top + lineHeight),
                     SInt16(frame.left + 12 + StringWidth(mTitle))};
    EraseRect(&title);
    Rect text = title;
    text.left = SInt16(title.left + 2);
    ControlText::DrawLine(ControlText::Of(mTitle), text, mTextTraitsID, teFlushLeft,
                          state.enabled && state.active);
}
