#pragma once
// Runs Navigation Services dialogs in tests: a script sees every step the dialog's callback
// gets and drives the dialog from there. A dialog still up after 400 event callbacks (20 seconds)
// is cancelled and the test fails, so a script that misses its step cannot hang the run.

#include "Platform/Navigation/Navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace NavTest {

struct Script {
    std::function<void(NavEventCallbackMessage, NavCBRec*)> step;
    std::vector<NavEventCallbackMessage> seen; // every message but null events
    int events = 0; // kNavCBEvent callbacks: null events, or our windows' updates

    static void Proc(NavEventCallbackMessage message, NavCBRec* params, void* data) {
        auto* script = static_cast<Script*>(data);
        if (message == kNavCBEvent) {
            if (params->eventData.eventDataParms.event == nullptr)
                ADD_FAILURE() << "an event callback without an event";
            if (++script->events > 400) {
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
