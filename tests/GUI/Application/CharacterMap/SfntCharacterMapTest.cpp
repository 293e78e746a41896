/*
 * Lays the directory structs over a plain byte array and checks that the accessors read it most
 * significant byte first, whatever the machine's own order.
 */
#include "GUI/Application/CharacterMap/SfntCharacterMap.h"

#include <gtest/gtest.h>

namespace {

TEST(SfntCharacterMap, ReadsTheHeaderAndRecordsInEitherByteOrder) {
    const UInt8 table[] = {0, 0, 0, 3, 0, 3, 0, 1, 0, 0, 1, 2, 0, 1, 0, 0, 0x80, 0, 0, 4};
    const auto* header = reinterpret_cast<const sfnt_char2IndexDirectory*>(table);
    EXPECT_EQ(header->GetNumTables(), 3);
    const sfnt_platformEntry* first = header->GetPlatform();
    EXPECT_EQ(reinterpret_cast<const UInt8*>(first), table + 4);
    EXPECT_EQ(first->GetPlatformId(), 3);
    EXPECT_EQ(first->GetSpecificId(), 1);
    EXPECT_EQ(first->GetOffset(), 0x102u);
    EXPECT_EQ(first[1].GetPlatformId(), 1);
    EXPECT_EQ(first[1].GetSpecificId(), 0);
    // The top bit is set here, so a signed read would show.
    EXPECT_EQ(first[1].GetOffset(), 0x80000004u);
}

} // namespace
