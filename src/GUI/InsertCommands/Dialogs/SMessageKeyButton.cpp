#include "GUI/InsertCommands/Dialogs/SMessageKeyButton.h"

#include "Platform/Events/Events.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/StPortTextState.h"

SMessageKeyButton::SMessageKeyButton(LStream* stream) : LControl(stream) {
    *stream >> mTextTraitsID >> mCharacter;
}

StringPtr SMessageKeyButton::GetDescriptor(Str255 outDescriptor) const {
    outDescriptor[0] = 1;
    outDescriptor[1] = mCharacter;
    return outDescriptor;
}

void SMessageKeyButton::SetDescriptor(ConstStr255Param descriptor) {
    mCharacter = descriptor != nullptr && descriptor[0] > 0 ? descriptor[1] : 0;
    Refresh();
}

void SMessageKeyButton::DrawSelf() {
    DrawState(mValue);
}

void SMessageKeyButton::DrawState(SInt32 pushed) {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    StColorPenState penState;
    StPortTextState textState;
    StColorPenState::Normalize();
    EraseRect(&frame);
    FrameRect(&frame);
    InsetRect(&frame, 1, 1);
    UTextTraits::SetPortTextTraits(UTextTraits::LoadTextTraits(mTextTraitsID));
    FontInfo font{};
    GetFontInfo(&font);
    const SInt16 lineHeight = SInt16(font.ascent + font.descent + font.leading);
    Rect text = frame;
    InsetRect(&text, 0, SInt16((text.bottom - text.top - lineHeight) / 2));
    const char character = char(mCharacter);
    JustifiedText::DrawWithJustification(&character, 1, text, teCenter);
    if (pushed != 0) InvertRect(&frame);
}

void SMessageKeyButton::HotSpotAction(SInt16, Boolean inCurrInside, Boolean inPrevInside) {
    if (inCurrInside == inPrevInside) return;
    if (FocusDraw()) DrawState(inCurrInside);
}

void SMessageKeyButton::HotSpotResult(SInt16 inHotSpot) {
    HotSpotAction(inHotSpot, false, true);
    LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher();
    if (dispatcher == nullptr) return;
    EventRecord key{};
    key.what = keyDown;
    key.message = mCharacter;
    key.when = TickCount();
    key.modifiers = 0;
    dispatcher->DispatchEvent(key);
}
