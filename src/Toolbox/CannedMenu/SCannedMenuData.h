#pragma once
// The entries of the canned-effects menu of an effect code, as the drawing library gives them:
// 31 of its menu records, the number that are valid and the index of the selected one. A plain
// record of fixed size, read by index.

#include "Drawlib/v_canned_menu.h"

class SCannedMenuData {
public:
    // The effect code of a site, 0 or the effect family of the site's kind, and the flag byte
    // of the site's placement; the library fills all three members.
    SCannedMenuData(UInt16 effectCode, UInt16 family, UInt8 placementFlags);

    SInt16 Size() const { return m_count; }
    // The entry at the index from 0; an index outside the valid entries throws paramErr.
    const MenuEffect& operator[](short index) const;
    // The index of the selected entry; -1 when none is.
    SInt16 Selection() const { return m_selection; }

    MenuEffect m_entries[31];
    SInt16 m_count;
    SInt16 m_selection;
};

static_assert(sizeof(MenuEffect) * 31 == 372);
