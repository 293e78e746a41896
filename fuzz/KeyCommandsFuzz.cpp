// Key-command tables ('KCmd') from outside bytes. A table that reads must fit its bytes and
// write back to the bytes it came from; a refused one leaves the list alone. A key made of a
// record's own character, key code and modifiers matches it exactly when the record's
// modifiers lie within its mask.

#include "FuzzSupport.h"
#include "GUI/Attachments/Mouse/SKeyCommandAttachment.h"
#include "Platform/Core/BigEndian.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using KeyCommand = SKeyCommandAttachment::KeyCommand;
    std::vector<KeyCommand> records = {KeyCommand{7, 8, 9, 10}};
    if (!SKeyCommandAttachment::ReadTable(data, size, records)) {
        FUZZ_CHECK(records.size() == 1 && records[0].command == 7 && records[0].modifierMask == 10,
                   "a refused table changed the list");
        return 0;
    }
    FUZZ_CHECK(2 + SKeyCommandAttachment::kRecordSize * records.size() <= size,
               "more records than bytes");
    std::vector<UInt8> written;
    AppendBE16(written, UInt16(records.size()));
    for (const KeyCommand& r : records) {
        AppendBE32(written, UInt32(r.command));
        AppendBE32(written, r.key);
        AppendBE16(written, r.modifiers);
        AppendBE16(written, r.modifierMask);
    }
    FUZZ_CHECK(std::memcmp(written.data(), data, written.size()) == 0,
               "a record changed on its way in");
    for (const KeyCommand& r : records) {
        EventRecord key{};
        key.what = keyDown;
        key.message = EventMessage(r.key & 0xFFFF);
        key.modifiers = EventModifiers(r.modifiers);
        const bool reachable = (r.modifiers & ~r.modifierMask) == 0;
        FUZZ_CHECK(r.Matches(key) == reachable, "a record's own key was judged wrongly");
        key.message ^= 0x01;
        FUZZ_CHECK(!r.Matches(key), "another character matched");
    }
    return 0;
}
