/*
 * Draws one line of text as a link, changes its look as a press moves in and out of it, and
 * broadcasts when the press ends inside. A click goes one of two ways: with Shift held and
 * dragging allowed, ClickSelf starts a drag of the address, otherwise LControl handles it. The
 * text is always drawn by DrawDescriptor, which relies on its callers to set the port's text
 * traits, colours and mode first.
 */
#include "GUI/Panes/URLPushButton/CURLPushButton.h"

#include "Platform/Core/LException.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LDragTask.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <cstring>
#include <vector>

namespace {

constexpr FlavorType kTextFlavor = FourCC("TEXT");

void CopyPString(unsigned char* to, ConstStr255Param from) {
    // A null source gives an empty string. Only the used bytes are copied, so bytes beyond the new
    // length keep their old contents.
    to[0] = from == nullptr ? 0 : from[0];
    if (to[0] > 0) std::memcpy(to + 1, from + 1, to[0]);
}

// Panes have no colours of their own: black text on white.
void ApplyPaneColors() {
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
}

UInt16 HalfwayToWhite(UInt16 component) {
    // Widened to 32 bits because the sum can reach 0x1FFFE. A component of 0 becomes 0x7FFF, and
    // 0xFFFF stays as it is.
    return UInt16((UInt32(component) + 0xFFFF) / 2);
}

bool ShiftIsDown() {
    KeyMap keys;
    GetKeys(keys);
    return KeyIsDown(keys, kVirtualShiftKey) || KeyIsDown(keys, kVirtualRightShiftKey);
}

} // namespace

CURLPushButton::CURLPushButton() = default;

CURLPushButton::CURLPushButton(LStream* stream) : LControl(stream) {
    stream->ReadPString(mDescriptor);
    stream->ReadPString(mURL);
    UInt8 useHiliteColor = 0;
    *stream >> mTextTraitsID >> mHiliteTextTraitsID >> useHiliteColor >> mCursorID;
    mUseHiliteColor = useHiliteColor != 0;
    UInt8 reserved[16];
    // The reserved bytes are read only to move the stream past them, so that whatever follows is
    // read from the right place.
    stream->ReadBlock(reserved, sizeof reserved);
    // Overrides any value and range that came with the control's data.
    mValue = mMinValue = mMaxValue = 0;
}

ConstStringPtr CURLPushButton::GetURL() const {
    // The pointer leads into this object, so a later SetURL or SetDescriptor can change the text
    // under it; the copying form avoids that.
    return mURL[0] > 0 ? mURL : mDescriptor;
}

StringPtr CURLPushButton::GetURL(Str255 outURL) const {
    CopyPString(outURL, GetURL());
    return outURL;
}

void CURLPushButton::SetURL(ConstStr255Param url) {
    // No redraw is needed, since the address itself is never drawn.
    CopyPString(mURL, url);
}

StringPtr CURLPushButton::GetDescriptor(Str255 outDescriptor) const {
    CopyPString(outDescriptor, mDescriptor);
    return outDescriptor;
}

void CURLPushButton::SetDescriptor(ConstStr255Param descriptor) {
    CopyPString(mDescriptor, descriptor);
    Refresh();
}

void CURLPushButton::SetHiliteColor(UInt8 red, UInt8 green, UInt8 blue) {
    mHiliteColor = {UInt16(red * 0x101), UInt16(green * 0x101), UInt16(blue * 0x101)};
}

void CURLPushButton::SetValue(SInt32) {
    mValue = 0;
}

void CURLPushButton::DrawDescriptor(SInt16 justification) {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    const char* text = reinterpret_cast<const char*>(mDescriptor + 1);
    // The descriptor has a length byte and no terminator, so its length is passed along.
    const std::vector<JustifiedText::Line> lines =
        JustifiedText::Layout(text, mDescriptor[0], frame, justification);
    if (lines.empty()) return;
    MoveTo(lines.front().h, lines.front().baseline);
    DrawText(text, SInt16(lines.front().offset), SInt16(lines.front().length));
}

