/*
 * Moves the target among a commander's subcommanders in response to Tab. HandleKeyPress picks the
 * direction and RotateTarget does the search, which BeTarget also uses to pass the target on.
 */
#include "Platform/Framework/Controls/LTabGroup.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LPane.h"

namespace {

constexpr UInt8 kTabChar = 0x09;

// A subcommander that Tab can move to: a pane that is shown and enabled.
bool Tabbable(LCommander* commander) {
    auto* pane = dynamic_cast<LPane*>(commander);
    return pane != nullptr && pane->IsVisible() && pane->IsEnabled();
}

} // namespace

LTabGroup::LTabGroup(LCommander* super) : LCommander(super) {}

LTabGroup::LTabGroup(LStream*) {}

Boolean LTabGroup::RotateTarget(Boolean backward) {
    const TArray<LCommander*>& subs = GetSubCommanders();
    const SInt32 count = SInt32(subs.GetCount());
    if (count == 0) return false;
    // The subcommander on duty: the target or the one the target lies under.
    SInt32 current = 0;
    // Stays 0 when none is on duty; the search then starts at the first item, or at the last when
    // going backward.
    for (SInt32 i = 1; i <= count; ++i)
        if (subs[i]->IsOnDuty()) current = i;
    for (SInt32 step = 1; step <= count; ++step) {
        SInt32 next = current == 0 ? (backward ? count + 1 - step : step)
                                   : (backward ? current - step : current + step);
        // Wraps into 1..count, adding count because % can be negative. With 3 items, 4 becomes 1
        // and 0 becomes 3.
        next = ((next - 1) % count + count) % count + 1;
        if (next != current && Tabbable(subs[next])) return SwitchTarget(subs[next]);
    }
    return false;
}

Boolean LTabGroup::HandleKeyPress(const EventRecord& keyEvent) {
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    const EventModifiers others = cmdKey | optionKey | controlKey;
    if (ch == kTabChar && (keyEvent.modifiers & others) == 0 &&
        (keyEvent.what == keyDown || keyEvent.what == autoKey)) {
        // Tab counts as handled even when no other subcommander can take the target.
        RotateTarget((keyEvent.modifiers & shiftKey) != 0);
        return true;
    }
    return LCommander::HandleKeyPress(keyEvent);
}

void LTabGroup::BeTarget() {
    RotateTarget(false);
}
