// The project model's calendar: month and weekday names, the calendar word, finding a module on
// the current panel and expanding it into a month or a year, and placeholder years.

#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Sites/CalendarSites.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>

using namespace CalendarSites;

// Twelve month slots and seven weekday slots, all null until a name is given. Their sizes are also
// the bounds against which StoreName tests an index.
std::vector<HARef<char>> SQuilloryModel::sMonthText(12, HARef<char>(nullptr));
std::vector<HARef<char>> SQuilloryModel::sDayText(7, HARef<char>(nullptr));

namespace {

// February has its common length here; GetCalendarWord puts in 29 for a leap year.
constexpr UInt8 kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The weekday of January 1 by year modulo 28, for the years 1901 to 2099.
constexpr UInt8 kNewYearWeekday[28] = {5, 0, 1, 2, 3, 5, 6, 0, 1, 3, 4, 5, 6, 1,
                                       2, 3, 4, 6, 0, 1, 2, 4, 5, 6, 0, 2, 3, 4};

// Monthly module positions.
enum : size_t {
    // Positions count from the marker along the panel's site list. ExpandMonthAt inserts its
    // copies relative to these sites, so their order in the module decides the order of the
    // finished calendar.
    kTitle = 0,
    kYear,
    kWeekday,
    kDateGraphic,
    // The two markers only measure the grid: their distances from the date graphic give the column
    // and row steps, after which a monthly expansion erases them.
    kColumnMarker,
    kRowMarker,
    kDateNumber,
    kDateText,
};

// Keeps a private copy of the text, so the caller's buffer may go away afterwards. A null text is
// stored as an empty string.
void StoreName(std::vector<HARef<char>>& names, UInt32 index, const char* text) {
    if (index >= names.size()) LException::Throw(paramErr, "No such month or weekday");
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    std::unique_ptr<char[]> copy(new char[length + 1]);
    if (length > 0) std::memcpy(copy.get(), text, length);
    copy[length] = 0;
    names[index] = copy.get();
    // The slot owns the buffer from here on, so the unique_ptr must let go of it or the array
    // would be freed twice.
    copy.release();
}

// A name not yet given reads as empty.
std::string NameAt(const std::vector<HARef<char>>& names, size_t index) {
    const char* name = names[index];
    return name != nullptr ? std::string(name) : std::string();
}

// The month name cased after the marker: its 7th character chooses the first letter's case,
// its 8th that of the others.
std::string CasedMonthName(std::string name, const std::string& marker) {
    // Reads marker characters 6 and 7, so the marker needs at least eight. "!#%&$*Aa" gives
    // "March", "!#%&$*AA" gives "MARCH". A pattern character that is no letter means a capital
    // first and small letters after it.
    for (size_t i = 0; i < name.size(); ++i) {
        const char pattern = i == 0 ? marker[6] : marker[7];
        const bool upper = i == 0 ? !IsLower(pattern) : IsUpper(pattern);
        name[i] = upper ? ToUpper(name[i]) : ToLower(name[i]);
    }
    return name;
}

// The first letters of the weekday name, each cased after the same character of the seed.
std::string CasedWeekdayName(const std::string& name, const std::string& seed) {
    std::string shown = name.substr(0, SQuilloryModel::sDayLength);
    // Positions past the end of the seed become lower case: Sunday after the seed "S" shows as
    // "Sun", after "SUN" as "SUN".
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = i < seed.size() && IsUpper(seed[i]) ? ToUpper(shown[i]) : ToLower(shown[i]);
    return shown;
}

// The step from the cell of a day to the next day's, the weekday of the day being w: the next
// column, or the first column of the next row after a Saturday.
Step NextDayStep(int weekday, Step column, Step row) {
    // The cell of a Saturday lies six columns right of the row's first cell. With columns 20 apart
    // and rows 15 apart, the step after it is 120 back and 15 down.
    return weekday > 5 ? row - column * 6 : column;
}

HORef<SSite> CopyOf(const SSite& site) {
    return new SSite(site, false);
}

// Puts the four-digit year into the text's placeholders: 20 and 9 and a digit becomes the
// year, a slash or an apostrophe before 9 and a digit the year's last two digits.
bool ReplacePlaceholderYears(std::string& text, const std::string& year) {
    bool replaced = false;
    // Each replacement is as long as what it replaces, so the index stays valid while the text
    // changes. For 2025, "Jan 2099" becomes "Jan 2025" and "1/1/99" becomes "1/1/25".
    for (size_t i = 0; i + 4 <= text.size(); ++i) {
        // Any digit may follow the 9, so 2090 to 2099 all count as placeholders. A text already
        // changed to 2025 no longer matches and keeps that year when the model's year changes
        // later.
        if (text[i + 2] != '9' || text[i + 3] < '0' || text[i + 3] > '9') continue;
        if (text[i] == '2' && text[i + 1] == '0') {
            text.replace(i, 4, year, 0, 4);
            replaced = true;
        } else if (text[i + 1] == '/' || text[i + 1] == '\'') {
            text.replace(i + 2, 2, year, 2, 2);
            replaced = true;
        }
    }
    return replaced;
}

} // namespace

