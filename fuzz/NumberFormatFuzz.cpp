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
    Str255 canonical;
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
    // A format without digit placeholders may show no digit at all: nothing to read back.
    if (std::none_of(shown + 1, shown + 1 + shown[0], [](UInt8 c) { return c >= '0' && c <= '9'; }))
        return;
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
