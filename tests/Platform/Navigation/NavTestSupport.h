#pragma once
// Runs Navigation Services dialogs in tests: a script sees every step the dialog's callback
// gets and drives the dialog from there. A dialog still up after 20 seconds of null events is
// cancelled and the test fails, so a script that misses its step cannot hang the run.

#include "Platform/Navigation/Navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace NavTest {

struct Script {
    std::function<void(NavEventCallbackMessage, NavCBRec*)> step;
    std::vector<NavEventCallbackMessage> seen; // every message but null events
    int nullEvents = 0;

    static void Proc(NavEventCallbackMessage message, NavCBRec* params, void* data) {
        auto* script = static_cast<Script*>(data);
        if (message == kNavCBEvent) {
            if (params->eventData.eventDataParms.event == nullptr ||
                params->eventData.eventDataParms.event->what != nullEvent)
                ADD_FAILURE() << "an event callback without a null event";
            if (++script->nullEvents > 400) {
                ADD_FAILURE() << "the dialog is still up";
                NavCustomControl(params->context, kNavCtlCancel, nullptr);
                return;
            }
        } else {
            script->seen.push_back(message);
        }
        if (script->step) script->step(message, params);
    }
};

} // namespace NavTest
