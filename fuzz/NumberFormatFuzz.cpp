// Number formats and number translation. The input is a switch byte, a number parts table (as
// a 'NoPt' resource stores it), a format string, a number as text and a number's bytes. With
// the switch's low bit clear the table is the application's own ('NoPt' 200) and the round
// trips below are checked; otherwise the input's table is used as it is (a table whose
// symbols overlap cannot give its formats back) and only the readers' safety counts. A compiled
// format written back as text compiles to the same record; a number shown and read back keeps
// its text from the second round on; NumToString and StringToNum agree.

#include "FuzzSupport.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Text/NumberFormatting.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

bool gChecked = true; // whether the round trips of the formats are checked

#define FORMAT_CHECK(condition, what)                                                              \
    do {                                                                                           \
        if (gChecked) FUZZ_CHECK(condition, what);                                                 \
    } while (0)

const NumberParts& ApplicationParts() {
    static const NumberParts parts = [] {
        NumberParts p{};
        OSErr err = noErr;
        if (MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err) != -1) {
            if (Handle h = Get1Resource(FourCC("NoPt"), 200))
                UnflattenNumberParts(*h, GetHandleSize(h), &p);
            MacResources::CloseAll();
        }
        return p;
    }();
    return parts;
}

void TakeString(FuzzSupport::Input& in, Str255 s) {
    const auto bytes = in.TakeBytes(in.Take<uint8_t>());
    s[0] = UInt8(bytes.size());
    std::memcpy(s + 1, bytes.data(), bytes.size());
}

// Whether every part of a format (written with the application's table) shows what its
// numbers need to be read back: a digit placeholder, and one for the exponent in scientific
// form, and at most one sign. A part without digits shows none, one without exponent digits
// drops the exponent, several signs cannot be told apart; such formats show text that does not
// give its number back, which is no fault of the reader.
bool ShowsItsNumbers(const Str255 canonical) {
    const std::string_view text(reinterpret_cast<const char*>(canonical + 1), canonical[0]);
    if (text.find_first_of("'\\") != std::string_view::npos) return false; // literal text
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        const size_t e = part.find('E');
        const std::string_view mantissa = part.substr(0, e);
        const std::string_view exponent = e == std::string_view::npos
                                              ? std::string_view()
                                              : part.substr(std::min(e + 2, part.size()));
        auto digits = [](std::string_view s) { return s.find_first_of("0#^") != s.npos; };
        auto signs = [](std::string_view s) {
            return std::count_if(s.begin(), s.end(), [](char c) { return c == '-' || c == '+'; });
        };
        if (!digits(mantissa) || (e != std::string_view::npos && !digits(exponent)) ||
            signs(mantissa) + signs(exponent) > 1)
            return false;
        start = end + 1;
    }
    return true;
}

bool SameRecord(const NumFormatString& a, const NumFormatString& b) {
    return a.fLength == b.fLength && a.fVersion == b.fVersion &&
           std::memcmp(a.data, b.data, a.fLength) == 0;
}

void Formats(const NumberParts& parts, FuzzSupport::Input& in) {
    Str255 format, text;
    TakeString(in, format);
    TakeString(in, text);
    const double number = in.Take<double>();

    NumFormatString record{};
    if (StringToFormatRec(format, &parts, &record) != fFormatOK) return;
    Str255 canonical = {0};
    TripleInt positions;
    if (FormatRecToString(&record, &parts, canonical, positions) == fFormatOK) {
        NumFormatString again{};
        FORMAT_CHECK(StringToFormatRec(canonical, &parts, &again) == fFormatOK,
                     "a written format does not compile");
        FORMAT_CHECK(SameRecord(record, again), "a format changed on its way through text");
    }

    extended80 x;
    StringToExtended(text, &record, &parts, &x);
    DoubleToExtended(number, x);
    if (!std::isfinite(number)) return;
    // A number shown and read back may come back as another part's number (a negative part
    // that shows no sign reads as positive); from then on showing and reading are stable.
    Str255 shown;
    if (ExtendedToString(&x, &record, &parts, shown) != fFormatOK) return;
    if (!ShowsItsNumbers(canonical)) return;
    extended80 read;
    if (StringToExtended(shown, &record, &parts, &read) != fFormatOK) return;
    Str255 once, twice;
    if (ExtendedToString(&read, &record, &parts, once) != fFormatOK) return;
    extended80 again;
    if (StringToExtended(once, &record, &parts, &again) != fFormatOK) {
        FORMAT_CHECK(false, "a number's own text cannot be read");
        return;
    }
    if (ExtendedToString(&again, &record, &parts, twice) != fFormatOK) {
        FORMAT_CHECK(false, "a number read back cannot be shown");
        return;
    }
    FORMAT_CHECK(std::memcmp(once, twice, once[0] + 1) == 0, "a number changed its text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input in(data, size);
    gChecked = (in.Take<uint8_t>() & 1) == 0;
    const auto table = in.TakeBytes(kNumberPartsResourceSize);
    NumberParts parts{};
    if (!UnflattenNumberParts(table.data(), Size(table.size()), &parts)) return 0;
    Formats(gChecked ? ApplicationParts() : parts, in);

    Str255 text;
    TakeString(in, text);
    SInt32 value = 0;
    StringToNum(text, &value);
    Str255 shown;
    NumToString(value, shown);
    SInt32 back = 0;
    StringToNum(shown, &back);
    FUZZ_CHECK(back == value, "NumToString and StringToNum disagree");
    return 0;
}
