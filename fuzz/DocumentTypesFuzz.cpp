// The application's declared document types, read from a string list: every type taken has a
// file type and an extension of letters and digits, and the list written back from them reads
// back the same.

#include "FuzzSupport.h"
#include "Platform/Navigation/DocumentTypes.h"

#include <cctype>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto types = LaunchServices::ParseDocumentTypes(data, size);
    FUZZ_CHECK(types.size() <= 0xFFFF, "more types than the list can hold");
    std::string list{char(types.size() >> 8), char(types.size())};
    for (const LaunchServices::DocumentType& type : types) {
        FUZZ_CHECK(!type.extension.empty() && type.extension.size() <= 250, "a bad extension");
        for (const char c : type.extension)
            FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(c)) != 0, "a bad extension");
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8)
            text += char(type.fileType >> shift);
        text += " " + type.extension;
        list += char(text.size()) + text;
    }
    const auto again = LaunchServices::ParseDocumentTypes(
        reinterpret_cast<const UInt8*>(list.data()), list.size());
    FUZZ_CHECK(again.size() == types.size(), "a written list reads back differently");
    for (size_t index = 0; index < types.size(); ++index)
        FUZZ_CHECK(again[index].fileType == types[index].fileType &&
                       again[index].extension == types[index].extension,
                   "a written list reads back differently");
    return 0;
}
