#pragma once
// The sites of a yearly calendar for the benchmarks: twelve months of 40 sites each (the
// month's frame and name, 31 day numbers, and seven pictures and symbols), every site with a
// full colour set, the pictures naming a graphic of the catalogue.

#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <string>

namespace CalendarYearSites {

constexpr int kMonths = 12;
constexpr int kSitesPerMonth = 40;

inline HORef<SSite> MakeSite(UInt16 kind, SInt16 x, SInt16 y, const std::string& text) {
    HORef<SSite> site = new SSite(kind, 0, {x, y}, 120, 80, 1, "Times");
    Site& record = site->GetSite();
    for (int i = 0; i < kSiteColorCount; ++i)
        record.colorSetColors[i] = UInt8(i);
    if (kind == kTextSite) {
        Handle block = NewHandle(SInt32(text.size() + 1));
        std::memcpy(*block, text.c_str(), text.size() + 1);
        site->AdoptMiscMessage(block);
    } else if (kind != kShapeSite) {
        std::memcpy(record.kind.miscGraphicName, "Holly\0/art/holly.vex", 21);
        record.miscGraphicCategory = 12;
    }
    return site;
}

// A month, placed in a grid of four months by three: its frame first.
inline void AddMonth(SiteList& sites, int month) {
    const SInt16 left = SInt16(-1500 + 1000 * (month % 4));
    const SInt16 top = SInt16(-1200 + 800 * (month / 4));
    sites.push_back(MakeSite(kShapeSite, left, top, ""));
    sites.push_back(MakeSite(kTextSite, left, SInt16(top - 300), "Month " + std::to_string(month)));
    for (int day = 1; day <= 31; ++day)
        sites.push_back(MakeSite(kTextSite, SInt16(left + 100 * (day % 7)),
                                 SInt16(top + 90 * (day / 7)), std::to_string(day)));
    for (int i = 0; i < kSitesPerMonth - 33; ++i)
        sites.push_back(MakeSite(i % 2 == 0 ? kGraphicSite : kSymbolSite, SInt16(left + 50 * i),
                                 SInt16(top + 400), ""));
}

} // namespace CalendarYearSites
