#include "Platform/Framework/Controls/LRadioGroup.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/UReanimator.h"

#include <algorithm>

LRadioGroup::LRadioGroup() : LAttachment(msg_Nothing) {}

LRadioGroup::LRadioGroup(LStream* stream)
    : LAttachment(stream), mHost(dynamic_cast<LPane*>(LAttachable::GetDefaultAttachable())) {
    SInt16 count = 0;
    *stream >> count;
    if (count < 0) LException::Throw(err_BadLayout, "a radio group with a negative count");
    // Each id is read before it is kept, so a count past the data fails at its end.
    for (SInt16 i = 0; i < count; ++i) {
        PaneIDT id = 0;
        *stream >> id;
        mRadioIDs.push_back(id);
    }
}

void LRadioGroup::FinishCreate() {
    if (mHost == nullptr) return;
    for (PaneIDT id : mRadioIDs)
        if (auto* radio = dynamic_cast<LControl*>(mHost->FindPaneByID(id))) AddRadio(radio);
}

void LRadioGroup::AddRadio(LControl* radio) {
    Prune();
    if (radio == nullptr || std::any_of(mRadios.begin(), mRadios.end(),
                                        [&](const Radio& r) { return r.control == radio; }))
        return;
    mRadios.push_back({radio, radio});
    radio->AddListener(this);
    if (radio->GetValue() != 0) ListenToMessage(msg_ControlClicked, radio);
}

void LRadioGroup::Prune() {
    std::erase_if(mRadios, [&](const Radio& r) { return !HasBroadcaster(r.broadcaster); });
    if (std::none_of(mRadios.begin(), mRadios.end(),
                     [&](const Radio& r) { return r.control == mCurrent; }))
        mCurrent = nullptr;
}

LControl* LRadioGroup::GetCurrentRadio() const {
    for (const Radio& r : mRadios)
        if (r.control == mCurrent && HasBroadcaster(r.broadcaster)) return mCurrent;
    return nullptr;
}

PaneIDT LRadioGroup::GetCurrentRadioID() const {
    LControl* current = GetCurrentRadio();
    return current == nullptr ? 0 : current->GetPaneID();
}

void LRadioGroup::ListenToMessage(MessageT message, void* ioParam) {
    if (message != msg_ControlClicked) return;
    Prune();
    auto* clicked = static_cast<LControl*>(ioParam);
    // Only the group's own buttons.
    if (std::none_of(mRadios.begin(), mRadios.end(),
                     [&](const Radio& r) { return r.control == clicked; }))
        return;
    LControl* before = mCurrent;
    mCurrent = clicked;
    if (before != nullptr && before != clicked) before->SetValue(0);
}
