/*
 * Edits one line of text held in an EditLineBuffer and draws it with its caret or selection. Keys,
 * commands and clicks change the buffer, then go through Redraw, which restarts the blink, scrolls
 * to the caret and draws. Edits by the user also pass through UserChangedText, which broadcasts;
 * text set by the program does not. mShowsTarget, set by BeTarget and cleared by DontBeTarget,
 * decides together with the active state whether the caret blinks. Measuring needs the port
 * focused and the text traits set first.
 */
#include "Platform/Framework/Controls/LEditText.h"

#include "Platform/Events/Events.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Controls/UTextClipboard.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace {

enum : UInt8 {
    kEnterChar = 0x03,
    kTabChar = 0x09,
    kReturnChar = 0x0D,
    kEscapeChar = 0x1B,
};

constexpr SInt16 kTextInset = 4;

std::string FromPString(ConstStr255Param text) {
    return std::string(ControlText::Of(text));
}

// Width of the first count bytes of the text in the field's text traits (the port is focused).
SInt16 Width(const std::string& text, SInt32 count) {
    // The count is pinned to the text, so a negative one measures nothing and one past the end
    // measures the whole text.
    return TextWidth(text.data(), 0, SInt16(std::clamp<SInt32>(count, 0, SInt32(text.size()))));
}

// The pane record of a layout: the field's layout has no control range after it.
SPaneInfo PaneRecord(LStream& stream) {
    SPaneInfo pane{};
    ReadPaneInfo(stream, pane);
    return pane;
}

} // namespace

// PaneRecord reads the stream while the base is being built, so the body goes on at the value
// message, right after the pane record. The reads must keep the layout's order.
LEditText::LEditText(LStream* stream) : LControl(PaneRecord(*stream), msg_Nothing, 0, 0, 0) {
    Str255 text{};
    SInt16 maxChars = 255;
    *stream >> mValueMessage;
    stream->ReadPString(text);
    *stream >> mTextTraitsID >> maxChars >> mAttributes;
    // The buffer with the layout's limit replaces the default one before the text goes in; done
    // afterwards, it would discard the text.
    mBuffer = EditLineBuffer(maxChars);
    mBuffer.SetText(FromPString(text));
}

LEditText::LEditText(const SPaneInfo& paneInfo, LCommander* super, ConstStr255Param text,
                     SInt16 textTraitsID, SInt16 maxChars, UInt8 attributes, MessageT valueMessage)
    : LControl(paneInfo, valueMessage, 0, 0, 0), LCommander(super), mBuffer(maxChars),
      mTextTraitsID(textTraitsID), mAttributes(attributes) {
    mBuffer.SetText(FromPString(text));
}

