#include "Platform/Text/DateTimeUtils.h"

#include "Platform/Text/MacRoman.h"

#include <langinfo.h>

#include <ctime>
#include <string>

namespace {

// The broken-down form of a local time in seconds since 1904. The seconds already are local,
// so they are split as they stand, with no time zone applied.
std::tm LocalFields(SInt32 dateTime) {
    std::time_t t = std::time_t(UInt32(dateTime)) - std::time_t(kMacEpochOffset);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

std::string Format(const std::tm& fields, const std::string& format) {
    char buffer[256];
    std::size_t length = std::strftime(buffer, sizeof(buffer), format.c_str(), &fields);
    return std::string(buffer, length);
}

// The locale's time format with the seconds and the separator before them left out.
std::string WithoutSeconds(std::string format) {
    for (auto [from, to] : {std::pair{"%T", "%H:%M:%S"}, std::pair{"%r", "%I:%M:%S %p"}}) {
        for (std::size_t at; (at = format.find(from)) != std::string::npos;)
            format.replace(at, 2, to);
    }
    std::size_t at = format.find("%S");
    if (at == std::string::npos) return format;
    std::size_t from = at;
    if (from > 0 && format[from - 1] != '%' && format[from - 1] != ' ') --from;
    return format.erase(from, at + 2 - from);
}

// The time a test has stopped the clock at; 0 while the clock runs.
UInt32 sStoppedClock = 0;

void Store(const std::string& utf8, Str255 result) {
    std::string roman = UTF8ToMacRoman(utf8);
    if (roman.size() > 255) roman.resize(255);
    result[0] = UInt8(roman.size());
    roman.copy(reinterpret_cast<char*>(result + 1), roman.size());
}

} // namespace

void GetDateTime(UInt32* secs) {
    if (sStoppedClock != 0) {
        *secs = sStoppedClock;
        return;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    *secs = UInt32(std::int64_t(now) + local.tm_gmtoff + kMacEpochOffset);
}

void SetDateTimeForTesting(UInt32 secs) {
    sStoppedClock = secs;
}

void DateString(SInt32 dateTime, DateForm longFlag, Str255 result, Handle) {
    const char* format = longFlag == longDate     ? "%A, %B %-d, %Y"
                         : longFlag == abbrevDate ? "%a, %b %-d, %Y"
                                                  : "%x";
    Store(Format(LocalFields(dateTime), format), result);
}

void TimeString(SInt32 dateTime, Boolean wantSeconds, Str255 result, Handle) {
    std::string format = nl_langinfo(T_FMT);
    if (format.empty()) format = "%H:%M:%S";
    if (!wantSeconds) format = WithoutSeconds(format);
    Store(Format(LocalFields(dateTime), format), result);
}
