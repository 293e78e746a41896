// The desktop's font name setting from outside bytes, read into a font record: a name that
// gives a record gives a family.

#include "FuzzSupport.h"
#include "Platform/InternetConfig/InternetConfig.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ICFontRecord record;
    const bool found =
        ICFontFromDesktopName(std::string_view(reinterpret_cast<const char*>(data), size), record);
    FUZZ_CHECK(!found || record.font[0] > 0, "a font record without a family");
    FUZZ_CHECK(record.size >= 0, "a negative size");
    return 0;
}