StringPtr LEditText::GetDescriptor(Str255 outDescriptor) const {
    const std::string& text = mBuffer.Text();
    // A Pascal string holds its length in one byte, so longer text is cut: 300 characters give the
    // first 255.
    outDescriptor[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(outDescriptor + 1, text.data(), outDescriptor[0]);
    return outDescriptor;
}

void LEditText::SetDescriptor(ConstStr255Param descriptor) {
    SetText(FromPString(descriptor));
}

SInt32 LEditText::GetValue() const {
    Str255 text;
    GetDescriptor(text);
    SInt32 number = 0;
    StringToNum(text, &number);
    return number;
}

// Unlike LControl's version, this neither pins the number to a range nor broadcasts, and it leaves
// mValue alone. GetValue parses the text afresh each time.
void LEditText::SetValue(SInt32 value) {
    Str255 text;
    NumToString(value, text);
    SetDescriptor(text);
}

void LEditText::SetText(const std::string& text) {
    mBuffer.SetText(text);
    // An old scroll position could hide the start of the new text.
    mScrollH = 0;
    Refresh();
}

void LEditText::SelectAll() {
    mBuffer.SelectAll();
    Redraw();
}

void LEditText::SetSelection(SInt32 start, SInt32 end) {
    mBuffer.SetSelection(start, end);
    Redraw();
}

Rect LEditText::TextRect() const {
    Rect frame{};
    CalcLocalFrameRect(frame);
    const SInt16 inset = (mAttributes & editAttr_Box) ? kTextInset : 1;
    // The edges are kept from crossing in a narrow field. With a box, a frame from 0 to 6 gives
    // left 4, and right would be 2 but is raised to 4, so the rectangle is empty and not inverted.
    frame.left = SInt16(std::min(frame.left + inset, int(frame.right)));
    frame.right = SInt16(std::max(frame.right - inset, int(frame.left)));
    return frame;
}

SInt32 LEditText::OffsetAt(Point local) {
    if (!FocusDraw()) return 0;
    UTextTraits::SetPortTextTraits(mTextTraitsID);
    const std::string& text = mBuffer.Text();
    const SInt32 x = local.h - TextRect().left + mScrollH;
    SInt32 offset = 0;
    // Stops at the first character whose middle lies right of x. With two characters 10 pixels
    // wide, x = 4 gives 0 (middle 5), x = 5 gives 1 (next middle 15), and x = 15 or more gives 2,
    // the end of the text.
    while (offset < SInt32(text.size())) {
        const SInt16 left = Width(text, offset);
        const SInt16 right = Width(text, offset + 1);
        if (x < (left + right) / 2) break;
        ++offset;
    }
    return offset;
}

void LEditText::ScrollToCaret() {
    if (!FocusDraw()) return;
    UTextTraits::SetPortTextTraits(mTextTraitsID);
    const Rect r = TextRect();
    const SInt16 visible = SInt16(r.right - r.left);
    const SInt32 caret = mBuffer.SelStart() == mBuffer.SelEnd()  ? mBuffer.SelEnd()
                         : mBuffer.SelStart() < mBuffer.SelEnd() ? mBuffer.SelEnd()
                                                                 : mBuffer.SelStart();
    const SInt16 x = Width(mBuffer.Text(), caret);
    // Scrolls just enough to put the caret on the last visible column: with 100 pixels visible and
    // the caret at 130, the scroll becomes 31 and the caret shows at 99.
    if (x - mScrollH > visible - 1) mScrollH = SInt16(x - visible + 1);
    if (x < mScrollH) mScrollH = x;
    // No scrolling past the text's end when it fits from the scroll position.
    const SInt16 whole = Width(mBuffer.Text(), SInt32(mBuffer.Text().size()));
    // The extra pixel leaves room for a caret after the last character. Text 80 pixels wide in a
    // field of 100 gives an upper limit of 0, so short text returns to the left edge.
    mScrollH = SInt16(std::clamp<SInt32>(mScrollH, 0, std::max(0, whole - visible + 1)));
}

void LEditText::Redraw() {
    // Blink and scroll are settled before drawing, because DrawSelf reads both. They are updated
    // even when the field is hidden.
    RestartBlink();
    ScrollToCaret();
    if (IsVisible() && FocusDraw()) DrawSelf();
}

void LEditText::RestartBlink() {
    mBlink.Restart();
    if (mShowsTarget && IsActive())
        StartIdling();
    else
        StopIdling();
}

void LEditText::SpendTime(const EventRecord& event) {
    if (!mShowsTarget || !IsActive()) {
        StopIdling();
        return;
    }
    // TurnAt is tested first, so it gets the event's time even while the field is hidden.
    if (mBlink.TurnAt(event.when) && IsVisible() && FocusDraw()) DrawSelf();
}

void LEditText::ActivateSelf() {
    RestartBlink();
    Refresh();
}

void LEditText::DeactivateSelf() {
    StopIdling();
    Refresh();
}

void LEditText::UserChangedText() {
    // The field is drawn before listeners hear of the change. They receive the field itself, not a
    // pointer to a 32-bit value as from other controls.
    Redraw();
    if (mValueMessage != msg_Nothing) BroadcastMessage(mValueMessage, this);
}

Boolean LEditText::HandleKeyPress(const EventRecord& keyEvent) {
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    const EventModifiers modifiers = keyEvent.modifiers;
    if (ch == kReturnChar || ch == kEnterChar || ch == kTabChar || ch == kEscapeChar)
        return LCommander::HandleKeyPress(keyEvent);
    if (modifiers & cmdKey) {
        // A command key no menu took: the editing commands are the field's own.
        const CommandT command = ch == 'x' || ch == 'X'   ? cmd_Cut
                                 : ch == 'c' || ch == 'C' ? cmd_Copy
                                 : ch == 'v' || ch == 'V' ? cmd_Paste
                                 : ch == 'a' || ch == 'A' ? cmd_SelectAll
                                                          : cmd_Nothing;
        if (command != cmd_Nothing) return ObeyCommand(command, nullptr);
        return LCommander::HandleKeyPress(keyEvent);
    }
    // The filter is asked only about keys that got this far: Return, Enter, Tab, Escape and
    // command combinations have already been dealt with. A rejected key beeps and counts as
    // handled, so it does not travel up the chain.
    if (mKeyFilter != nullptr) {
        const EKeyStatus status = mKeyFilter(keyEvent);
        if (status == keyStatus_PassUp) return LCommander::HandleKeyPress(keyEvent);
        if (status == keyStatus_Reject) {
            SysBeep(1);
            return true;
        }
    }
    switch (mBuffer.HandleKey(ch, modifiers)) {
    case EditLineBuffer::KeyResult::NotHandled:
        return LCommander::HandleKeyPress(keyEvent);
    case EditLineBuffer::KeyResult::Moved:
        Redraw();
        return true;
    case EditLineBuffer::KeyResult::Changed:
        UserChangedText();
        return true;
    }
    return true;
}

Boolean LEditText::ObeyCommand(CommandT command, void* ioParam) {
    const bool selection = mBuffer.SelStart() != mBuffer.SelEnd();
    switch (command) {
    case cmd_Cut:
    case cmd_Copy:
        // The copy comes before the delete, which removes the selected text. With no selection the
        // clipboard keeps its contents, yet the command still counts as handled.
        if (selection) UTextClipboard::SetText(mBuffer.SelectedText());
        if (command == cmd_Cut && selection && mBuffer.Delete(true)) UserChangedText();
        return true;
    case cmd_Paste:
        if (mBuffer.Insert(UTextClipboard::GetText())) UserChangedText();
        return true;
    case cmd_Clear:
        if (selection && mBuffer.Delete(true)) UserChangedText();
        return true;
    case cmd_SelectAll:
        SelectAll();
        return true;
    default:
        return LCommander::ObeyCommand(command, ioParam);
    }
}

void LEditText::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, StringPtr outName) {
    const bool selection = mBuffer.SelStart() != mBuffer.SelEnd();
    switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear:
        outEnabled = selection;
        return;
    case cmd_Paste:
        outEnabled = !UTextClipboard::GetText().empty();
        return;
    case cmd_SelectAll:
        outEnabled = !mBuffer.Text().empty();
        return;
    default:
        LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    }
}

