#include "GUI/Attachments/Commands/SCommandDispatcher.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LCommander.h"

#include <iterator>

SCommandDispatcher::SCommandDispatcher(LCommander* commander) : LAttachment(msg_AnyMessage, true) {
    if (commander != nullptr) commander->AddAttachment(this, nullptr, true);
}

SCommandDispatcher::~SCommandDispatcher() {
    // While the map still stands, so each attachment that goes leaves it as well.
    RemoveAllAttachments();
}

void SCommandDispatcher::AddCommandAttachment(LAttachment* attachment, CommandT command) {
    if (attachment == nullptr) return;
    // The map first: when taking the attachment fails, the map entry is put back, and the
    // attachment is owned by nobody here (its maker deletes it).
    auto [entry, inserted] = mMap.try_emplace(command, attachment);
    LAttachment* earlier = inserted ? nullptr : entry->second;
    entry->second = attachment;
    try {
        AddAttachment(attachment, nullptr, true);
    } catch (...) {
        if (inserted)
            mMap.erase(entry);
        else
            entry->second = earlier;
        throw;
    }
}

LAttachment* SCommandDispatcher::FindCommandAttachment(CommandT command) const {
    auto entry = mMap.find(command);
    return entry == mMap.end() ? nullptr : entry->second;
}

void SCommandDispatcher::RemoveAttachment(LAttachment* attachment) {
    for (auto entry = mMap.begin(); entry != mMap.end();)
        entry = entry->second == attachment ? mMap.erase(entry) : std::next(entry);
    LAttachable::RemoveAttachment(attachment);
}

void SCommandDispatcher::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    CommandT key = message;
    if (message == msg_CommandStatus) {
        if (ioParam == nullptr) return;
        key = static_cast<SCommandStatus*>(ioParam)->command;
    }
    LAttachment* attachment = FindCommandAttachment(key);
    if (attachment == nullptr) return;
    DeletionWatch::Scope watch(mWatch);
    const Boolean executeHost = attachment->Execute(message, ioParam);
    // The command may have closed the pane, and the dispatcher with it.
    if (!watch.Deleted()) SetExecuteHost(executeHost);
}
