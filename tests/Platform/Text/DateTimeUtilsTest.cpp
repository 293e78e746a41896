/*
 * Checks the date and time calls against wall-clock moments that MacTime turns into seconds since
 * 1904. The string tests pass such a moment straight in, while the clock tests read GetDateTime
 * and compare it with the system's local time or with a time set by hand.
 */
#include "Platform/Text/DateTimeUtils.h"

#include "PascalText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>

namespace {

// Seconds since 1904 of a local wall-clock time.
SInt32 MacTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // timegm reads the fields as UTC, so no time zone shifts them. The sum goes through UInt32
    // because the count passes the largest SInt32 in January 1972, and later moments come out
    // negative.
    return SInt32(UInt32(timegm(&fields) + kMacEpochOffset));
}

class DateTimeTest : public ::testing::Test {
protected:
    // The expected day and month names are those of the C locale. A null argument only asks for
    // the locale and changes nothing.
    void SetUp() override { ASSERT_STREQ(std::setlocale(LC_TIME, nullptr), "C"); }
};

struct DateCase {
    SInt32 when;
    DateForm form;
    const char* text;
};

TEST_F(DateTimeTest, DateStringHasTheLocaleShapes) {
    const DateCase cases[] = {
        {MacTime(2026, 12, 31, 23, 59, 58), shortDate, "12/31/26"},
        {MacTime(2026, 12, 31, 23, 59, 58), longDate, "Thursday, December 31, 2026"},
        {MacTime(2026, 12, 31, 23, 59, 58), abbrevDate, "Thu, Dec 31, 2026"},
        {MacTime(2026, 3, 5, 0, 0, 0), longDate, "Thursday, March 5, 2026"},
        {MacTime(1904, 1, 1, 0, 0, 0), longDate, "Friday, January 1, 1904"},
        {MacTime(2039, 6, 1, 12, 0, 0), shortDate, "06/01/39"}, // negative as an SInt32
    };
    for (const auto& c : cases) {
        PText s;
        DateString(c.when, c.form, s.s, nullptr);
        EXPECT_EQ(s.Text(), c.text);
    }
}

TEST_F(DateTimeTest, TimeStringLeavesOutSecondsWhenAsked) {
    PText with, without;
    SInt32 when = MacTime(2026, 12, 31, 23, 59, 58);
    TimeString(when, true, with.s, nullptr);
    TimeString(when, false, without.s, nullptr);
    EXPECT_EQ(with.Text(), "23:59:58");
    EXPECT_EQ(without.Text(), "23:59");
}

TEST_F(DateTimeTest, GetDateTimeCountsLocalSecondsSince1904) {
    UInt32 secs = 0;
    GetDateTime(&secs);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SInt64 expected = SInt64(now) + local.tm_gmtoff + kMacEpochOffset;
    // The two clocks are read one after the other, so a second may turn between them.
    EXPECT_NEAR(double(secs), double(expected), 2.0);
    EXPECT_GT(secs, UInt32(MacTime(2024, 1, 1, 0, 0, 0)));
}

TEST_F(DateTimeTest, ATestCanStopTheClockAndStartItAgain) {
    const UInt32 stopped = UInt32(MacTime(2030, 6, 1, 8, 30, 0));
    SetDateTimeForTesting(stopped);
    UInt32 secs = 0;
    GetDateTime(&secs);
    EXPECT_EQ(secs, stopped);
    // Zero lets the clock run again. Without it later tests in the same process would still read
    // 2030.
    SetDateTimeForTesting(0);
    GetDateTime(&secs);
    EXPECT_GT(secs, UInt32(MacTime(2024, 1, 1, 0, 0, 0)));
    EXPECT_NE(secs, stopped);
}

} // namespace