void SQuilloryModel::SetCalendarMonthText(Month month, const char* text) {
    StoreName(sMonthText, month, text);
}

void SQuilloryModel::SetCalendarDayText(Weekday day, const char* text) {
    StoreName(sDayText, day, text);
}

// Adds the lengths of the months before this one to the weekday of January 1. For March 2024, 2024
// % 28 is 8, which gives Monday (1); 1 + 31 + 29 is 61, and 61 % 7 is 5, a Friday. With 31 days
// the word is 0x1F05.
UInt16 SQuilloryModel::GetCalendarWord(UInt16 year, UInt16 month) {
    CheckDate(year, month);
    // Divisibility by four is enough because 2000 is a leap year, while 1900 and 2100 lie outside
    // the calendar's years.
    const bool leap = (year & 3) == 0;
    const UInt16 days = month == February && leap ? 29 : kMonthDays[month];
    UInt16 weekday = kNewYearWeekday[year % 28];
    for (UInt16 before = 0; before < month; ++before)
        weekday = UInt16(weekday + (before == February && leap ? 29 : kMonthDays[before]));
    return UInt16(days << 8 | weekday % 7);
}

// More than a lookup: a monthly or yearly find also sets mYearlyCalendar and refreshes the stored
// copies or seeds, whereas an expanded calendar leaves the model's state untouched.
SiteList::iterator SQuilloryModel::FindCalendarModule(HORef<SPanel> panel) {
    SiteList& sites = panel->GetSiteList();
    const ModuleSearch found = LocateModule(sites);
    switch (found.kind) {
    case ModuleKind::Monthly: {
        if (!IsMonthlyModule(sites, found.position)) return sites.end();
        // Copied into a local list first, so an exception halfway leaves the earlier module copies
        // whole.
        std::vector<HORef<SSite>> copies;
        for (auto at = found.position; copies.size() < kModuleSites; ++at)
            copies.push_back(CopyOf(**at));
        mYearlyCalendar = false;
        mModuleCopies.swap(copies);
        return found.position;
    }
    case ModuleKind::Yearly:
        // Must be set before FindAllYearSeeds, which returns at once when the calendar is not
        // yearly.
        mYearlyCalendar = true;
        (*found.position)->SetHidden();
        FindAllYearSeeds();
        return found.position;
    case ModuleKind::Expanded:
        return found.position;
    case ModuleKind::None:
        break;
    }
    return sites.end();
}

void SQuilloryModel::FindAllYearSeeds() {
    HORef<SPanel> panel = Panel();
    if (!mYearlyCalendar || panel == nullptr) return;
    YearSeedSet found = CollectYearSeeds(panel->GetSiteList());
    // The digit clones are made before their seeds are hidden below; the clones are what the
    // expansion shows, with the seeds staying behind as templates.
    HORef<SSite> lastClone = found.lastDigits != nullptr ? CopyOf(*found.lastDigits) : nullptr;
    HORef<SSite> firstClone = found.firstDigits != nullptr ? CopyOf(*found.firstDigits) : nullptr;
    if (lastClone != nullptr) lastClone->SetCalendarSite();
    if (firstClone != nullptr) firstClone->SetCalendarSite();
    SSite* const digitSeeds[] = {found.lastDigits, found.firstDigits};
    for (SSite* seed : digitSeeds)
        if (seed != nullptr) {
            seed->SetHidden();
            seed->SetDateNumber();
        }
    // The members change only after all the copying is done, so a failed copy cannot leave new
    // seeds beside old clones.
    mYearSeeds.swap(found.seeds);
    mLastDigitsSeed = found.lastDigits;
    mFirstDigitsSeed = found.firstDigits;
    mLastDigitsClone = lastClone;
    mFirstDigitsClone = firstClone;
}

