/*
 * Gives tests a way to open resource files and watch what they write back. SetUp notes the heap
 * size, and TearDown closes all files before comparing, so a handle that no file owns must be
 * disposed by the test. Open accepts raw bytes or a resource list, which it builds into bytes
 * first.
 */
#pragma once
// A test that starts and ends with no resource file open and no resource handle left over.

#include "Platform/Resources/ForkBuilder.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <memory>

constexpr SInt8 kReadWrite = 3; // fsRdWrPerm

// What a file's write-back was given; result is what it answers.
struct WriteLog {
    int writes = 0;
    std::vector<UInt8> last;
    OSErr result = noErr;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { mHeapAtStart = MacMemory::HeapBytesInUse(); }

    void TearDown() override {
        MacResources::CloseAll();
        EXPECT_EQ(MacMemory::HeapBytesInUse(), mHeapAtStart) << "resource handles left over";
    }

    static MacResources::WriteBack Logger(const std::shared_ptr<WriteLog>& log) {
        // Capturing the shared_ptr by value keeps the log alive for files that TearDown closes
        // after the test's locals are gone.
        return [log](const std::vector<UInt8>& bytes) {
            ++log->writes;
            // A failed write leaves the bytes of the last successful one.
            if (log->result == noErr) log->last = bytes;
            return log->result;
        };
    }

    SInt16 Open(const std::vector<UInt8>& bytes, std::shared_ptr<WriteLog> log = nullptr,
                SInt8 permission = kReadWrite) {
        OSErr err = noErr;
        SInt16 refNum =
            MacResources::OpenFork(bytes, permission, log ? Logger(log) : nullptr, &err);
        EXPECT_EQ(err, noErr) << MacResources::LastErrorMessage();
        EXPECT_GT(refNum, 0);
        return refNum;
    }

    SInt16 Open(const std::vector<FixtureResource>& resources,
                std::shared_ptr<WriteLog> log = nullptr, SInt8 permission = kReadWrite) {
        return Open(BuildFork(resources).bytes, std::move(log), permission);
    }

    // The caller owns the handle until AddResource accepts it.
    static Handle NewData(const std::string& text) {
        Handle h = nullptr;
        PtrToHand(text.data(), &h, Size(text.size()));
        return h;
    }

private:
    Size mHeapAtStart = 0;
};
