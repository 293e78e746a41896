#pragma once
// Commands bound to keys by a key-command table ('KCmd'): each key press its host is given
// (message 814 with the event) is offered to the table's records in order, and the first
// record that matches uses the key up. A matching record with a command sends it to the
// target when the target has it enabled; a disabled command, or a record with command 0,
// only silences the key. A key no record matches goes on to the host.
//
// The table is big-endian: a 16-bit signed count, then count records of 12 bytes (command,
// 32-bit signed; key, 32-bit: the character code in bits 0-7, the virtual key code in bits
// 8-15 or 0 for any key; modifiers and modifier mask, 16-bit each).

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachment.h"

#include <cstddef>
#include <vector>

class SKeyCommandAttachment : public LAttachment {
public:
    static constexpr ResType kTableType = FourCC("KCmd");
    static constexpr size_t kRecordSize = 12;

    struct KeyCommand {
        SInt32 command = 0;
        UInt32 key = 0;
        UInt16 modifiers = 0;
        UInt16 modifierMask = 0;

        // Whether the event is this record's key: the masked modifiers, the character code
        // and, when the record names one, the key code agree.
        bool Matches(const EventRecord& event) const;
        // True when the event matches (the key is used up); the command then goes to the
        // target if the target has it enabled.
        bool HandleKeyEvent(const EventRecord& event) const;
    };

    // Reads table resID of the current resource chain. Throws LException(resNotFound) when
    // there is none and LException(mapReadErr) when its bytes are not a table.
    explicit SKeyCommandAttachment(ResIDT resID);

    // The records of a table's bytes; false (and the list left as it was) when the count is
    // negative or the records run past the bytes.
    static bool ReadTable(const UInt8* bytes, size_t size, std::vector<KeyCommand>& commands);

    const std::vector<KeyCommand>& GetKeyCommands() const { return mKeyCommands; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    std::vector<KeyCommand> mKeyCommands;
};
