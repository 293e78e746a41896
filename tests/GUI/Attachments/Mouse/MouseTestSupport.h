#pragma once
// A target commander for the attachments' tests: it answers the commands it is told are
// enabled, records the status asked and the commands it is sent, and may run an action when a
// command comes.

#include "Platform/Framework/LCommander.h"

#include <functional>
#include <set>
#include <vector>

namespace MouseTest {

class Target : public LCommander {
public:
    Target() : LCommander(nullptr) { SwitchTarget(this); }
    ~Target() override {
        if (GetTarget() == this) SwitchTarget(nullptr);
    }
    Boolean ObeyCommand(CommandT command, void* param) override {
        obeyed.push_back(command);
        params.push_back(param);
        if (onCommand) onCommand(command);
        return true;
    }
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean&, UInt16&,
                           StringPtr) override {
        asked.push_back(command);
        enabled = enabledCommands.count(command) > 0;
    }

    std::set<CommandT> enabledCommands;
    std::vector<CommandT> obeyed, asked;
    std::vector<void*> params;
    std::function<void(CommandT)> onCommand;
};

} // namespace MouseTest
