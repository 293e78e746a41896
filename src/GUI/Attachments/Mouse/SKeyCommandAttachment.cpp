/*
 * Decodes a key-command table into records once, at construction, and compares each key press with
 * them in order. ExecuteSelf looks for the first match and leaves the status check and the sending
 * to HandleKeyEvent, which matches again so that it also works on a record by itself. The host
 * flag is settled before the command goes out.
 */
#include "GUI/Attachments/Mouse/SKeyCommandAttachment.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr UInt32 kCharCodeBits = 0x000000FF;
constexpr UInt32 kKeyCodeBits = 0x0000FF00;

} // namespace

bool SKeyCommandAttachment::KeyCommand::Matches(const EventRecord& event) const {
    // Only the bits in the mask count: with mask 0x0300 and modifiers 0x0100, an event with 0x0500
    // passes and one with 0x0300 does not. A record with a modifier bit outside its mask can never
    // match.
    if ((event.modifiers & modifierMask) != modifiers) return false;
    const UInt32 message = UInt32(event.message);
    if ((message & kCharCodeBits) != (key & kCharCodeBits)) return false;
    // A key of 0x0061 takes character 0x61 from any physical key, while 0x1261 takes it only from
    // key code 0x12.
    return (key & kKeyCodeBits) == 0 || (message & kKeyCodeBits) == (key & kKeyCodeBits);
}

bool SKeyCommandAttachment::KeyCommand::HandleKeyEvent(const EventRecord& event) const {
    if (!Matches(event)) return false;
    if (command == cmd_Nothing) return true;
    LCommander* target = LCommander::GetTarget();
    if (target == nullptr) return true;
    Boolean enabled = false, usesMark = false;
    UInt16 mark = noMark;
    Str255 name;
    // An empty Pascal string, so the name is valid even if the target leaves it alone.
    name[0] = 0;
    target->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    if (enabled) {
        LCommander::SetUpdateCommandStatus(true);
        target->ProcessCommand(command, nullptr);
    }
    return true;
}

SKeyCommandAttachment::SKeyCommandAttachment(ResIDT resID) : LAttachment(msg_KeyPress, true) {
    Handle table = GetResource(kTableType, resID);
    if (table == nullptr) LException::Throw(resNotFound, "no such key-command table");
    // ReadTable works through a raw pointer and allocates memory, which could move an unlocked
    // block.
    HLock(table);
    const bool read = ReadTable(reinterpret_cast<const UInt8*>(*table),
                                size_t(GetHandleSize(table)), mKeyCommands);
    HUnlock(table);
    ReleaseResource(table);
    // Thrown only now, so a table that cannot be read is unlocked and released like a good one.
    if (!read) LException::Throw(mapReadErr, "key-command table shorter than its count");
}

bool SKeyCommandAttachment::ReadTable(const UInt8* bytes, size_t size,
                                      std::vector<KeyCommand>& commands) {
    if (bytes == nullptr || size < 2) return false;
    // Read as signed, so 0xFFFF is -1 and refused. A count of 2 needs 2 + 2 * 12 = 26 bytes; bytes
    // beyond that are ignored.
    const SInt32 count = SInt16(ReadBE16(bytes));
    if (count < 0 || size < 2 + size_t(count) * kRecordSize) return false;
    std::vector<KeyCommand> read(static_cast<size_t>(count));
    const UInt8* record = bytes + 2;
    for (KeyCommand& entry : read) {
        entry.command = SInt32(ReadBE32(record));
        entry.key = ReadBE32(record + 4);
        entry.modifiers = ReadBE16(record + 8);
        entry.modifierMask = ReadBE16(record + 10);
        record += kRecordSize;
    }
    // Swapped in only when complete, so the caller's list is untouched if the allocation throws.
    commands.swap(read);
    return true;
}

void SKeyCommandAttachment::ExecuteSelf(MessageT, void* ioParam) {
    SetExecuteHost(true);
    if (ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    for (const KeyCommand& entry : mKeyCommands) {
        if (!entry.Matches(event)) continue;
        // The command may close the window that owns this attachment: nothing of it is
        // touched once the command is sent.
        SetExecuteHost(false);
        // The copy outlives mKeyCommands if the command destroys it, and the return leaves the
        // loop before its iterator is used again.
        const KeyCommand found = entry;
        found.HandleKeyEvent(event);
        return;
    }
}
