#pragma once
// The canned-effect menu of one site: the drawing library's full list for the site's effect
// code and placement type, with every entry that the site's kind cannot take marked
// unavailable (effect code kUnavailable). Its size and selection are the full list's, so an
// effect keeps its menu position whatever the site.

#include "Toolbox/CannedMenu/SCannedMenuData.h"

class SSite;

class SSiteMenuData : public SCannedMenuData {
public:
    static constexpr UInt16 kUnavailable = 0xFFFF;

    explicit SSiteMenuData(const SSite& site);
};
