// The project model's calendar across a date change and around writing: the expansion rebuilt
// for a new date, and the saved form of a calendar panel.

#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Sites/CalendarSites.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

using namespace CalendarSites;

namespace {

// Where a saved monthly calendar keeps its numbers, and their order there.
constexpr size_t kNumbersSite = 7;
enum : size_t { kOffset = 0, kCount, kMonth, kYear };

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal numbers separated by commas; those missing are 0. A number past 16 bits is damage.
std::array<UInt16, 4> ParseSavedNumbers(const std::string& text) {
    std::array<UInt16, 4> numbers{};
    size_t at = 0;
    for (UInt16& number : numbers) {
        if (at >= text.size() || !IsDigit(text[at])) break;
        UInt32 value = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            value = value * 10 + UInt32(text[at] - '0');
            if (value > 0xFFFF)
                LException::Throw(paramErr, "A saved calendar's numbers are damaged");
        }
        number = UInt16(value);
        if (at >= text.size() || text[at] != ',') break;
        ++at;
    }
    return numbers;
}

} // namespace

bool SQuilloryModel::HasModuleCopies() const {
    return std::all_of(mModuleCopies.begin(), mModuleCopies.end(),
                       [](const HORef<SSite>& copy) { return copy != nullptr; });
}

void SQuilloryModel::ChangeCalendarDate(UInt16 year, Month month, bool recalculate,
                                        bool evenIfNotCalendar) {
    CheckDate(year, month);
    const bool calendar = evenIfNotCalendar || (mDocType != nullptr && mDocType->IsCalendar());
    HORef<SPanel> panel = calendar ? Panel() : HORef<SPanel>(nullptr);
    if (panel == nullptr) {
        mYear = year;
        mMonth = month;
        return;
    }
    SiteList& sites = panel->GetSiteList();
    const ModuleSearch found = LocateModule(sites);
    const bool rebuildMonth = !mYearlyCalendar && found.kind == ModuleKind::Expanded;
    // Refusals come before anything changes.
    if (rebuildMonth && !HasModuleCopies())
        LException::Throw(paramErr, "The calendar's module is missing");
    if (mYearlyCalendar) CheckSeeds(mYearSeeds);
    SiteList fresh;
    if (rebuildMonth)
        for (const HORef<SSite>& copy : mModuleCopies)
            fresh.push_back(new SSite(*copy, false));

    const UInt16 oldYear = mYear;
    const Month oldMonth = mMonth;
    mYear = year;
    mMonth = month;
    try {
        if (mYearlyCalendar) {
            ExpandYearCalendarModule();
        } else if (found.kind != ModuleKind::None) {
            if (rebuildMonth) {
                // The old expansion is the run of calendar sites; the fresh module takes its place.
                SiteList::iterator end = found.position;
                while (end != sites.end() && (*end)->CalendarSite())
                    ++end;
                sites.erase(found.position, end);
                sites.splice(end, fresh);
            }
            ExpandCalendarModule();
        }
    } catch (...) {
        mYear = oldYear;
        mMonth = oldMonth;
        throw;
    }
    if (recalculate) panel->RecalcAllSiteBounds(MergeInfo()->GetFieldNames());
}

void SQuilloryModel::FixCalendarForSaving() {
    HORef<SPanel> panel = Panel();
    if (panel == nullptr) return;
    SiteList& sites = panel->GetSiteList();
    if (mYearlyCalendar) {
        RemoveYearExpansion(sites);
        SSite* const digitSeeds[] = {mLastDigitsSeed, mFirstDigitsSeed};
        for (SSite* seed : digitSeeds)
            if (seed != nullptr) seed->SetNotHidden();
        return;
    }
    // A panel that holds no module is saved as it stands.
    if (!HasModuleCopies()) return;
    UInt16 offset = 0;
    UInt16 count = 0;
    for (const HORef<SSite>& site : sites) {
        if (site->CalendarSite())
            ++count;
        else if (count == 0)
            ++offset;
    }
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, sVarSiteFormat, unsigned(offset), unsigned(count),
                  unsigned(mMonth), unsigned(mYear));
    SetText(*mModuleCopies[kNumbersSite], numbers);
    for (const HORef<SSite>& site : sites)
        site->SetNotCalendarSite();
    sites.insert(sites.begin(), mModuleCopies.begin(), mModuleCopies.end());
    std::fill(mModuleCopies.begin(), mModuleCopies.end(), HORef<SSite>(nullptr));
}

void SQuilloryModel::FixCalendarForLoading() {
    HORef<SPanel> panel = Panel();
    if (panel == nullptr) return;
    SiteList& sites = panel->GetSiteList();
    const auto yearly = std::find_if(sites.begin(), sites.end(), [](const HORef<SSite>& site) {
        return IsMarker(*site, sYearCalID);
    });
    if (yearly == sites.end()) {
        LoadMonthlyCalendar(sites);
        mYearlyCalendar = false;
        return;
    }
    (*yearly)->SetHidden();
    mYearlyCalendar = true;
    FindAllYearSeeds();
    // A stored year the calendar cannot show, or a module short of seeds, stays unexpanded; the
    // date change says why.
    const bool expandable =
        mYear >= kFirstCalendarYear && mYear <= kLastCalendarYear && HasEverySeed(mYearSeeds);
    if (expandable) ExpandYearCalendarModule();
}

void SQuilloryModel::LoadMonthlyCalendar(SiteList& sites) {
    // A panel that does not start with a module was saved without one.
    if (sites.empty() || !IsMarker(*sites.front(), sCalID) ||
        !IsMonthlyModule(sites, sites.begin()))
        return;
    const SiteList::iterator moduleEnd = std::next(sites.begin(), long(kModuleSites));
    const std::array<UInt16, 4> numbers =
        ParseSavedNumbers(TextOf(**std::next(sites.begin(), long(kNumbersSite))));
    if (numbers[kMonth] > December)
        LException::Throw(paramErr, "A saved calendar's month is damaged");

    std::vector<HORef<SSite>> copies(sites.begin(), moduleEnd);
    sites.erase(sites.begin(), moduleEnd);
    // The stored offset and count reach no further than the panel's sites.
    const size_t offset = std::min<size_t>(numbers[kOffset], sites.size());
    const size_t count = std::min<size_t>(numbers[kCount], sites.size() - offset);
    SiteList::iterator site = std::next(sites.begin(), long(offset));
    for (size_t i = 0; i < count; ++i, ++site)
        (*site)->SetCalendarSite();
    mModuleCopies.swap(copies);
    mMonth = Month(numbers[kMonth]);
    mYear = numbers[kYear];
}
