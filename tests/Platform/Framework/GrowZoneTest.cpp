/*
 * Takes one grow zone through losing its reserve to an allocation and regaining it, under a heap
 * limit set relative to the use at the start.
 */
#include "Platform/Framework/LGrowZone.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(GrowZone, TheReserveIsGivenUpForAFailingAllocationAndMadeAgainLater) {
    Size before = MacMemory::HeapBytesInUse();
    LGrowZone zone(20000);
    EXPECT_EQ(LGrowZone::GetGrowZone(), &zone);
    EXPECT_FALSE(zone.MemoryIsLow());
    // The reserve of 20000 leaves about 10000 of these 30000, too little for 15000.
    MacMemory::SetHeapLimit(before + 30000);
    Handle big = NewHandle(15000); // fits only once the reserve is gone
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(zone.MemoryIsLow());
    EXPECT_TRUE(zone.IsIdling());
    EXPECT_EQ(NewHandle(20000), nullptr) << "nothing more to give";

    EventRecord idle{};
    // About 15000 is free, less than the 20000 needed.
    zone.SpendTime(idle); // still no room for the reserve
    EXPECT_TRUE(zone.MemoryIsLow());
    DisposeHandle(big);
    zone.SpendTime(idle);
    EXPECT_FALSE(zone.MemoryIsLow());
    EXPECT_FALSE(zone.IsIdling());
    MacMemory::SetHeapLimit(-1);
}

} // namespace
