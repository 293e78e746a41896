/*
 * Expands calendar modules, short runs of seed sites, into months and years and compares the
 * result with the C library's calendar. A monthly expansion takes the module out of the panel and
 * the model keeps it; a date change rebuilds from it, and saving writes it back in front of the
 * sites for loading to pick up. A yearly module stays in the panel with its expansion behind it,
 * so saving just cuts the expansion off. Refusals are checked by comparing the panel's Facts
 * before and after the call.
 */
#include "GUI/Sites/SQuilloryModel.h"

#include "CalendarTestSupport.h"
#include "GUI/Sites/CalendarSites.h"
#include "GUI/Sites/ModelTypes.h"
#include "SitesTestSupport.h"

#include "Platform/Core/MacErrors.h"

#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using namespace CalendarModules;
using namespace SitesTest;
using CalendarSites::SetText;
using CalendarSites::TextOf;
using Month = SQuilloryModel::Month;

namespace {

// The cases of the tables below print as their names.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the case types.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CalendarTest : public ::testing::Test {
protected:
    CalendarTest() : mModel(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0) {
        // The names are static in SQuilloryModel and some tests replace them. Each new fixture has
        // to set them again, or a later test would find Sunday still called Su.
        GiveCalendarNames();
        mModel.SetYear(2005);
        mModel.SetMonth(SQuilloryModel::September);
    }

    // Asks the model each time, because SetPanel can replace the panel and a kept reference would
    // still mean the old one.
    SPanel& Panel() { return *mModel.Panel(); }
    SiteList& Sites() { return Panel().GetSiteList(); }

