#include "Platform/Framework/Controls/LRadioGroupView.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/LStream.h"

#include <algorithm>

LRadioGroupView::LRadioGroupView() = default;

LRadioGroupView::LRadioGroupView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo)
    : LView(paneInfo, viewInfo) {}

LRadioGroupView::LRadioGroupView(LStream* stream) : LView(stream) {
    *stream >> mInitialID;
}

void LRadioGroupView::FinishCreateSelf() {
    LView::FinishCreateSelf();
    const TArray<LPane*>& panes = GetSubPanes();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(panes.GetCount()); ++i)
        if (auto* radio = dynamic_cast<LControl*>(panes[i])) AddRadio(radio);
    SetCurrentRadioID(mInitialID);
}

bool LRadioGroupView::IsAlive(const Radio& radio) const {
    return HasBroadcaster(radio.broadcaster);
}

void LRadioGroupView::AddRadio(LControl* radio) {
    if (radio == nullptr || std::any_of(mRadios.begin(), mRadios.end(), [&](const Radio& r) {
            return r.control == radio && IsAlive(r);
        }))
        return;
    std::erase_if(mRadios, [&](const Radio& r) { return !IsAlive(r); });
    mRadios.push_back({radio, radio});
    radio->AddListener(this);
    if (radio->GetValue() != 0) ListenToMessage(msg_ControlClicked, radio);
}

std::vector<LControl*> LRadioGroupView::GetRadios() const {
    std::vector<LControl*> radios;
    for (const Radio& r : mRadios)
        if (IsAlive(r)) radios.push_back(r.control);
    return radios;
}

LControl* LRadioGroupView::GetCurrentRadio() const {
    for (const Radio& r : mRadios)
        if (r.control == mCurrent && IsAlive(r)) return mCurrent;
    return nullptr;
}

PaneIDT LRadioGroupView::GetCurrentRadioID() const {
    LControl* current = GetCurrentRadio();
    return current == nullptr ? 0 : current->GetPaneID();
}

void LRadioGroupView::SetCurrentRadioID(PaneIDT id) {
    if (id == 0) return;
    for (LControl* radio : GetRadios())
        if (radio->GetPaneID() == id) {
            radio->SetValue(1);
            return;
        }
}

SInt32 LRadioGroupView::GetValue() const {
    const std::vector<LControl*> radios = GetRadios();
    const auto found = std::find(radios.begin(), radios.end(), GetCurrentRadio());
    return found == radios.end() ? 0 : SInt32(found - radios.begin()) + 1;
}

void LRadioGroupView::SetValue(SInt32 value) {
    const std::vector<LControl*> radios = GetRadios();
    LControl* chosen = value >= 1 && value <= SInt32(radios.size()) ? radios[value - 1] : nullptr;
    for (LControl* radio : radios) {
        const bool was = radio->IsBroadcasting();
        radio->StopBroadcasting();
        radio->SetValue(radio == chosen ? 1 : 0);
        if (was) radio->StartBroadcasting();
    }
    mCurrent = chosen;
}

void LRadioGroupView::ListenToMessage(MessageT message, void* ioParam) {
    if (message != msg_ControlClicked) return;
    auto* clicked = static_cast<LControl*>(ioParam);
    const std::vector<LControl*> radios = GetRadios();
    // Only the group's own buttons.
    if (std::find(radios.begin(), radios.end(), clicked) == radios.end()) return;
    LControl* before = GetCurrentRadio();
    mCurrent = clicked;
    if (before != nullptr && before != clicked) before->SetValue(0);
}
