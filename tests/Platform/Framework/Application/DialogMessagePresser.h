#pragma once
// Sends the running dialog its messages from the event loop, one a turn, as its controls would:
// the dialog handler on duty is the first one up the target's chain of commanders.

#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LPeriodical.h"

#include <cstddef>
#include <utility>
#include <vector>

class DialogMessagePresser : public LPeriodical {
public:
    explicit DialogMessagePresser(std::vector<MessageT> messages) : mMessages(std::move(messages)) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            if (auto* handler = dynamic_cast<StDialogHandler*>(c)) {
                if (mNext < mMessages.size()) handler->ListenToMessage(mMessages[mNext++], nullptr);
                return;
            }
        }
    }

private:
    std::vector<MessageT> mMessages;
    std::size_t mNext = 0;
};
