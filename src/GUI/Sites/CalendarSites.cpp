/*
 * Gives the calendar operations their common steps on a panel's list of sites: reading and
 * replacing texts, moving pivots, finding a module and gathering its seeds. LocateModule comes
 * first and tells which kind of module is there; a monthly one is then confirmed by
 * IsMonthlyModule from the position found, while a yearly one has its seeds gathered by
 * CollectYearSeeds and tested by CheckSeeds. The functions keep no state between calls, and those
 * that search leave the sites unchanged. Unusable input is reported by an exception with paramErr.
 */
#include "GUI/Sites/CalendarSites.h"

#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace CalendarSites {

namespace {

// Positions in a monthly module of the sites that take a text: title, year, weekday, date
// number and date text.
constexpr int kTextRoles[] = {0, 1, 2, 6, 7};

// The month of a seed's text after its letter: one or two digits naming 0 to 11, else -1.
int SeedMonth(const std::string& digits) {
    // A letter standing alone leaves no digits and is refused here. The limit of two digits also
    // keeps the sum below at 99 or less, so it can't overflow.
    if (digits.empty() || digits.size() > 2) return -1;
    int month = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        month = month * 10 + (c - '0');
    }
    // Months count from 0, so "0" and "00" both give 0 and "11" gives 11, but "12" is refused.
    return month <= 11 ? month : -1;
}

} // namespace

Step Between(APoint from, APoint to) {
    return {to.x - from.x, to.y - from.y};
}

Step operator*(Step step, int times) {
    return {step.x * times, step.y * times};
}

Step operator-(Step a, Step b) {
    return {a.x - b.x, a.y - b.y};
}

void MoveBy(SSite& site, Step step) {
    // The sum is formed as int and cut to 16 bits only when stored: 32767 moved by 1 becomes
    // -32768.
    const APoint pivot = site.Pivot();
    site.SetPivot({SInt16(pivot.x + step.x), SInt16(pivot.y + step.y)});
}

std::string TextOf(const SSite& site) {
    if (site.SiteType() != kTextSite) return {};
    const Handle message = site.MiscMessage();
    const size_t length = MessageTextLength(message);
    // The handle is dereferenced only when there is text to copy. The result is a copy, so it
    // stays valid after SetText replaces the message.
    return length > 0 ? std::string(*message, length) : std::string();
}

void SetText(SSite& site, const std::string& text) {
    if (site.SiteType() != kTextSite) return;
    // The new block is allocated and filled, with its closing NUL, before the site is touched;
    // when memory runs out the exception leaves the old message in place.
    Handle block = GlobalAlloc(0, SInt32(text.size() + 1));
    if (block == nullptr) LException::Throw(memFullErr);
    std::memcpy(*block, text.c_str(), text.size() + 1);
    site.AdoptMiscMessage(block);
    site.SetDoLevel(kRedoAll);
}

bool IsMarker(const SSite& site, const char* marker) {
    if (site.SiteType() != kTextSite) return false;
    const std::string text = TextOf(site);
    return text.size() == std::strlen(marker) && SQuilloryModel::stricmp(text.c_str(), marker) == 0;
}

std::string Decimal(unsigned value) {
    return std::to_string(value);
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char ToUpper(char c) {
    return IsLower(c) ? char(c - 'a' + 'A') : c;
}

char ToLower(char c) {
    return IsUpper(c) ? char(c - 'A' + 'a') : c;
}

void CheckDate(UInt16 year, UInt32 month) {
    if (year < SQuilloryModel::kFirstCalendarYear || year > SQuilloryModel::kLastCalendarYear)
        LException::Throw(paramErr, "A calendar can show the years 1901 to 2099 only");
    if (month > SQuilloryModel::December) LException::Throw(paramErr, "No such month");
}

// The first match in list order decides. On one site the markers are tested before the calendar
// mark, so a marker site that also carries the mark counts as a module. With no match the position
// is the list's end and must not be dereferenced.
ModuleSearch LocateModule(SiteList& sites) {
    for (auto at = sites.begin(); at != sites.end(); ++at) {
        const SSite& site = **at;
        if (IsMarker(site, SQuilloryModel::sCalID)) return {at, ModuleKind::Monthly};
        if (IsMarker(site, SQuilloryModel::sYearCalID)) return {at, ModuleKind::Yearly};
        if (site.CalendarSite()) return {at, ModuleKind::Expanded};
    }
    return {sites.end(), ModuleKind::None};
}

bool IsMonthlyModule(const SiteList& sites, SiteList::const_iterator marker) {
    // The highest text role is 7, so eight sites must remain before std::next may step to it.
    // Positions 3 to 5 are not tested.
    if (std::distance(marker, sites.end()) < 8) return false;
    for (int role : kTextRoles)
        if ((*std::next(marker, role))->SiteType() != kTextSite)
            LException::Throw(paramErr, "A calendar module's texts must be text objects");
    return true;
}

YearSeedSet CollectYearSeeds(const SiteList& sites) {
    YearSeedSet found;
    for (const HORef<SSite>& site : sites) {
        const std::string text = TextOf(*site);
        // A seed is a letter and at most two digits, so longer texts can be passed over. Sites of
        // other kinds read as empty and drop out here too, before text[0] is used.
        if (text.empty() || text.size() > 3) continue;
        if (text == "XX") {
            found.lastDigits = site;
            continue;
        }
        if (text == "YY") {
            found.firstDigits = site;
            continue;
        }
        // The next-column seed is 3m, the first-cell seed 3m + 1, the next-row seed 3m + 2; a
        // text of X or Y and a number counts as a next-column seed.
        int role = -1;
        // Case counts here, unlike in IsMarker: "r4" is no seed.
        switch (text[0]) {
        case 'R':
        case 'X':
        case 'Y':
            role = 0;
            break;
        case 'T':
            role = 1;
            break;
        case 'B':
            role = 2;
            break;
        default:
            continue;
        }
        const int month = SeedMonth(text.substr(1));
        // "R0" goes to slot 0, "T4" to 3 * 4 + 1 = 13 and "B11" to 35, the last of the 36. When
        // two sites name the same slot, the later one in the list wins.
        if (month >= 0) found.seeds[size_t(3 * month + role)] = site;
    }
    return found;
}

// Hidden calendar sites stay, so LocateModule can still report Expanded afterwards. Iterators to
// the removed sites become invalid.
void RemoveYearExpansion(SiteList& sites) {
    sites.remove_if(
        [](const HORef<SSite>& site) { return site->CalendarSite() && !site->Hidden(); });
}

// An empty vector passes; the one from CollectYearSeeds has 36 slots, null where no seed was
// found. The two year digit sites are not part of this test.
bool HasEverySeed(const std::vector<HORef<SSite>>& seeds) {
    return std::all_of(seeds.begin(), seeds.end(),
                       [](const HORef<SSite>& seed) { return seed != nullptr; });
}

void CheckSeeds(const std::vector<HORef<SSite>>& seeds) {
    if (!HasEverySeed(seeds))
        LException::Throw(paramErr, "A yearly calendar lacks a month's seeds");
}

} // namespace CalendarSites
