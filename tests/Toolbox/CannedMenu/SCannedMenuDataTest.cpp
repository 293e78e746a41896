/*
 * Builds menu data from an effect code, a class and a frame, and checks its selection, its
 * indexing and its agreement with a direct VextypeCannedEffectMenuData call. The byte layout is
 * checked when compiling. Each test builds its own objects and shares only the constants.
 */
#include "Toolbox/CannedMenu/SCannedMenuData.h"

#include "Drawlib/v_canned_entry.h"
#include "Platform/Core/LException.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

static_assert(offsetof(SCannedMenuData, m_count) == 372);
static_assert(offsetof(SCannedMenuData, m_selection) == 374);
static_assert(sizeof(SCannedMenuData) == 376);

constexpr UInt16 kTextClass = 0;
constexpr UInt16 kGraphicClass = 3;
constexpr UInt8 kStraightFrame = 1;

TEST(SCannedMenuData, TheSitesCurrentEffectIsTheSelectedEntry) {
    SCannedMenuData text(0x2000, kTextClass, kStraightFrame);
    ASSERT_GT(text.Size(), 0);
    // These assertions end the test before a selection of -1 could be used as an index.
    ASSERT_GE(text.m_selection, 0);
    ASSERT_LT(text.m_selection, text.Size());
    EXPECT_EQ(text.m_entries[text.m_selection].code, 0x2000);
    // A graphic is offered fewer effects; an effect the menu has not is no entry's.
    SCannedMenuData graphic(0x2000, kGraphicClass, kStraightFrame);
    EXPECT_LT(graphic.Size(), text.Size());
    SCannedMenuData unknown(0xFFFE, kTextClass, kStraightFrame);
    EXPECT_EQ(unknown.m_selection, -1);
}

TEST(SCannedMenuData, HoldsWhatTheLibraryWrites) {
    SCannedMenuData data(0x6015, kTextClass, kStraightFrame);
    // Zeroed because the memcmp below covers the whole block, including entries past the count
    // that the call may leave unwritten.
    MenuEffect entries[kCannedMenuEntryBlock] = {};
    SInt16 count = 0;
    SInt16 selected = 0;
    VextypeCannedEffectMenuData(entries, &count, &selected, 0x6015, kTextClass, kStraightFrame);
    EXPECT_EQ(data.Size(), count);
    EXPECT_EQ(data.m_selection, selected);
    EXPECT_EQ(std::memcmp(data.m_entries, entries, sizeof entries), 0);
}

// The valid entries by index and the selection; an index past them is refused, not read.
TEST(SCannedMenuData, GivesItsValidEntriesByIndex) {
    SCannedMenuData text(0x2000, kTextClass, kStraightFrame);
    EXPECT_EQ(text.Selection(), text.m_selection);
    // Comparing addresses shows that indexing gives the stored entry itself, not a copy.
    for (short i = 0; i < text.Size(); ++i)
        EXPECT_EQ(&text[i], &text.m_entries[i]);
    // Size() is the first index past the end.
    EXPECT_THROW(text[text.Size()], LException);
    EXPECT_THROW(text[-1], LException);
}

} // namespace
