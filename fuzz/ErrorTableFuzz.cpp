// The error-text table ('ERR#') from outside bytes: the first eight bytes are the code looked
// up (as a 64-bit value, so codes beyond 32 bits come too), the rest the table. String list
// 1060 of a resource file in memory holds a few texts, one of them empty. The text found is
// never empty, and it is either the code in decimal or the string of the first whole record
// that lists the code.

#include "FuzzSupport.h"
#include "GUI/Application/ErrorReporter/ErrorTable.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

namespace {

constexpr SInt16 kList = 1060;

// A resource file in memory with string list 1060: "Out of memory", "", "Disk full".
void InstallStrings() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    OSErr err = noErr;
    if (MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err) == -1)
        std::abort();
    const std::string list = std::string("\x00\x03\x0DOut of memory\x00\x09"
                                         "Disk full",
                                         26);
    Handle h = NewHandle(Size(list.size()));
    if (h == nullptr) std::abort();
    std::memcpy(*h, list.data(), list.size());
    AddResource(h, FourCC("STR#"), kList, nullptr);
}

std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InstallStrings();
    FuzzSupport::Input input(data, size);
    const long code = long(input.Take<int64_t>());
    std::span<const uint8_t> table = input.Rest();
    // The table in a block of its own size, so a read past its end is seen.
    std::vector<UInt8> bytes(table.begin(), table.end());
    Str255 text;
    ErrorTable::TextOfCode(bytes.empty() ? nullptr : bytes.data(), bytes.size(), code, text);
    FUZZ_CHECK(text[0] != 0, "an empty text");
    const std::string shown = Text(text);
    std::string expected = std::to_string(code);
    for (size_t at = 0; at + ErrorTable::kRecordSize <= bytes.size();
         at += ErrorTable::kRecordSize) {
        if (long(SInt32(ReadBE32(&bytes[at]))) != code) continue;
        Str255 listed;
        GetIndString(listed, SInt16(ReadBE16(&bytes[at + 4])), SInt16(ReadBE16(&bytes[at + 6])));
        if (listed[0] != 0) expected = Text(listed);
        break;
    }
    FUZZ_CHECK(shown == expected, "not the first listed text or the number");
    return 0;
}
