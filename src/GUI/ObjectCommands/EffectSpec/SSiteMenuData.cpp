#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"

#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

namespace {

// The object kind whose list holds every effect.
constexpr UInt16 kEveryEffect = 0;

} // namespace

SSiteMenuData::SSiteMenuData(const SSite& site)
    : SCannedMenuData(site.EffectCode(), kEveryEffect, site.GetPlacement().placementType) {
    const SCannedMenuData restricted(site.EffectCode(),
                                     UInt16(SVexStruct::EffectFor(site.SiteType())),
                                     site.GetPlacement().placementType);
    // The restricted list is the full one with entries left out, in the same order.
    SInt16 j = 0;
    for (SInt16 i = 0; i < m_count; ++i) {
        if (j < restricted.m_count && restricted.m_entries[j].item == m_entries[i].item)
            ++j;
        else
            m_entries[i].code = kUnavailable;
    }
}
