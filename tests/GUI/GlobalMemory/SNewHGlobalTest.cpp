/*
 * Checks the block holder that owns its memory: it allocates zero-filled storage or adopts a
 * handle, frees it at the end of its life unless detached, and logs a failed allocation. Lost
 * memory shows up as a difference in the heap's bytes in use before and after a scope. The failure
 * test relies on the temporary home set up for the whole run and on a heap limit that lasts for
 * one scope.
 */
#include "GUI/GlobalMemory/SNewHGlobal.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/Includes/HORef.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The error log writes under $HOME/Documents: give the whole run a home of its own before
// anything asks where the home is.
class HomeForTheRun : public ::testing::Environment {
public:
    void SetUp() override { sHome.emplace("GlobalMemoryTests"); }
    void TearDown() override { sHome.reset(); }

    static std::string LogText() { return sHome->ErrorLogText(); }

private:
    static inline std::optional<TemporaryHome> sHome;
};

// Registered during static initialisation, so it is in place before the tests run; GoogleTest owns
// the object and deletes it.
const auto* const gHome = ::testing::AddGlobalTestEnvironment(new HomeForTheRun);

// Leaves room for small allocations (the log's own) but not for a large block.
struct HeapNearlyFull {
    // The limit is 65536 bytes above present use, so the 1048576 bytes of kTooLarge cannot fit.
    HeapNearlyFull() { MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + 64 * 1024); }
    ~HeapNearlyFull() { MacMemory::SetHeapLimit(-1); }
};

constexpr SInt32 kTooLarge = 1 << 20;

TEST(SNewHGlobal, MakesAZeroFilledBlockAndFreesIt) {
    Size inUse = MacMemory::HeapBytesInUse();
    for (SInt16 flags : {SInt16(0), SInt16(13)}) {
        SNewHGlobal global(flags, 40);
        ASSERT_NE(static_cast<char**>(global), nullptr);
        EXPECT_EQ(global.Size(), 40);
        EXPECT_EQ(global.Flags(), 0);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ((*global)[i], 0) << "byte " << i;
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(SNewHGlobal, TakesOwnershipOfAHandle) {
    Size inUse = MacMemory::HeapBytesInUse();
    { SNewHGlobal global(NewHandle(100)); }
    { SNewHGlobal empty(nullptr); }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(SNewHGlobal, DetachHandsTheBlockToTheCaller) {
    Handle h = nullptr;
    {
        SNewHGlobal global(0, 16);
        (*global)[0] = 'q';
        // From here the caller owns the block: the holder's end must leave it alone, and the test
        // disposes of it.
        h = global.Detach();
        EXPECT_EQ(static_cast<char**>(global), nullptr);
        EXPECT_EQ(global.Size(), 0);
    }
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 16);
    EXPECT_EQ((*h)[0], 'q');
    DisposeHandle(h);
}

TEST(SNewHGlobal, SharedBlockIsFreedWithTheLastHolder) {
    Size inUse = MacMemory::HeapBytesInUse();
    {
        // The reference is to the base type, so the last release must still reach the derived
        // class's freeing of the block.
        HORef<SHGlobal> first(new SNewHGlobal(0, 256));
        HORef<SHGlobal> second(first);
        EXPECT_EQ(second->Size(), 256);
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(SNewHGlobal, FailedAllocationIsLoggedAndLeavesNoBlock) {
    CReportError::InitErrorReporting();
    ASSERT_NE(CReportError::ErrorReportingIsOn(), 0);
    {
        HeapNearlyFull heap;
        SNewHGlobal global(0, kTooLarge);
        EXPECT_EQ(static_cast<char**>(global), nullptr);
        EXPECT_EQ(global.Lock(), nullptr);
        EXPECT_EQ(global.Flags(), 0);
        EXPECT_EQ(global.Size(), 0);
        global.SetFlags(0x80);
    }
    std::string log = HomeForTheRun::LogText();
    std::string::size_type at = log.find("SNewHGlobal.cpp");
    ASSERT_NE(at, std::string::npos) << log;
    // Cuts the entry off at its line end, so the checks below cannot match text of another entry.
    std::string line = log.substr(at, log.find("\r\n", at) - at);
    EXPECT_NE(line.find("Line 71"), std::string::npos) << line;
    EXPECT_NE(line.find("Error number = 0"), std::string::npos) << line;
}

} // namespace