void LEditText::ClickSelf(const SMouseDownEvent& inMouseDown) {
    // Becoming the target comes first, so the redraw below already shows the caret or selection.
    if (!IsTarget()) SwitchTarget(this);
    const SInt32 offset = OffsetAt(inMouseDown.whereLocal);
    if (GetClickCount() >= 2)
        mBuffer.SelectWordAt(offset);
    else if (inMouseDown.macEvent.modifiers & shiftKey)
        mBuffer.ExtendTo(offset);
    else
        mBuffer.SetSelection(offset, offset);
    Redraw();
    // A drag selects from where the click began.
    while (GetClickCount() < 2 && WaitMouseUp()) {
        EventsWaitForActivity(1);
        Point now;
        // GetMouse answers in the current port's local coordinates, so the field's port is focused
        // again after the wait.
        FocusDraw();
        GetMouse(&now);
        const SInt32 to = OffsetAt(now);
        // Finds the end that follows the mouse, to skip redrawing while it rests. After a plain
        // click at 5, dragging to 8 selects 5 to 8 and the moving end is 8; dragging to 2 selects
        // 2 to 5, where the end equals the click, so the moving end is 2.
        const SInt32 moving = mBuffer.SelStart() == mBuffer.SelEnd() || mBuffer.SelEnd() != offset
                                  ? mBuffer.SelEnd()
                                  : mBuffer.SelStart();
        if (to == moving) continue;
        mBuffer.ExtendTo(to);
        Redraw();
    }
}

void LEditText::BeTarget() {
    mShowsTarget = true;
    Redraw();
}

// Told before the target moves: from now on the field draws as one that is not the target.
void LEditText::DontBeTarget() {
    mShowsTarget = false;
    Redraw();
}

void LEditText::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    state.focused = mShowsTarget;
    if (mAttributes & editAttr_Box)
        ControlTheme::Draw(ControlTheme::Part::EditField, frame, state);
    else
        EraseRect(&frame);

    const Rect r = TextRect();
    // Scrolled text may reach past the field, so drawing is limited to the text rectangle within
    // the clip already in force. SetClip copies the region, which lets the temporary one be
    // disposed at once. The saved clip must be put back on each path out from here.
    RgnHandle saved = NewRgn();
    GetClip(saved);
    RgnHandle clip = NewRgn();
    RectRgn(clip, &r);
    SectRgn(saved, clip, clip);
    SetClip(clip);
    DisposeRgn(clip);

    // The traits must be set before the widths below are measured, or the caret and highlight
    // would not line up with the text.
    UTextTraits::SetPortTextTraits(mTextTraitsID);
    const std::string& text = mBuffer.Text();
    const bool live = state.enabled && state.active;
    const SInt16 start = Width(text, mBuffer.SelStart());
    const SInt16 end = Width(text, mBuffer.SelEnd());
    const SInt16 x0 = SInt16(r.left - mScrollH);
    if (state.focused && live) {
        if (mBuffer.SelStart() != mBuffer.SelEnd()) {
            const Rect hilite{r.top, SInt16(x0 + start), r.bottom, SInt16(x0 + end)};
            RGBColor saveFore;
            GetForeColor(&saveFore);
            const RGBColor selection{0xA4A4, 0xC8C8, 0xF0F0};
            RGBForeColor(&selection);
            // The highlight goes down before the text, which would otherwise be painted over.
            PaintRect(&hilite);
            RGBForeColor(&saveFore);
        } else if (mBlink.IsOn()) {
            PenNormal();
            MoveTo(SInt16(x0 + start), SInt16(r.top + 2));
            LineTo(SInt16(x0 + start), SInt16(r.bottom - 3));
        }
    }
    Rect line = r;
    line.left = x0;
    // The line is made as wide as the whole text and the clip trims it. With the text rectangle
    // from 4 to 104, no scroll and text 130 pixels wide, it runs from 4 to 135.
    line.right = SInt16(std::max<SInt32>(r.right, x0 + Width(text, SInt32(text.size())) + 1));
    ControlText::DrawLine(text, line, mTextTraitsID, teFlushLeft, live);
    SetClip(saved);
    DisposeRgn(saved);
}
