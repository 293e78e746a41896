#pragma once
// A target for the tests of menus mirrored into the program's panes: it answers the commands'
// status from a table (enabled, marked, renamed) and writes down the commands it obeys with
// their parameters.

#include "Platform/Framework/LCommander.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace StatusTable {

struct Status {
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;
};

class StatusTableCommander : public LCommander {
public:
    StatusTableCommander() : LCommander(nullptr) {}
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        const auto found = mStatus.find(command);
        if (found == mStatus.end()) return;
        enabled = found->second.enabled;
        usesMark = found->second.usesMark;
        mark = found->second.mark;
        name[0] = UInt8(found->second.name.size());
        std::copy(found->second.name.begin(), found->second.name.end(), name + 1);
    }
    Boolean ObeyCommand(CommandT command, void* param) override {
        mObeyed.push_back({command, param});
        return true;
    }
    // The commands obeyed, in order.
    std::vector<CommandT> Commands() const {
        std::vector<CommandT> commands;
        for (const auto& [command, param] : mObeyed)
            commands.push_back(command);
        return commands;
    }

    std::map<CommandT, Status> mStatus;
    std::vector<std::pair<CommandT, void*>> mObeyed;
};

} // namespace StatusTable
