/*
 * Checks how a handle block is made, by size, by copying bytes or by adopting an existing handle,
 * and that its destructor frees it. Leaks show up by comparing the heap's bytes in use before and
 * after, which also proves that a failed constructor leaves nothing allocated.
 */
#include "Toolbox/MNewHandle.h"

#include "Toolbox/HeapFull.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

TEST(MNewHandle, ClearedBlockWhateverTheThirdValue) {
    for (UInt8 unused : {UInt8(0), UInt8(1), UInt8(255)}) {
        MNewHandle block(64, 1, unused);
        ASSERT_EQ(block.GetSize(), 64);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ((*block)[i], 0) << "byte " << i;
    }
}

TEST(MNewHandle, UnclearedBlockHasTheSize) {
    MNewHandle block(64, 0, 1);
    EXPECT_EQ(block.GetSize(), 64);
    // The contents are not checked, since an uncleared block may hold anything.
    EXPECT_NE(*block, nullptr);
}

TEST(MNewHandle, DisposesOfWhatItOwns) {
    // Each block below lives in its own braces, so all are destroyed before the count is compared.
    Size inUse = MacMemory::HeapBytesInUse();
    { MNewHandle block(1000, 0, 0); }
    { MNewHandle copy("xyz", 3); }
    { MNewHandle adopted(NewHandle(500)); }
    { MNewHandle none(static_cast<char**>(nullptr)); }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(MNewHandle, CopiesBytes) {
    MNewHandle copy("hello", 5);
    ASSERT_EQ(copy.GetSize(), 5);
    EXPECT_EQ(std::memcmp(*copy, "hello", 5), 0);
    copy.AppendBlock("!", 1);
    EXPECT_EQ(std::memcmp(*copy, "hello!", 6), 0);
}

TEST(MNewHandle, FailedAllocationThrowsAndLeavesNothing) {
    struct Case {
        const char* name;
        SInt32 size;
        bool fromBytes;
        bool fillHeap;
        OSErr expected;
    } cases[] = {
        {"heap full", 64, false, true, memFullErr},
        {"copy, heap full", 5, true, true, memFullErr},
        {"negative size", -1, false, false, paramErr},
        {"copy, negative size", -1, true, false, paramErr},
    };
    for (const Case& c : cases) {
        Size inUse = MacMemory::HeapBytesInUse();
        // Optional so that the heap is filled only for the cases that ask for it, and can be
        // released before the count is compared.
        std::optional<HeapFull> full;
        if (c.fillHeap) full.emplace();
        try {
            if (c.fromBytes)
                MNewHandle block("hello", c.size);
            else
                MNewHandle block(c.size, 1, 0);
            // Reached only if the constructor returned normally.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), c.expected) << c.name;
        }
        full.reset();
        EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse) << c.name;
    }
}

TEST(MNewHandle, AdoptedNullHandleReportsErrorsInsteadOfCrashing) {
    MNewHandle none(static_cast<char**>(nullptr));
    EXPECT_EQ(*none, nullptr);
    // Resizing needs a real handle, so null ends in an LException.
    EXPECT_THROW(none.SetSize(4), LException);
}

} // namespace
