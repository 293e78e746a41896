/*
 * Has the drawing library fill a fixed array of menu records at construction; operator[] then
 * checks an index against the count the library gave.
 */
#include "Toolbox/CannedMenu/SCannedMenuData.h"

#include "Drawlib/v_canned_entry.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

// The constructor passes the array without its length, so this ties the library's block to the 31
// records declared.
static_assert(kCannedMenuEntryBlock == 31);

SCannedMenuData::SCannedMenuData(UInt16 effectCode, UInt16 family, UInt8 placementFlags)
    : m_entries{}, m_count(0), m_selection(-1) {
    VextypeCannedEffectMenuData(m_entries, &m_count, &m_selection, effectCode, SInt16(family),
                                placementFlags);
}

const MenuEffect& SCannedMenuData::operator[](short index) const {
    if (index < 0 || index >= m_count) LException::Throw(paramErr, "no canned menu entry there");
    return m_entries[index];
}
