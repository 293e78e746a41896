/*
 * Looks an error code up in a table of records, with the code's own digits as the text to fall
 * back on.
 */
#include "GUI/Application/ErrorReporter/ErrorTable.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <string>

void ErrorTable::TextOfCode(const UInt8* table, size_t size, long code, Str255 text) {
    // Written first, so every early return leaves a usable text.
    const std::string digits = std::to_string(code);
    text[0] = UInt8(digits.size());
    std::memcpy(text + 1, digits.data(), digits.size());
    if (table == nullptr) return;
    // A 20-byte table gives the records at 0 and 8; the 4 bytes left over are ignored.
    for (size_t at = 0; at + kRecordSize <= size; at += kRecordSize) {
        // The cast through SInt32 keeps the sign: 0xFFFFFFD5 is read as -43.
        if (long(SInt32(ReadBE32(table + at))) != code) continue;
        Str255 listed;
        GetIndString(listed, SInt16(ReadBE16(table + at + 4)), SInt16(ReadBE16(table + at + 6)));
        if (listed[0] != 0) std::memcpy(text, listed, size_t(listed[0]) + 1);
        return;
    }
}
