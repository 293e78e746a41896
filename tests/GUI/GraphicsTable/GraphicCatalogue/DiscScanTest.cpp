// The scan of mounted volumes over a mount table of the test's own (test folders posing as
// discs) and a tick clock the test advances: what each event scans, and what a scan tells the
// registry's listeners.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicDiskAttachment.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/Events/Events.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Framework/LListener.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

UInt32 sNow = 1000;

UInt32 TestTicks() {
    return sNow;
}

class Recorder : public LListener {
public:
    void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
    std::vector<MessageT> heard;
};

class DiscScanTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        fs::create_directories(Work() / "app");
        ToolboxFileTest::WriteFile(Work() / "app" / "Brindlemark", "program");
        for (const char* disc : {"Cats", "Dogs"})
            fs::create_directories(Work() / "media" / disc);
        Mount({"Cats"});
        SBMGraphicDiskAttachment::sTicks = TestTicks;
        mRegistry = std::make_unique<SGraphicRegistry>(
            new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
        mRegistry->AddListener(&mRecorder);
        mDisks = new SBMGraphicDiskAttachment(&mApplication);
        mRecorder.heard.clear();
    }
    void TearDown() override {
        mRegistry->RemoveListener(&mRecorder);
        SBMGraphicDiskAttachment::sTicks = TickCount;
        VolumeTable::Get().UseMountList(nullptr);
        FileTest::TearDown();
    }

    void Mount(const std::vector<std::string>& discs) {
        mMounts.clear();
        for (const std::string& disc : discs)
            mMounts.push_back({(Work() / "media" / disc).string(), true, "iso9660"});
        VolumeTable::Get().UseMountList(&mMounts);
    }
    // The names of the volumes the registry holds collections of, in its order.
    std::vector<std::string> Registered() const {
        std::vector<std::string> names;
        for (SCollectionNode* node : mRegistry->GetSubNodes())
            if (auto* volume = dynamic_cast<SBMVolumeGraphicCollection*>(node)) {
                unsigned char name[256];
                volume->GetDescriptor(name);
                names.emplace_back(reinterpret_cast<char*>(name + 1), name[0]);
            }
        return names;
    }
    void Send(EventKind what, EventMessage message) {
        EventRecord event = {};
        event.what = what;
        event.message = message;
        mApplication.ExecuteAttachments(msg_Event, &event);
    }

    std::vector<VolumeTable::MountEntry> mMounts;
    std::unique_ptr<SGraphicRegistry> mRegistry;
    Recorder mRecorder;
    LAttachable mApplication;
    SBMGraphicDiskAttachment* mDisks = nullptr;
};

struct EventCase {
    const char* name;
    EventKind what;
    EventMessage message;
    UInt32 ticks; // since the last scan
    bool scans;
};

class ScanEvents : public DiscScanTest, public testing::WithParamInterface<EventCase> {};

// A disc mounted since the last scan is found at once by a resume or a disk event of a mount
// without error; a suspend, a failed mount or any other event finds it only once more than 600
// ticks have passed.
TEST_P(ScanEvents, FindANewDiscWhenTheyScan) {
    const EventCase& c = GetParam();
    Mount({"Cats", "Dogs"});
    sNow += c.ticks;
    Send(c.what, c.message);
    if (c.scans) {
        EXPECT_EQ(Registered(), (std::vector<std::string>{"Computer", "Cats", "Dogs"}));
        EXPECT_EQ(mRecorder.heard, (std::vector<MessageT>{msg_GraphicCollectionRegistered,
                                                          msg_GraphicCollectionModified}));
    } else {
        EXPECT_EQ(Registered(), (std::vector<std::string>{"Computer", "Cats"}));
        EXPECT_TRUE(mRecorder.heard.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, ScanEvents,
    testing::Values(EventCase{"Resume", 15, EventMessage(1) << 24 | 1, 10, true},
                    EventCase{"Suspend", 15, EventMessage(1) << 24, 10, false},
                    EventCase{"DiskMounted", 7, 0, 10, true},
                    EventCase{"MountFailed", 7, EventMessage(UInt32(-36) << 16), 10, false},
                    EventCase{"NullAt600Ticks", 0, 0, 600, false},
                    EventCase{"NullAfter600Ticks", 0, 0, 601, true},
                    EventCase{"MountFailedAfter600Ticks", 7, EventMessage(UInt32(-36) << 16), 601,
                              true}),
    DescribedCaseName{});

// A scan without change says nothing and keeps the registered collections; a disc that went is
// unregistered at the next scan, followed by the desktop's modified message, and the desktop's
// view lists anew.
TEST_F(DiscScanTest, DiscThatWentIsUnregisteredAndTheDesktopReloads) {
    const std::vector<SCollectionNode*> before = mRegistry->GetSubNodes();
    mDisks->ScanDisks();
    EXPECT_EQ(mRegistry->GetSubNodes(), before);
    EXPECT_TRUE(mRecorder.heard.empty());

    SGraphicCollectionView* desktop = mDisks->GetDesktopCollection()->GetCategoryView();
    desktop->LoadSubNodes();
    ASSERT_TRUE(desktop->IsLoaded());
    Mount({});
    sNow += 601;
    Send(0, 0);
    EXPECT_EQ(Registered(), std::vector<std::string>{"Computer"});
    EXPECT_EQ(mRecorder.heard, (std::vector<MessageT>{msg_GraphicCollectionUnregistered,
                                                      msg_GraphicCollectionModified}));
    EXPECT_FALSE(desktop->IsLoaded());
}

} // namespace
