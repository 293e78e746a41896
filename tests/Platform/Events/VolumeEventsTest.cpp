// Disk events from the mount table: a mount table of the test's own stands in for the
// kernel's, and each look after a change posts one disk event for each volume that appeared.

#include "Platform/Events/VolumeEvents.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/VolumeTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class VolumeEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = fs::temp_directory_path() / ("bm-volumes-" + std::to_string(::getpid()));
        for (const char* disc : {"A", "B", "C"})
            fs::create_directories(mRoot / disc);
        Mount({"A"});
        EventsCheckVolumes();
        EventsReset();
    }
    void TearDown() override {
        VolumeTable::Get().UseMountList(nullptr);
        EventsCheckVolumes();
        EventsReset();
        fs::remove_all(mRoot);
    }
    // The test's mount table: the discs of those names.
    void Mount(const std::vector<std::string>& discs) {
        mMounts.clear();
        for (const std::string& disc : discs)
            mMounts.push_back({(mRoot / disc).string(), true, "iso9660"});
        VolumeTable::Get().UseMountList(&mMounts);
    }
    // The disk events queued, taken from the queue.
    static std::vector<EventMessage> DiskEvents() {
        std::vector<EventMessage> messages;
        EventRecord event;
        while (GetNextEvent(diskMask, &event))
            messages.push_back(event.message);
        return messages;
    }

    fs::path mRoot;
    std::vector<VolumeTable::MountEntry> mMounts;
};

// One event of a mount without error for each volume that appears; none for a look without
// change or for a volume that goes.
TEST_F(VolumeEventsTest, EachVolumeThatAppearsPostsOneDiskEvent) {
    struct Step {
        std::vector<std::string> mounted;
        std::size_t events;
    };
    const std::vector<Step> steps = {{{"A"}, 0}, {{"A", "B"}, 1},      {{"A", "B"}, 0},
                                     {{"B"}, 0}, {{"A", "B", "C"}, 2}, {{}, 0}};
    for (const Step& step : steps) {
        Mount(step.mounted);
        EventsCheckVolumes();
        const std::vector<EventMessage> events = DiskEvents();
        EXPECT_EQ(events.size(), step.events) << step.mounted.size() << " mounted";
        for (EventMessage message : events)
            EXPECT_EQ(message >> 16, 0u);
    }
}

// The kernel's mount table can be watched; while it does not change, the pump posts nothing.
TEST_F(VolumeEventsTest, WatchingAnUnchangedTablePostsNothing) {
    EXPECT_TRUE(EventsWatchVolumes());
    EXPECT_TRUE(EventsWatchVolumes()) << "a second call";
    EventsPump();
    EXPECT_TRUE(DiskEvents().empty());
}

} // namespace
