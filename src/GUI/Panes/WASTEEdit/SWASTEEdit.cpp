/*
 * Adds broadcasts, white erasing, Tab handling and a disabled state to the kit's text pane by
 * overriding its hooks. Disabling and enabling are linked by mSavedTextAttributes: the one stores
 * the attributes and masks some off, the other puts them back.
 */
#include "GUI/Panes/WASTEEdit/SWASTEEdit.h"

#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt8 kTabChar = 0x09;
// Clears bits 0x6000 and keeps the rest.
constexpr UInt16 kKeepAttributes = 0x9FFF;
constexpr SInt32 kWholeText = 32767;
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

} // namespace

SWASTEEdit::SWASTEEdit(LStream* stream) : CWASTEEdit(stream) {
    // Filled at once, so that enabling a field that was never disabled restores the layout's
    // attributes and not 0.
    mSavedTextAttributes = mTextAttributes;
    *stream >> mChangedMessage >> mBeTargetMessage >> mDontBeTargetMessage;
}

StringPtr SWASTEEdit::GetDescriptor(Str255 outDescriptor) const {
    const std::string& text = GetText();
    outDescriptor[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(outDescriptor + 1, text.data(), outDescriptor[0]);
    return outDescriptor;
}

void SWASTEEdit::SetDescriptor(ConstStr255Param descriptor) {
    // The old text is deleted before the insertion, so an empty descriptor still clears the field.
    CWASTEEdit::SetSelection(0, kWholeText);
    Delete();
    InsertPtr(descriptor + 1, descriptor[0], nullptr, false, true);
}

void SWASTEEdit::SetDescriptor(Handle text) {
    SelectAll();
    InsertHandle(text, nullptr, false, true);
}

void SWASTEEdit::ApplyForeAndBackColors() {
    CWASTEEdit::ApplyForeAndBackColors();
    // Erasing paints the background colour here (the port has no background pattern).
    RGBBackColor(&kWhite);
}

Boolean SWASTEEdit::HandleKeyPress(const EventRecord& keyEvent) {
    if (UInt8(keyEvent.message & charCodeMask) == kTabChar)
        return LCommander::HandleKeyPress(keyEvent);
    // Puts the port's colours back on return, so the white set for the kit's erasing does not leak
    // into other drawing.
    StColorPenState keep;
    RGBBackColor(&kWhite);
    return CWASTEEdit::HandleKeyPress(keyEvent);
}

void SWASTEEdit::ClickSelf(const SMouseDownEvent& inMouseDown) {
    // The field becomes the target before the kit handles the click.
    if (!IsTarget()) LCommander::SwitchTarget(this);
    CWASTEEdit::ClickSelf(inMouseDown);
}

void SWASTEEdit::DisableSelf() {
    // Saved afresh at each disabling. Attributes changed while the field is disabled are lost when
    // EnableSelf restores these.
    mSavedTextAttributes = mTextAttributes;
    mTextAttributes &= kKeepAttributes;
    if (IsOnDuty()) LCommander::SwitchTarget(GetSuperCommander());
    Refresh();
}

void SWASTEEdit::EnableSelf() {
    mTextAttributes = mSavedTextAttributes;
    Refresh();
}

void SWASTEEdit::UserChangedText() {
    if (mChangedMessage != 0) BroadcastMessage(mChangedMessage, this);
}

void SWASTEEdit::BeTarget() {
    // The kit's part runs first, so listeners hear the message after it is done; DontBeTarget
    // keeps the same order.
    CWASTEEdit::BeTarget();
    if (mBeTargetMessage != 0) BroadcastMessage(mBeTargetMessage, this);
}

void SWASTEEdit::DontBeTarget() {
    CWASTEEdit::DontBeTarget();
    if (mDontBeTargetMessage != 0) BroadcastMessage(mDontBeTargetMessage, this);
}
