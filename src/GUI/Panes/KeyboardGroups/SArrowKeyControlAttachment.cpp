#include "GUI/Panes/KeyboardGroups/SArrowKeyControlAttachment.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LPane.h"

#include <algorithm>
#include <cstdint>

namespace {

enum : UInt8 {
    kLeftArrowChar = 28,
    kRightArrowChar = 29,
    kUpArrowChar = 30,
    kDownArrowChar = 31,
};

// The value one step on, held to what 32 bits hold (the control then keeps it in its range).
SInt32 Stepped(SInt32 value, SInt32 step) {
    return SInt32(std::clamp<SInt64>(SInt64(value) + step, INT32_MIN, INT32_MAX));
}

} // namespace

SArrowKeyControlAttachment::SArrowKeyControlAttachment(LStream* stream) : LAttachment(stream) {
    *stream >> mTargetID;
}

void SArrowKeyControlAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    // Only a key press carries a key event; a layout may attach it for every message.
    if (message != msg_KeyPress || ioParam == nullptr) return;
    auto* host = dynamic_cast<LPane*>(GetOwnerHost());
    auto* control =
        host == nullptr ? nullptr : dynamic_cast<LControl*>(host->FindPaneByID(mTargetID));
    if (control == nullptr) return;
    const auto& key = *static_cast<const EventRecord*>(ioParam);
    switch (UInt8(key.message & charCodeMask)) {
    case kLeftArrowChar:
        control->SetValue(Stepped(control->GetValue(), -1));
        break;
    case kRightArrowChar:
        control->SetValue(Stepped(control->GetValue(), 1));
        break;
    case kUpArrowChar:
        control->SetValue(control->GetMinValue());
        break;
    case kDownArrowChar:
        control->SetValue(control->GetMaxValue());
        break;
    default:
        return;
    }
    SetExecuteHost(false);
}