bool SQuilloryModel::ExpandCalendarModule() {
    HORef<SPanel> panel = Panel();
    if (panel == nullptr) return false;
    SiteList& sites = panel->GetSiteList();
    // This first search changes nothing, so the date and the seeds can be refused before
    // FindCalendarModule hides sites or replaces copies.
    const ModuleSearch found = LocateModule(sites);
    // An expanded month is rebuilt only by a date change, from the pristine module.
    if (found.kind == ModuleKind::None || (found.kind == ModuleKind::Expanded && !mYearlyCalendar))
        return false;
    CheckDate(mYear, mMonth);
    if (found.kind == ModuleKind::Yearly) {
        CheckSeeds(CollectYearSeeds(sites).seeds);
    } else if (found.kind == ModuleKind::Monthly && !IsMonthlyModule(sites, found.position)) {
        // FindCalendarModule would answer end() for such a module, and ExpandMonthAt must not be
        // given that.
        return false;
    }
    const SiteList::iterator at = FindCalendarModule(panel);
    // The flag is current by now, since FindCalendarModule has just set it for a fresh module. A
    // year that is already expanded passes through without a new collection and is laid out again
    // from the seeds in mYearSeeds.
    if (mYearlyCalendar) {
        ExpandYearCalendarModule();
        return true;
    }
    ExpandMonthAt(sites, at);
    mCalendarDirty = false;
    return true;
}

// Needs a marker with the module's seven other sites directly behind it. The positions are taken
// once, before any change; list iterators survive insertions and the erasure of other sites.
void SQuilloryModel::ExpandMonthAt(SiteList& sites, SiteList::iterator marker) {
    std::array<SiteList::iterator, kModuleSites> role;
    role[0] = marker;
    for (size_t i = 1; i < kModuleSites; ++i)
        role[i] = std::next(role[i - 1]);
    const std::string yearText = Decimal(mYear).substr(0, 4);
    // The title's text is still the marker here and supplies the casing, so it has to be read
    // before the title is written.
    std::string title = CasedMonthName(NameAt(sMonthText, mMonth), TextOf(**role[kTitle]));

    SSite& year = **role[kYear];
    year.SetCalendarSite();
    // An empty year site means that the year belongs in the title, as in "March 2025". The site is
    // then erased, and neither its reference nor its position may be used again.
    if (TextOf(year).empty()) {
        title += " " + yearText;
        sites.erase(role[kYear]);
    } else {
        SetText(year, yearText);
    }
    SetText(**role[kTitle], title);
    (*role[kTitle])->SetCalendarSite();

    SSite& sunday = **role[kWeekday];
    SetText(sunday, CasedWeekdayName(NameAt(sDayText, Sunday), TextOf(sunday)));
    sunday.SetCalendarSite();

    // Both steps have to be measured before the markers are erased and before the date graphic
    // moves to the first day's column.
    const Step column = Between((*role[kDateGraphic])->Pivot(), (*role[kColumnMarker])->Pivot());
    const Step row = Between((*role[kDateGraphic])->Pivot(), (*role[kRowMarker])->Pivot());
    sites.erase(role[kColumnMarker]);
    sites.erase(role[kRowMarker]);

    SiteList::iterator weekday = role[kWeekday];
    for (size_t day = Monday; day <= Saturday; ++day) {
        // Each weekday is copied from the one before it, so a single column step is enough and the
        // seed's casing is handed on from name to name.
        HORef<SSite> next = CopyOf(**weekday);
        MoveBy(*next, column);
        SetText(*next, CasedWeekdayName(NameAt(sDayText, day), TextOf(*next)));
        weekday = sites.insert(std::next(weekday), next);
    }

    const UInt16 word = GetCalendarWord(mYear, UInt16(mMonth));
    const int days = word >> 8;
    int weekdayOfDay = word & 0xFF;
    SSite& graphic = **role[kDateGraphic];
    SSite& number = **role[kDateNumber];
    SSite& text = **role[kDateText];
    // The first day's sites are moved and marked before any copying, because the copies below get
    // a new position and number but no marks of their own.
    for (SSite* site : {&graphic, &number, &text}) {
        MoveBy(*site, column * weekdayOfDay);
        site->SetCalendarSite();
    }
    graphic.SetDateGraphic();
    number.SetDateNumber();
    SetText(number, "1");
    text.SetDateText();
    SetText(text, "");

    // Each role's copies follow its first site: graphics before the first number, numbers
    // before the first date text, date texts after the last one.
    SiteList::iterator lastGraphic = role[kDateGraphic];
    SiteList::iterator lastNumber = role[kDateNumber];
    SiteList::iterator lastText = role[kDateText];
    for (int day = 2; day <= days; ++day) {
        // The step depends on the weekday of the day being left, so it is taken before the weekday
        // advances. In a month starting on a Friday (5), day 2 moves one column on and day 3 drops
        // to the first column of the next row.
        const Step step = NextDayStep(weekdayOfDay, column, row);
        weekdayOfDay = (weekdayOfDay + 1) % 7;
        HORef<SSite> nextGraphic = CopyOf(**lastGraphic);
        HORef<SSite> nextNumber = CopyOf(**lastNumber);
        HORef<SSite> nextText = CopyOf(**lastText);
        MoveBy(*nextGraphic, step);
        MoveBy(*nextNumber, step);
        MoveBy(*nextText, step);
        SetText(*nextNumber, Decimal(unsigned(day)));
        // The first number's position stays fixed, so inserting before it appends each graphic
        // behind the earlier ones.
        lastGraphic = sites.insert(role[kDateNumber], nextGraphic);
        lastNumber = sites.insert(role[kDateText], nextNumber);
        lastText = sites.insert(std::next(lastText), nextText);
    }
}

