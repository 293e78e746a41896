/*
 * Stores a length-prefixed text and draws it as one line in the current port. Drawing saves the
 * port's text settings, applies the traits, measures, places and draws the text, then restores the
 * settings.
 */
#include "Platform/Framework/Panes/LCaption.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDText.h"

#include <cstring>

LCaption::LCaption(const SPaneInfo& info, ConstStr255Param text, ResIDT textTraitsID)
    : LPane(info), mTextTraitsID(textTraitsID) {
    // A null text leaves mText zeroed, which is an empty string.
    if (text != nullptr) std::memcpy(mText, text, size_t(text[0]) + 1);
}

// The base constructor must take the pane record off the stream before the text is read.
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
    if (!CalcLocalFrameRect(frame)) return;
    GrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr) return;
    // The port's text settings and colour go back as they were: the caption's traits are its own.
    const SInt16 font = GetPortTextFont(port);
    const Style face = GetPortTextFace(port);
    const SInt16 size = GetPortTextSize(port);
    const SInt16 mode = GetPortTextMode(port);
    RGBColor fore;
    GetForeColor(&fore);

    // This must precede GetFontInfo and StringWidth, which measure with the port's current font.
    const SInt16 justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
    FontInfo info{};
    GetFontInfo(&info);
    const SInt16 width = StringWidth(mText);
    SInt16 h = frame.left;
    // A frame from 10 to 110 and a width of 40 give 10 + (100 - 40) / 2 = 40. Text wider than the
    // frame starts left of it.
    if (justification == teCenter)
        h = SInt16(frame.left + (frame.right - frame.left - width) / 2);
    else if (justification == teFlushRight)
        h = SInt16(frame.right - width);
    // MoveTo sets the baseline, so the ascent is added to bring the top of the line to the frame's
    // top.
    MoveTo(h, SInt16(frame.top + info.ascent));
    DrawString(mText);

    RGBForeColor(&fore);
    TextFont(font);
    TextFace(face);
    TextSize(size);
    TextMode(mode);
}
