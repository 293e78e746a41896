#pragma once
// What the calendar operations of the project model share: a site's whole text read and
// replaced, steps between pivots, the search for a module on a panel and the date check.

#include "GUI/Sites/SPanel.h"

#include <string>
#include <vector>

namespace CalendarSites {

// A move between two pivots in layout units; moving wraps to 16 bits as pivots do.
struct Step {
    int x = 0;
    int y = 0;
};
Step Between(APoint from, APoint to);
Step operator*(Step step, int times);
Step operator-(Step a, Step b);
void MoveBy(SSite& site, Step step);

// The text of a text site up to its NUL; empty for other kinds.
std::string TextOf(const SSite& site);
// Replaces the whole message of a text site and asks for a new layout.
void SetText(SSite& site, const std::string& text);
// Text sites whose text is the marker, without regard to case.
bool IsMarker(const SSite& site, const char* marker);

std::string Decimal(unsigned value);
// Letters a to z only; other bytes are kept as they are.
bool IsUpper(char c);
bool IsLower(char c);
char ToUpper(char c);
char ToLower(char c);

// Throws paramErr with a message for a year the calendar cannot lay out or a month past
// December.
void CheckDate(UInt16 year, UInt32 month);

enum class ModuleKind { None, Monthly, Yearly, Expanded };
struct ModuleSearch {
    SiteList::iterator position;
    ModuleKind kind;
};
// The first monthly or yearly marker or expanded calendar site, changing nothing.
ModuleSearch LocateModule(SiteList& sites);
// Whether the eight sites from the marker on are a monthly module: false when the list ends
// first; throws paramErr when a site that takes a text is of another kind.
bool IsMonthlyModule(const SiteList& sites, SiteList::const_iterator marker);

// The seeds of a yearly module found on a panel, changing nothing.
struct YearSeedSet {
    std::vector<HORef<SSite>> seeds = std::vector<HORef<SSite>>(36, nullptr);
    HORef<SSite> lastDigits = nullptr;
    HORef<SSite> firstDigits = nullptr;
};
YearSeedSet CollectYearSeeds(const SiteList& sites);
// Takes a yearly calendar's expansion out of the list: every visible calendar site (the month
// seeds that carry the calendar mark are hidden). Copies of the panel, as undo keeps them, are
// told apart as well as the sites themselves.
void RemoveYearExpansion(SiteList& sites);
// Whether every month has its three seeds; CheckSeeds throws paramErr when one lacks any.
bool HasEverySeed(const std::vector<HORef<SSite>>& seeds);
void CheckSeeds(const std::vector<HORef<SSite>>& seeds);

} // namespace CalendarSites