void SQuilloryModel::ExpandYearCalendarModule() {
    HORef<SPanel> panel = Panel();
    if (!mYearlyCalendar || panel == nullptr) return;
    CheckDate(mYear, January);
    CheckSeeds(mYearSeeds);

    // The new sites gather in a list of their own, and the panel's list is changed only once all
    // twelve months are laid out.
    SiteList expansion;
    std::string yearText = Decimal(mYear);
    if (mLastDigitsClone != nullptr) {
        SetText(*mLastDigitsClone, yearText.substr(2));
        mLastDigitsClone->SetDateNumber();
        expansion.push_back(mLastDigitsClone);
        // With a separate site for the last digits, 2025 splits into "25" there and "20" for the
        // first digits; without one, the first-digits site shows all four.
        yearText.resize(2);
    }
    if (mFirstDigitsClone != nullptr) {
        SetText(*mFirstDigitsClone, yearText);
        mFirstDigitsClone->SetDateNumber();
        expansion.push_back(mFirstDigitsClone);
    }
    for (UInt16 month = January; month <= December; ++month) {
        // March, month 2, uses seeds 6, 7 and 8. The first cell is the middle one, and both steps
        // are measured from it.
        SSite& next = *mYearSeeds[3 * month];
        SSite& first = *mYearSeeds[3 * month + 1];
        SSite& below = *mYearSeeds[3 * month + 2];
        const Step column = Between(first.Pivot(), next.Pivot());
        const Step row = Between(first.Pivot(), below.Pivot());
        for (SSite* seed : {&next, &first, &below}) {
            seed->SetCalendarSite();
            seed->SetDateNumber();
            seed->SetHidden();
        }
        const UInt16 word = GetCalendarWord(mYear, month);
        const int days = word >> 8;
        int weekday = word & 0xFF;
        HORef<SSite> day = CopyOf(first);
        MoveBy(*day, column * weekday);
        // The seed was hidden just above, so its copy has to be shown again. The later days are
        // copied from this visible one.
        day->SetNotHidden();
        for (int date = 1;; ++date) {
            SetText(*day, Decimal(unsigned(date)));
            expansion.push_back(day);
            // Leaving in mid-loop avoids making a site for a day beyond the month's end.
            if (date == days) break;
            const Step step = NextDayStep(weekday, column, row);
            weekday = (weekday + 1) % 7;
            day = CopyOf(*day);
            MoveBy(*day, step);
        }
    }
    SiteList& sites = panel->GetSiteList();
    // The old expansion has to go before the new one is added, or the removal could take the new
    // sites as well. The splice moves the list nodes without copying a site.
    RemoveYearExpansion(sites);
    sites.splice(sites.end(), expansion);
}

void SQuilloryModel::AdjustYear() {
    HORef<SPanel> panel = Panel();
    if (panel == nullptr) return;
    const SiteList& sites = panel->GetSiteList();
    // Only a panel that has placeholders needs a year the calendar can show.
    const bool hasPlaceholders = std::any_of(sites.begin(), sites.end(), [](const auto& site) {
        std::string text = TextOf(*site);
        // Works on a copy of the text with a dummy year, purely to learn whether a placeholder is
        // there; the site itself is not written.
        return ReplacePlaceholderYears(text, "0000");
    });
    if (!hasPlaceholders) return;
    CheckDate(mYear, January);
    const std::string year = Decimal(mYear);
    for (const HORef<SSite>& site : sites) {
        std::string text = TextOf(*site);
        // Sites without a placeholder are not written at all.
        if (ReplacePlaceholderYears(text, year)) SetText(*site, text);
    }
}