void CURLPushButton::DrawSelf() {
    const SInt16 justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
    RGBColor color;
    // The traits' colour is read before ApplyPaneColors turns the foreground black, then put back
    // below, moved halfway to white when the control is inactive.
    GetForeColor(&color);
    ApplyPaneColors();
    if (!IsActive())
        color = {HalfwayToWhite(color.red), HalfwayToWhite(color.green),
                 HalfwayToWhite(color.blue)};
    RGBForeColor(&color);
    DrawDescriptor(justification);
}

void CURLPushButton::HotSpotAction(SInt16, Boolean inCurrInside, Boolean inPrevInside) {
    // Only crossings of the edge draw. In the inverting mode a second draw while still inside
    // would undo the first.
    if (inCurrInside == inPrevInside) return;
    // The inverting mode is not left on the port for others' text.
    StPortTextState keepText;
    Rect frame;
    CalcLocalFrameRect(frame);
    SInt16 justification = teFlushDefault;
    if (inCurrInside) {
        // Hilite traits win over the hilite colour, and inverting is the fallback when neither is
        // set; a negative id means no hilite traits. The frame is erased here because other traits
        // can give glyphs that do not cover the old ones.
        if (mHiliteTextTraitsID >= 0) {
            ApplyPaneColors();
            EraseRect(&frame);
            justification = UTextTraits::SetPortTextTraits(mHiliteTextTraitsID);
        } else if (mUseHiliteColor) {
            justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
            RGBForeColor(&mHiliteColor);
        } else {
            justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
            TextMode(srcXor);
        }
    } else {
        ApplyPaneColors();
        // Without hilite traits the same glyphs were drawn in the same place, so drawing over them
        // is enough.
        if (mHiliteTextTraitsID >= 0) EraseRect(&frame);
        justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
    }
    DrawDescriptor(justification);
}

void CURLPushButton::HotSpotResult(SInt16) {
    if (FocusDraw()) DrawSelf();
    // Sent directly, because the value stays 0 and no change of value could announce the click.
    // The normal look is drawn before the listeners run.
    BroadcastValueMessage();
}

void CURLPushButton::AdjustMouseSelf(Point, const EventRecord&, RgnHandle) {
    CursHandle cursor = nullptr;
    // While Shift would start a drag, the arrow replaces the link's cursor. It also shows for
    // cursor id 0 and when the cursor cannot be loaded.
    if (mCursorID != 0 && !(mDoDragAndDrop && ShiftIsDown())) cursor = GetCursor(mCursorID);
    if (cursor != nullptr && *cursor != nullptr) {
        SetCursor(*cursor);
    } else {
        Cursor arrow;
        SetCursor(GetQDGlobalsArrow(&arrow));
    }
}

bool CURLPushButton::DragWanted() const {
    // The desktop's drag and drop is always there.
    return mDoDragAndDrop && ShiftIsDown();
}

void CURLPushButton::ClickSelf(const SMouseDownEvent& inMouseDown) {
    if (!DragWanted()) {
        LControl::ClickSelf(inMouseDown);
        return;
    }
    // The focus is set before the drag because CreateDragEvent works out its frame in local
    // coordinates without focusing.
    if (LView* super = GetSuperView())
        super->FocusDraw();
    else
        FocusDraw();
    CreateDragEvent(inMouseDown);
}

OSErr CURLPushButton::CreateDragEvent(const SMouseDownEvent& inMouseDown) {
    Str255 url;
    GetURL(url);
    const char* text = reinterpret_cast<const char*>(url + 1);
    SInt32 length = url[0];
    // "<ab>" has length 4 and is dragged as "ab" with length 2, while "<>" has length 2 and stays
    // whole. The text still points into the local copy, which lives until DoDrag returns.
    if (length > 2 && text[0] == '<' && text[length - 1] == '>') {
        ++text;
        length -= 2;
    }
    Rect frame;
    CalcLocalFrameRect(frame);
    try {
        LDragTask drag(inMouseDown.macEvent, frame, 1, kTextFlavor, text, length, 0);
        return drag.DoDrag();
    } catch (const LException& e) {
        return OSErr(e.GetErrorCode());
    }
}
