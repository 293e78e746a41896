#pragma once
// Calendar modules for the tests: a monthly module on a panel and a yearly one, the names of
// months and weekdays, and the C library's calendar to check a laid-out month or year against.

#include "GUI/Sites/CalendarSites.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "SitesTestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace CalendarModules {

using CalendarSites::SetText;
using CalendarSites::TextOf;
using SitesTest::NewSite;

// The C library's calendar: the weekday of the month's first day and the month's length.
struct MonthFacts {
    int firstWeekday;
    int days;
};

inline MonthFacts LibraryMonth(int year, int month) {
    std::tm first{};
    first.tm_year = year - 1900;
    first.tm_mon = month;
    first.tm_mday = 1;
    const std::time_t start = timegm(&first);
    std::tm next = first;
    next.tm_mon += 1;
    const std::time_t end = timegm(&next);
    std::tm shown{};
    gmtime_r(&start, &shown);
    return {shown.tm_wday, int((end - start) / 86400)};
}

constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Where the seeds of the monthly module stand: the first cell, the steps to the next column
// and row, and the number and text of the cell drawn a little inside it.
constexpr APoint kCell = {100, 200};
constexpr APoint kNumber = {105, 205};
constexpr APoint kDateText = {100, 215};
constexpr APoint kWeekday = {100, 180};
constexpr int kColumnX = 30;
constexpr int kRowY = 25;

inline APoint Cell(APoint origin, int column, int row) {
    return {SInt16(origin.x + kColumnX * column), SInt16(origin.y + kRowY * row)};
}

inline HORef<SSite> TextSite(const std::string& text, APoint pivot = {0, 0}) {
    HORef<SSite> site = NewSite(kTextSite, 0, pivot);
    SetText(*site, text);
    return site;
}

struct MonthlySeeds {
    std::string marker = "!#%&$*Aa";
    std::string year = "Y";
    std::string weekday = "Sun";
};

// A panel holding a background graphic, the module and a footer text.
inline void AddMonthlyModule(SPanel& panel, const MonthlySeeds& seeds = {}) {
    SiteList& sites = panel.GetSiteList();
    sites.push_back(NewSite(kGraphicSite, 0, {0, 0}));
    sites.push_back(TextSite(seeds.marker, {10, 10}));
    sites.push_back(TextSite(seeds.year, {10, 40}));
    sites.push_back(TextSite(seeds.weekday, kWeekday));
    sites.push_back(NewSite(kGraphicSite, 0, kCell));
    sites.push_back(NewSite(kShapeSite, 0, Cell(kCell, 1, 0)));
    sites.push_back(NewSite(kShapeSite, 0, Cell(kCell, 0, 1)));
    sites.push_back(TextSite("0", kNumber));
    sites.push_back(TextSite("note", kDateText));
    sites.push_back(TextSite("footer", {10, 400}));
}

// What a test compares of a panel: each site's status words, text and pivot, in order.
using SiteFacts = std::tuple<UInt16, UInt16, std::string, int, int>;
inline std::vector<SiteFacts> Facts(const SPanel& panel) {
    std::vector<SiteFacts> facts;
    for (const HORef<SSite>& site : panel.GetSiteList())
        facts.emplace_back(site->StatusFlags(), site->InternalStatusFlags(), TextOf(*site),
                           site->Pivot().x, site->Pivot().y);
    return facts;
}

inline std::vector<std::string> Texts(SiteList::const_iterator from, size_t count) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i, ++from)
        texts.push_back(TextOf(**from));
    return texts;
}

// The names the calendar shows, given as start-up gives them.
inline void GiveCalendarNames() {
    for (UInt32 m = 0; m < 12; ++m)
        SQuilloryModel::SetCalendarMonthText(SQuilloryModel::Month(m), kMonthNames[m]);
    for (UInt32 d = 0; d < 7; ++d)
        SQuilloryModel::SetCalendarDayText(SQuilloryModel::Weekday(d), kDayNames[d]);
}

// Yearly modules: each month's first cell in a row of months, the next column 10 to the
// right, the next row 12 down.
constexpr int kYearColumnX = 10;
constexpr int kYearRowY = 12;

inline APoint MonthOrigin(int month) {
    return {SInt16(100 * (month % 4)), SInt16(100 * (month / 4))};
}

inline void AddYearlyModule(SPanel& panel, bool lastDigits = true) {
    SiteList& sites = panel.GetSiteList();
    sites.push_back(NewSite(kGraphicSite, 0, {0, 0}));
    sites.push_back(TextSite("year!#%&$*aa"));
    for (int m = 0; m < 12; ++m) {
        const APoint at = MonthOrigin(m);
        const std::string month = std::to_string(m);
        sites.push_back(TextSite("T" + month, at));
        sites.push_back(TextSite("R" + month, {SInt16(at.x + kYearColumnX), at.y}));
        sites.push_back(TextSite("B" + month, {at.x, SInt16(at.y + kYearRowY)}));
    }
    if (lastDigits) sites.push_back(TextSite("XX", {500, 0}));
    sites.push_back(TextSite("YY", {400, 0}));
    // Texts of a seed's letter that name no month are no seeds.
    for (const char* other : {"T12", "B", "R1a", "TT"})
        sites.push_back(TextSite(other));
}

// The sites of AddYearlyModule: the graphic, the marker, 36 month seeds, the two digit seeds
// and four texts that are no seeds.
constexpr size_t kYearlyModuleSites = 2 + 36 + 2 + 4;

// The expansion after the module: the year's digits, then every day of the year.
inline void ExpectYearAfter(const SiteList& sites, int year, size_t moduleSites) {
    auto site = std::next(sites.begin(), long(moduleSites));
    EXPECT_EQ(TextOf(**site++), std::to_string(year).substr(2));
    EXPECT_EQ(TextOf(**site++), std::to_string(year).substr(0, 2));
    for (int m = 0; m < 12; ++m) {
        const MonthFacts facts = LibraryMonth(year, m);
        for (int day = 1; day <= facts.days; ++day, ++site) {
            ASSERT_NE(site, sites.end());
            const int slot = facts.firstWeekday + day - 1;
            EXPECT_EQ(TextOf(**site), std::to_string(day));
            EXPECT_EQ((*site)->Pivot().x, MonthOrigin(m).x + kYearColumnX * (slot % 7));
            EXPECT_EQ((*site)->Pivot().y, MonthOrigin(m).y + kYearRowY * (slot / 7));
            EXPECT_TRUE((*site)->CalendarSite());
            EXPECT_FALSE((*site)->Hidden());
        }
    }
    EXPECT_EQ(site, sites.end());
}

} // namespace CalendarModules
