#pragma once
// The clock and the date and time texts of the Operating System Utilities and the Text
// Utilities. Times are seconds since midnight, 1 January 1904, in local time.

#include "Platform/Core/MacTypes.h"

enum DateForm : SInt8 {
    shortDate = 0,
    longDate = 1,
    abbrevDate = 2,
};

// Seconds between 1 January 1904 and 1 January 1970.
constexpr UInt32 kMacEpochOffset = 2082844800u;

// The system's local time, or the time a test has set.
void GetDateTime(UInt32* secs);
// Stops the clock GetDateTime reads at the given local time, for tests; 0 gives the system's
// clock back.
void SetDateTimeForTesting(UInt32 secs);

// The date in the user's conventions (the C library's time locale), as Mac Roman: shortDate is
// the locale's date form (strftime "%x"), longDate the weekday, month, day and year written out
// ("Thursday, December 31, 2026"), abbrevDate the same with abbreviated names ("Thu, Dec 31,
// 2026"). dateTime is taken as unsigned, as the clock counts (every date after 1972 is negative
// as an SInt32; the count ends in February 2040). intlHandle is not used: the conventions are
// the system's.
void DateString(SInt32 dateTime, DateForm longFlag, Str255 result, Handle intlHandle);

// The time in the locale's form (strftime "%X"), without its seconds when wantSeconds is
// false.
void TimeString(SInt32 dateTime, Boolean wantSeconds, Str255 result, Handle intlHandle);
