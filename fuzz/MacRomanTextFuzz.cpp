// Text conversion and comparison: Mac Roman to UTF-8 and back gives the same bytes; UTF-8 from
// outside (file names, pasted text) becomes Mac Roman that converts back to itself; the string
// comparisons agree with themselves; the words found in a text lie in it, in order, apart and
// not empty.

#include "FuzzSupport.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Text/TextWords.h"

namespace {

void Compare(FuzzSupport::Input& in) {
    Str255 a = {0}, b = {0};
    const auto first = in.TakeBytes(in.Take<uint8_t>());
    const auto second = in.TakeBytes(in.Take<uint8_t>());
    a[0] = UInt8(first.size());
    std::memcpy(a + 1, first.data(), first.size());
    b[0] = UInt8(second.size());
    std::memcpy(b + 1, second.data(), second.size());
    for (int mode = 0; mode < 4; ++mode) {
        const Boolean caseSensitive = mode & 1, diacSensitive = mode & 2;
        const SInt16 ab = RelString(a, b, caseSensitive, diacSensitive);
        const SInt16 ba = RelString(b, a, caseSensitive, diacSensitive);
        FUZZ_CHECK(ab == -ba, "RelString is not antisymmetric");
        FUZZ_CHECK(RelString(a, a, caseSensitive, diacSensitive) == 0, "a string unlike itself");
        FUZZ_CHECK(EqualString(a, b, caseSensitive, diacSensitive) == (ab == 0),
                   "EqualString and RelString disagree");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = MacRomanToUTF8(bytes);
    FUZZ_CHECK(UTF8ToMacRoman(utf8) == bytes, "Mac Roman lost on its way through UTF-8");

    const std::string roman = UTF8ToMacRoman(bytes);
    FUZZ_CHECK(UTF8ToMacRoman(MacRomanToUTF8(roman)) == roman, "converted text is not stable");

    size_t end = 0;
    for (auto [first, past] : FindWords(bytes)) {
        FUZZ_CHECK(first >= end && first < past && past <= bytes.size(), "a word out of place");
        end = past;
    }

    FuzzSupport::Input in(data, size);
    Compare(in);
    return 0;
}