    // Checks the expanded month that follows the background graphic: title, year site, the
    // seven weekdays, then graphics, numbers and texts, each day in the cell the C library's
    // calendar gives it; answers the position after it.
    void ExpectMonth(int year, int month, const std::string& title) {
        const MonthFacts facts = LibraryMonth(year, month);
        const size_t days = size_t(facts.days);
        // Background, title and year, seven weekdays, three sites for each day, and the footer:
        // September 2005 gives 1 + 2 + 7 + 90 + 1 = 101. A mismatch leaves this helper before the
        // iterator can run past the list, but the calling test goes on.
        ASSERT_EQ(Sites().size(), 1 + 2 + 7 + 3 * days + 1);
        auto site = std::next(Sites().begin());
        EXPECT_EQ(TextOf(**site++), title);
        EXPECT_EQ(TextOf(**site++), std::to_string(year));
        // Texts does not move this iterator, so the loop below walks the same seven sites for
        // their positions.
        const std::vector<std::string> weekdays = Texts(site, 7);
        EXPECT_EQ(weekdays,
                  (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
        for (int d = 0; d < 7; ++d, ++site) {
            EXPECT_EQ((*site)->Pivot().x, Cell(kWeekday, d, 0).x);
            EXPECT_EQ((*site)->Pivot().y, kWeekday.y);
        }
        const std::pair<APoint, UInt16> roles[] = {
            {kCell, kSiteDateGraphic}, {kNumber, kSiteDateNumber}, {kDateText, kSiteDateText}};
        for (const auto& [origin, mark] : roles) {
            for (size_t day = 1; day <= days; ++day, ++site) {
                // Slots count from the Sunday of the first week. September 2005 begins on a
                // Thursday, so day 1 has slot 4, column 4 of row 0, and day 30 has slot 33, column
                // 5 of row 4.
                const int slot = facts.firstWeekday + int(day) - 1;
                const APoint expected = Cell(origin, slot % 7, slot / 7);
                EXPECT_EQ((*site)->Pivot().x, expected.x) << "day " << day;
                EXPECT_EQ((*site)->Pivot().y, expected.y) << "day " << day;
                EXPECT_TRUE((*site)->HasInternalStatus(mark)) << "day " << day;
                const std::string text = mark == kSiteDateNumber ? std::to_string(day) : "";
                if (mark != kSiteDateGraphic) {
                    EXPECT_EQ(TextOf(**site), text) << "day " << day;
                }
            }
        }
        EXPECT_EQ(TextOf(**site), "footer");
        size_t marked = 0;
        for (const HORef<SSite>& each : Sites())
            marked += each->CalendarSite() ? 1 : 0;
        // Background and footer belong to the layout, not to the calendar, and stay unmarked: 99
        // of 101 sites in a month of 30 days.
        EXPECT_EQ(marked, 2 + 7 + 3 * days);
    }

    SQuilloryModel mModel;
};

TEST(CalendarWord, EveryMonthFrom1901To2099AgreesWithTheCLibrary) {
    for (int year = 1901; year <= 2099; ++year)
        for (int month = 0; month < 12; ++month) {
            const MonthFacts facts = LibraryMonth(year, month);
            // The word packs the number of days into the high byte and the first day's weekday,
            // Sunday being 0, into the low one: September 2005 is 30 * 256 + 4 = 7684.
            ASSERT_EQ(SQuilloryModel::GetCalendarWord(UInt16(year), UInt16(month)),
                      facts.days * 256 + facts.firstWeekday)
                << year << "-" << month + 1;
        }
}

TEST(CalendarWord, YearsOutsideTheTableAndMonthsPastDecemberAreRefused) {
    // 1900 and 2100 are the nearest years outside the range, 0 and 65535 the limits of UInt16.
    // Months count from 0, so 12 is the first one refused.
    for (UInt16 year : {UInt16(0), UInt16(1900), UInt16(2100), UInt16(65535)})
        EXPECT_THROWS_CODE(SQuilloryModel::GetCalendarWord(year, 1), paramErr);
    EXPECT_THROWS_CODE(SQuilloryModel::GetCalendarWord(2005, 12), paramErr);
}

TEST(CalendarNames, IndexesThatAreNoMonthOrWeekdayAreRefused) {
    // The casts make values one past the last month and the last weekday, which would index past
    // the stored names if they were accepted.
    EXPECT_THROWS_CODE(SQuilloryModel::SetCalendarMonthText(Month(12), "Smarch"), paramErr);
    EXPECT_THROWS_CODE(SQuilloryModel::SetCalendarDayText(SQuilloryModel::Weekday(7), "Caturday"),
                       paramErr);
}

struct MonthCase {
    std::string name;
    int year;
    int month;
};

std::vector<MonthCase> LeapAndCommonYearMonths() {
    std::vector<MonthCase> cases;
    // A leap year and a common year cover both lengths of February, 24 cases in all.
    for (int year : {2004, 2005})
        for (int month = 0; month < 12; ++month)
            cases.push_back(
                {std::string(kMonthNames[month]) + " " + std::to_string(year), year, month});
    return cases;
}

class MonthlyExpansion : public CalendarTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(MonthlyExpansion, LaysOutTheMonthAsTheCLibrarysCalendarHasIt) {
    const MonthCase& c = GetParam();
    AddMonthlyModule(Panel());
    mModel.SetYear(UInt16(c.year));
    mModel.SetMonth(Month(c.month));
    // Set by hand so that the later IsCalendarDirty check shows the expansion itself clearing the
    // flag.
    mModel.SetCalendarDirty(true);
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    ExpectMonth(c.year, c.month, kMonthNames[c.month]);
    EXPECT_FALSE(mModel.IsCalendarDirty());
    EXPECT_FALSE(mModel.IsYearlyCalendar());
}

INSTANTIATE_TEST_SUITE_P(LeapAndCommonYear, MonthlyExpansion,
                         ::testing::ValuesIn(LeapAndCommonYearMonths()), DescribedCaseName());

struct SeedCase {
    std::string name;
    MonthlySeeds seeds;
    std::string title;
    std::vector<std::string> weekdays;
};

class MonthlySeedCasing : public CalendarTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(MonthlySeedCasing, TheSeedsTextsChooseTheCaseAndTheYearsPlace) {
    const SeedCase& c = GetParam();
    AddMonthlyModule(Panel(), c.seeds);
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    auto site = std::next(Sites().begin());
    EXPECT_EQ(TextOf(**site++), c.title);
    // An empty year seed gives its place to the title.
    if (!c.seeds.year.empty()) {
        EXPECT_EQ(TextOf(**site++), "2005");
    }
    // Without a year site the weekdays follow the title directly, so the iterator is already in
    // place.
    EXPECT_EQ(Texts(site, 7), c.weekdays);
}

const std::vector<std::string> kCapitalised = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The title follows the case of the last two letters of its seed: AA gives SEPTEMBER and aA gives
// sEPTEMBER. The weekdays change likewise with SUN, sun and sUN, and a single S still gives
// capitalised names. With an empty year seed the title becomes September 2005 and no year site is
// made.
INSTANTIATE_TEST_SUITE_P(
    Seeds, MonthlySeedCasing,
    ::testing::Values(
        SeedCase{"capitalised", {}, "September", kCapitalised},
        SeedCase{"upper case",
                 {"!#%&$*AA", "Y", "SUN"},
                 "SEPTEMBER",
                 {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}},
        SeedCase{"lower case",
                 {"!#%&$*aa", "Y", "sun"},
                 "september",
                 {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}},
        SeedCase{"first letter small",
                 {"!#%&$*aA", "Y", "sUN"},
                 "sEPTEMBER",
                 {"sUN", "mON", "tUE", "wED", "tHU", "fRI", "sAT"}},
        SeedCase{"short weekday seed", {"!#%&$*Aa", "Y", "S"}, "September", kCapitalised},
        SeedCase{"empty year seed", {"!#%&$*Aa", "", "Sun"}, "September 2005", kCapitalised}),
    DescribedCaseName());

TEST_F(CalendarTest, AShortWeekdayNameIsShownWhole) {
    SQuilloryModel::SetCalendarDayText(SQuilloryModel::Sunday, "Su");
    AddMonthlyModule(Panel());
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    // Position 3 is Sunday, after background, title and year. Weekdays show three letters
    // elsewhere, so a name of two must not be read past its end.
    EXPECT_EQ(TextOf(**std::next(Sites().begin(), 3)), "Su");
}

TEST_F(CalendarTest, NamesAreCopiedWhenGiven) {
    char name[] = "Septembre";
    SQuilloryModel::SetCalendarMonthText(SQuilloryModel::September, name);
    // If the model kept the pointer instead of the characters, the title would now read Xeptembre.
    name[0] = 'X';
    AddMonthlyModule(Panel());
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    EXPECT_EQ(TextOf(**std::next(Sites().begin())), "Septembre");
}

TEST_F(CalendarTest, APanelWithoutAModuleOrWithACutShortOneIsLeftAsItIs) {
    Sites().push_back(TextSite("hello"));
    EXPECT_FALSE(mModel.ExpandCalendarModule());

    Sites().clear();
    AddMonthlyModule(Panel());
    // Three removals take the footer and the last two of the module's eight sites, so the marker
    // is still there but the module is incomplete.
    Sites().pop_back();
    Sites().pop_back();
    Sites().pop_back();
    const auto before = Facts(Panel());
    EXPECT_FALSE(mModel.ExpandCalendarModule());
    EXPECT_EQ(Facts(Panel()), before);
    // With no module taken, a date change has nothing to rebuild from but stores the date.
    mModel.ChangeCalendarDate(2006, SQuilloryModel::March, false, false);
    EXPECT_EQ(mModel.GetYear(), 2006);
    EXPECT_EQ(Facts(Panel()), before);
}

TEST_F(CalendarTest, AModuleWhoseTextRolesAreNotTextsIsRefusedUnchanged) {
    // The background is at position 0 and the marker, role 0, at position 1, which explains the 1
    // + role below. Each pass builds a new module and spoils one role that has to be a text.
    for (size_t role : {1, 2, 6, 7}) {
        Sites().clear();
        AddMonthlyModule(Panel());
        *std::next(Sites().begin(), long(1 + role)) = NewSite(kGraphicSite, 0, kCell);
        const auto before = Facts(Panel());
        EXPECT_THROWS_CODE(mModel.ExpandCalendarModule(), paramErr);
        EXPECT_EQ(Facts(Panel()), before) << "role " << role;
    }
}

TEST_F(CalendarTest, AYearOutsideTheCalendarsRangeIsRefusedBeforeAnythingChanges) {
    AddMonthlyModule(Panel());
    const auto before = Facts(Panel());
    for (UInt16 year : {UInt16(1900), UInt16(2100)}) {
        mModel.SetYear(year);
        EXPECT_THROWS_CODE(mModel.ExpandCalendarModule(), paramErr);
        EXPECT_EQ(Facts(Panel()), before);
    }
}

TEST_F(CalendarTest, ADateChangeRebuildsTheMonthFromThePristineModule) {
    WithRecordingStructures structures;
    AddMonthlyModule(Panel());
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    // The old month has to go completely, since the count changes with the length: 98 sites for
    // the 29 days of February 2004, then 104 for October's 31. October 2005 begins on a Saturday,
    // slot 6, so its last day has slot 36, in the sixth row.
    mModel.ChangeCalendarDate(2004, SQuilloryModel::February, true, false);
    ExpectMonth(2004, 1, "February");
    EXPECT_GT(RecordingStructure::sBuilt, 0);
    mModel.ChangeCalendarDate(2005, SQuilloryModel::October, false, false);
    ExpectMonth(2005, 9, "October");
    EXPECT_EQ(mModel.GetMonth(), SQuilloryModel::October);
}

TEST_F(CalendarTest, ARefusedDateChangeKeepsTheDateAndTheCalendar) {
    AddMonthlyModule(Panel());
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    const auto before = Facts(Panel());
    // Year and month are both checked before either is stored: the second call brings a valid year
    // with month 12, and the year still reads 2005. Asking for expansion with the final true does
    // not loosen the checks.
    EXPECT_THROWS_CODE(mModel.ChangeCalendarDate(2100, SQuilloryModel::March, false, true),
                       paramErr);
    EXPECT_THROWS_CODE(mModel.ChangeCalendarDate(2006, Month(12), false, true), paramErr);
    EXPECT_EQ(mModel.GetYear(), 2005);
    EXPECT_EQ(mModel.GetMonth(), SQuilloryModel::September);
    EXPECT_EQ(Facts(Panel()), before);
}

TEST_F(CalendarTest, AnExpandedMonthWithoutItsModuleIsNotRebuilt) {
    // This site is marked as calendar, but the model holds no module to rebuild it from. Storing
    // the new date would leave it at odds with the month shown, so the change is refused, whereas
    // a panel without marked sites just takes the date.
    Sites().push_back(TextSite("September"));
    Sites().back()->SetCalendarSite();
    const auto before = Facts(Panel());
    EXPECT_FALSE(mModel.ExpandCalendarModule());
    EXPECT_THROWS_CODE(mModel.ChangeCalendarDate(2006, SQuilloryModel::March, false, false),
                       paramErr);
    EXPECT_EQ(mModel.GetYear(), 2005);
    EXPECT_EQ(Facts(Panel()), before);
}

TEST_F(CalendarTest, ADateChangeOfAProjectThatIsNoCalendarOnlyStoresTheDate) {
    // The panel gets a complete module, so it is the project and not the panel that holds the
    // expansion back until the last argument asks for it.
    SQuilloryModel sign(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    AddMonthlyModule(*sign.Panel());
    const auto before = Facts(*sign.Panel());
    sign.ChangeCalendarDate(2006, SQuilloryModel::May, false, false);
    EXPECT_EQ(sign.GetYear(), 2006);
    EXPECT_EQ(sign.GetMonth(), SQuilloryModel::May);
    EXPECT_EQ(Facts(*sign.Panel()), before);
    // Asked to, it expands the module anyway.
    sign.ChangeCalendarDate(2006, SQuilloryModel::May, false, true);
    EXPECT_EQ(TextOf(**std::next(sign.Panel()->begin())), "May");
}

TEST_F(CalendarTest, SavingPutsThePristineModuleFirstAndLoadingRestoresTheModel) {
    AddMonthlyModule(Panel());
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    const auto expanded = Facts(Panel());
    const size_t marked = 2 + 7 + 3 * 30;

    mModel.FixCalendarForSaving();
    // The eight module sites go in front of the 101 expanded ones. The eighth holds four numbers,
    // here 1,99,8,2005: the position of the first calendar site, just after the background, the
    // count of calendar sites, the month from 0, and the year. The marks are dropped, and loading
    // sets them again from these numbers.
    ASSERT_EQ(Sites().size(), 8 + expanded.size());
    EXPECT_EQ(TextOf(*Sites().front()), "!#%&$*Aa");
    EXPECT_EQ(TextOf(**std::next(Sites().begin(), 7)), "1," + std::to_string(marked) + ",8,2005");
    for (const HORef<SSite>& site : Sites())
        EXPECT_FALSE(site->CalendarSite());

    // With another date in the model, September 2005 can come back only from the stored numbers.
    mModel.SetYear(1999);
    mModel.SetMonth(SQuilloryModel::January);
    mModel.FixCalendarForLoading();
    EXPECT_EQ(Facts(Panel()), expanded);
    EXPECT_EQ(mModel.GetYear(), 2005);
    EXPECT_EQ(mModel.GetMonth(), SQuilloryModel::September);
    // The module is the model's again: the date changes.
    mModel.ChangeCalendarDate(2009, SQuilloryModel::February, false, false);
    ExpectMonth(2009, 1, "February");
}

TEST_F(CalendarTest, APanelWithoutAModuleIsSavedAndLoadedAsItStands) {
    Sites().push_back(TextSite("hello"));
    const auto before = Facts(Panel());
    mModel.FixCalendarForSaving();
    EXPECT_EQ(Facts(Panel()), before);
    mModel.FixCalendarForLoading();
    EXPECT_EQ(Facts(Panel()), before);
}

// A stored monthly calendar: the module with the numbers text, then three sites.
void AddStoredMonthlyCalendar(SPanel& panel, const std::string& numbers) {
    SiteList& sites = panel.GetSiteList();
    AddMonthlyModule(panel);
    // Dropping the background and the footer leaves the eight module sites with the numbers text
    // last, the order that saving produces. Stored positions count from the site after the module,
    // so "before" is 0, "title" 1 and "day" 2.
    sites.pop_front();
    sites.pop_back();
    SetText(*sites.back(), numbers);
    for (const char* text : {"before", "title", "day"})
        sites.push_back(TextSite(text));
}

struct StoredNumbersCase {
    std::string name;
    std::string numbers;
    // One flag for each site left once loading has taken the module out.
    std::vector<bool> marked;
    UInt16 year;
    UInt32 month;
};

class StoredNumbers : public CalendarTest,
                      public ::testing::WithParamInterface<StoredNumbersCase> {};

TEST_P(StoredNumbers, MarkOnlySitesThePanelHolds) {
    const StoredNumbersCase& c = GetParam();
    AddStoredMonthlyCalendar(Panel(), c.numbers);
    mModel.FixCalendarForLoading();
    std::vector<bool> marked;
    for (const HORef<SSite>& site : Sites())
        marked.push_back(site->CalendarSite());
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(mModel.GetYear(), c.year);
    EXPECT_EQ(mModel.GetMonth(), Month(c.month));
}

// The numbers are offset, count, month and year, so 1,2 marks positions 1 and 2. A count of 900
// ends with the list; an offset of 900 marks nothing, though the date is still taken. Absent
// numbers read as 0, so a lone 2 means offset 2, count 0, month 0 and year 0.
INSTANTIATE_TEST_SUITE_P(
    Loading, StoredNumbers,
    ::testing::Values(
        StoredNumbersCase{"as saved", "1,2,3,2006", {false, true, true}, 2006, 3},
        StoredNumbersCase{"count past the list", "1,900,3,2006", {false, true, true}, 2006, 3},
        StoredNumbersCase{"offset past the list", "900,2,3,2006", {false, false, false}, 2006, 3},
        // A year the calendar cannot show is kept as stored; only a date change lays it out.
        StoredNumbersCase{"year out of range", "0,1,11,2100", {true, false, false}, 2100, 11},
        StoredNumbersCase{"missing numbers", "2", {false, false, false}, 0, 0}),
    DescribedCaseName());

TEST_F(CalendarTest, DamagedStoredNumbersAreRefusedBeforeAnythingChanges) {
    // Month 12 does not exist, 70000 would wrap to 4464 in a 16-bit year, and the last offset
    // exceeds 32 bits. The numbers have to be checked before the module is taken out or the date
    // set.
    for (const char* numbers : {"1,2,12,2006", "1,2,3,70000", "99999999999,1,1,2006"}) {
        Sites().clear();
        AddStoredMonthlyCalendar(Panel(), numbers);
        const auto before = Facts(Panel());
        EXPECT_THROWS_CODE(mModel.FixCalendarForLoading(), paramErr);
        EXPECT_EQ(Facts(Panel()), before) << numbers;
        EXPECT_EQ(mModel.GetYear(), 2005);
        EXPECT_EQ(mModel.GetMonth(), SQuilloryModel::September);
    }
}

class YearlyCalendarTest : public CalendarTest {
protected:
    void ExpectYear(int year, size_t moduleSites) { ExpectYearAfter(Sites(), year, moduleSites); }
};

TEST_F(YearlyCalendarTest, AYearIsLaidOutMonthByMonthAfterTheModule) {
    AddYearlyModule(Panel());
    mModel.SetYear(2004);
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    EXPECT_TRUE(mModel.IsYearlyCalendar());
    // The module stays in front and the year follows it, unlike a month, which takes its module's
    // place. The marker at position 1 and the 36 month seeds at 2 to 37 are hidden so that they do
    // not show beside the expansion.
    ExpectYear(2004, kYearlyModuleSites);
    EXPECT_TRUE((*std::next(Sites().begin()))->Hidden());
    for (auto site = std::next(Sites().begin(), 2); site != std::next(Sites().begin(), 38); ++site)
        EXPECT_TRUE((*site)->Hidden()) << TextOf(**site);
}

TEST_F(YearlyCalendarTest, WithoutALastDigitsSeedTheFirstDigitsShowTheWholeYear) {
    AddYearlyModule(Panel(), false);
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    // Without that seed the module is one site shorter, so this position is the first one after
    // it, where the expansion begins.
    EXPECT_EQ(TextOf(**std::next(Sites().begin(), long(kYearlyModuleSites - 1))), "2005");
}

TEST_F(YearlyCalendarTest, AModuleLackingAMonthsSeedIsRefusedUnchanged) {
    AddYearlyModule(Panel());
    // One month now lacks a seed. The refusal has to come before any month is laid out, and the
    // model must not be left marked as yearly.
    Sites().remove_if([](const HORef<SSite>& site) { return TextOf(*site) == "B7"; });
    const auto before = Facts(Panel());
    EXPECT_THROWS_CODE(mModel.ExpandCalendarModule(), paramErr);
    EXPECT_EQ(Facts(Panel()), before);
    EXPECT_FALSE(mModel.IsYearlyCalendar());
}

TEST_F(YearlyCalendarTest, ADateChangeReplacesTheWholeExpansion) {
    AddYearlyModule(Panel());
    mModel.SetYear(2004);
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    mModel.ChangeCalendarDate(2005, SQuilloryModel::January, false, false);
    ExpectYear(2005, kYearlyModuleSites);
    // Repeating the same date gives the same list, because the previous expansion is removed first
    // and not added to.
    mModel.ChangeCalendarDate(2005, SQuilloryModel::January, false, false);
    ExpectYear(2005, kYearlyModuleSites);
}

TEST_F(YearlyCalendarTest, ADateChangeOnACopyOfThePanelKeepsItsSeeds) {
    AddYearlyModule(Panel());
    mModel.SetYear(2004);
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    // Undo puts back copies of the sites it kept.
    mModel.SetPanel(SQuilloryModel::kFront, new SPanel(Panel(), false));
    mModel.ChangeCalendarDate(2005, SQuilloryModel::January, false, false);
    ExpectYear(2005, kYearlyModuleSites);
    EXPECT_EQ(TextOf(**std::next(Sites().begin(), 2)), "T0");
}

TEST_F(YearlyCalendarTest, SavingLeavesTheModuleAndLoadingExpandsItAgain) {
    AddYearlyModule(Panel());
    const auto module = Facts(Panel());
    ASSERT_TRUE(mModel.ExpandCalendarModule());
    const auto expanded = Facts(Panel());

    mModel.FixCalendarForSaving();
    // The expansion can be made again from the module, so saving cuts it off and shows the two
    // digit seeds, at 38 and 39, with their own texts.
    ASSERT_EQ(Sites().size(), kYearlyModuleSites);
    auto site = std::next(Sites().begin(), 38);
    EXPECT_EQ(TextOf(**site), "XX");
    EXPECT_FALSE((*site)->Hidden());
    EXPECT_EQ(TextOf(**++site), "YY");
    EXPECT_FALSE((*site)->Hidden());
    EXPECT_NE(Facts(Panel()), module); // the marker and the month seeds stay hidden and marked

    // Loading expands the module for the year the model already has, so that year has to be in
    // place beforehand.
    mModel.FixCalendarForLoading();
    EXPECT_TRUE(mModel.IsYearlyCalendar());
    EXPECT_EQ(Facts(Panel()), expanded);
}

TEST_F(YearlyCalendarTest, LoadingAYearTheCalendarCannotShowKeepsItUnexpanded) {
    AddYearlyModule(Panel());
    mModel.SetYear(2100);
    // Loading does not throw over the year: it recognises the module and leaves it unexpanded. A
    // date change then decides, refusing 2100 again and laying out 2006.
    mModel.FixCalendarForLoading();
    EXPECT_TRUE(mModel.IsYearlyCalendar());
    EXPECT_EQ(Sites().size(), kYearlyModuleSites);
    EXPECT_THROWS_CODE(mModel.ChangeCalendarDate(2100, SQuilloryModel::January, false, false),
                       paramErr);
    EXPECT_EQ(mModel.GetYear(), 2100);
    mModel.ChangeCalendarDate(2006, SQuilloryModel::January, false, false);
    ExpectYear(2006, kYearlyModuleSites);
}

struct PlaceholderCase {
    std::string name;
    std::string text;
    std::string adjusted;
};

class PlaceholderYears : public CalendarTest,
                         public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(PlaceholderYears, TakeTheModelsYear) {
    const PlaceholderCase& c = GetParam();
    Sites().push_back(TextSite(c.text));
    mModel.AdjustYear();
    EXPECT_EQ(TextOf(*Sites().front()), c.adjusted);
}

// A whole 2098 or 2099 takes the full year; the short forms '99 and /98 take its last two digits,
// 05 with the zero kept. 1999 and 2089 are left alone, and so is a text of just three characters.
// Records are separated by tabs, and the placeholder in each one is replaced.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceholderYears,
    ::testing::Values(PlaceholderCase{"whole year", "Spring 2099", "Spring 2005"},
                      PlaceholderCase{"apostrophe", "Class of '99!", "Class of '05!"},
                      PlaceholderCase{"slash", "12/98", "12/05"},
                      PlaceholderCase{"two placeholders", "2098-2099", "2005-2005"},
                      PlaceholderCase{"other centuries", "1999 2089", "1999 2089"},
                      PlaceholderCase{"three characters", "'99", "'99"},
                      PlaceholderCase{"every record", "2099\t2099", "2005\t2005"}),
    DescribedCaseName());

TEST_F(CalendarTest, PlaceholdersRefuseAYearTheCalendarCannotShow) {
    Sites().push_back(TextSite("Spring 2099"));
    mModel.SetYear(2100);
    EXPECT_THROWS_CODE(mModel.AdjustYear(), paramErr);
    EXPECT_EQ(TextOf(*Sites().front()), "Spring 2099");
    // The year matters once there is a placeholder to fill: without one, even 2100 passes and
    // nothing is thrown.
    Sites().front() = TextSite("no year");
    mModel.AdjustYear();
}

} // namespace
