// The thumbnails a saved project or layout carries: one 'THMB' item at each level's edge (512,
// 256 and 128), in the first panel's proportions, which an independent reader decodes and which
// lie close to the panel's thumbnail scaled; their background; and a panel that cannot be drawn,
// which leaves the entry without thumbnails and the save going on.

#include "GUI/FileCommands/FileRegistry/EntryThumbnails.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/Serialization/ContainerTestSupport.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ExportTest;

constexpr UInt32 kTHMB = SVexResourceModelData::kCompressedThumbnailTag;
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr SInt32 kSides[] = {512, 256, 128};

class EntryThumbnails : public ContainerTest::ContainerFileTest {
protected:
    void SetUp() override {
        ContainerFileTest::SetUp();
        RegisterModelTypes();
    }

    // A sign whose front is the panel.
    std::unique_ptr<SQuilloryModel> SignOf(const HORef<SPanel>& panel) {
        auto model = std::make_unique<SQuilloryModel>(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        model->SetPanel(model->IndexToFace(0), panel);
        return model;
    }

    // The entry, given a project's words and some data, after a trip through the container
    // writer and reader.
    ContainerTest::Entries WrittenAndRead(const HORef<SVexResourceModelData>& entry) {
        entry->SetType(32);
        entry->SetCategory(12);
        entry->SetData(new SNewHGlobal(ContainerTest::HandleOf("stream")));
        SInt32 result = -1;
        const std::string bytes = ContainerTest::Write({entry}, gVexResFormat, result);
        EXPECT_EQ(result, 0);
        ContainerTest::Entries read = Read(bytes, result);
        EXPECT_EQ(result, 0);
        return read;
    }

    std::string Log() const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    }

    SModelTypeRegistry mTypes;
    std::optional<WithQuartzBoxes> mBoxes;
};

// A face twice as wide as high: red on the left, a blue box at the bottom right.
HORef<SPanel> TwoToOneFace() {
    return FacePanel(1024, 512, {Box({-256, 0}, 512, 512, 0), Box({256, 128}, 256, 256, 2)});
}

TEST_F(EntryThumbnails, AreEachLevelInThePanelsProportionsCloseToItsThumbnail) {
    mBoxes.emplace();
    HORef<SPanel> panel = TwoToOneFace();
    std::unique_ptr<SQuilloryModel> model = SignOf(panel);
    HORef<SVexResourceModelData> entry = new SVexResourceModelData;
    StoreThumbnails(*entry, *model);
    ASSERT_EQ(entry->ExtraData().Count(), 3) << Log();
    const CGImageAutoRef full =
        SPanelPreviewAttachment::BuildCGThumbnail(0, panel, model->MergeInfo(), 32, &kWhite);
    ASSERT_NE(full.Get(), nullptr);

    const ContainerTest::Entries read = WrittenAndRead(entry);
    ASSERT_EQ(read.size(), 1u);
    ExternalTool::Scratch scratch("EntryThumbnails");
    for (SInt32 side : kSides) {
        SCOPED_TRACE(side);
        const std::string item =
            ContainerTest::BytesOf(read[0]->ExtraData().DataHandle(kTHMB, side));
        ASSERT_GT(item.size(), 8u);
        EXPECT_EQ(item.substr(0, 4), "JPEG");
        TestFiles::WriteFile(scratch / "thumbnail.jpg", item.substr(8));
        ASSERT_TRUE(ExternalTool::RunProgram({"jpegtopnm", (scratch / "thumbnail.jpg").string()},
                                             std::chrono::seconds(30), scratch / "thumbnail.ppm"));
        const std::string ppm = TestFiles::ReadFile(scratch / "thumbnail.ppm");
        const std::string head =
            "P6\n" + std::to_string(side) + " " + std::to_string(side / 2) + "\n";
        EXPECT_EQ(ppm.rfind(head, 0), 0u) << ppm.substr(0, 16);

        CGImageRef stored = read[0]->GetCGThumbnail(side);
        CGImageRef expected = svr_Thumbnail::ResizeImage(full.Get(), size_t(side));
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(CGImageGetWidth(stored), size_t(side));
        ASSERT_EQ(CGImageGetHeight(stored), size_t(side / 2));
        const std::vector<UInt32> got = PixelsOf(stored);
        const std::vector<UInt32> want = PixelsOf(expected);
        double difference = 0;
        for (size_t i = 0; i < got.size(); ++i)
            for (int shift : {16, 8, 0})
                difference +=
                    std::abs(int((got[i] >> shift) & 0xFF) - int((want[i] >> shift) & 0xFF));
        EXPECT_LT(difference / double(got.size() * 3), 4.0);
        const size_t w = size_t(side);
        EXPECT_TRUE(NearInColour(got[(w / 4) * w + w / 4], 0xFF0000, 12)) << "red on the left";
        EXPECT_TRUE(NearInColour(got[(w * 3 / 8) * w + w * 3 / 4], 0x0000FF, 12))
            << "blue bottom right";
        EXPECT_TRUE(NearInColour(got[(w / 16) * w + w * 7 / 8], 0xFFFFFF, 12)) << "white top right";
        CGImageRelease(expected);
        CGImageRelease(stored);
    }
}

struct BackgroundCase {
    const char* name;
    bool withSite;
    UInt32 background;
};

class ThumbnailBackground : public EntryThumbnails,
                            public testing::WithParamInterface<BackgroundCase> {};

// The blank colour of the thumbnail settings under an empty first panel, white under any other.
TEST_P(ThumbnailBackground, IsTheBlankColourOnlyForAnEmptyFirstPanel) {
    const BackgroundCase& c = GetParam();
    mBoxes.emplace();
    HORef<SPanel> panel =
        c.withSite ? FacePanel(512, 512, {Box({-200, -200}, 40, 40, 2)}) : FacePanel(512, 512);
    std::unique_ptr<SQuilloryModel> model = SignOf(panel);
    SVexResourceModelData entry;
    StoreThumbnails(entry, *model);
    CGImageRef image = entry.GetCGThumbnail(128);
    ASSERT_NE(image, nullptr) << Log();
    const std::vector<UInt32> pixels = PixelsOf(image);
    EXPECT_TRUE(NearInColour(pixels[64 * 128 + 64], c.background, 4))
        << std::hex << pixels[64 * 128 + 64];
    CGImageRelease(image);
}

INSTANTIATE_TEST_SUITE_P(Panels, ThumbnailBackground,
                         testing::Values(BackgroundCase{"empty", false, 0xFAFAEB},
                                         BackgroundCase{"with_a_site", true, 0xFFFFFF}),
                         DescribedCaseName());

// Without the library's session the panel cannot be drawn: no thumbnail is stored, the
// thumbnail's failure is logged and nothing is raised.
TEST_F(EntryThumbnails, APanelThatCannotBeDrawnLeavesTheEntryWithout) {
    std::unique_ptr<SQuilloryModel> model = SignOf(TwoToOneFace());
    SVexResourceModelData entry;
    EXPECT_NO_THROW(StoreThumbnails(entry, *model));
    EXPECT_EQ(entry.ExtraData().Count(), 0);
    const std::string log = Log();
    EXPECT_NE(log.find("SPanelPreviewAttachment, Line 292:"), std::string::npos) << log;
}

// What the registry writes: a project and a layout saved carry the thumbnails of their first
// panel at every level, and a save without the library's session still writes its stream.
TEST_F(EntryThumbnails, ASavedProjectAndLayoutCarryThemAndASaveWithoutThemStillWrites) {
    SFileRegistry registry(1001);
    std::unique_ptr<SQuilloryModel> model = SignOf(TwoToOneFace());
    const MFileSpec project = In(Work(), "Thumbs.bmsn");
    const MFileSpec layout = In(Work(), "Thumbs layout");
    {
        mBoxes.emplace();
        registry.PutDocument(project, *model);
        registry.PutLayout(layout, *model, FourCC("LAYS"), nullptr);
        mBoxes.reset();
    }
    for (const MFileSpec* file : {&project, &layout}) {
        SCOPED_TRACE(PathOf(*file));
        SInt32 result = -1;
        const ContainerTest::Entries read = Read(ToolboxFileTest::ReadFile(PathOf(*file)), result);
        ASSERT_EQ(result, 0);
        ASSERT_EQ(read.size(), 1u);
        for (SInt32 side : kSides) {
            CGImageRef stored = read[0]->GetCGThumbnail(side);
            ASSERT_NE(stored, nullptr) << side << Log();
            EXPECT_EQ(CGImageGetWidth(stored), size_t(side));
            EXPECT_EQ(CGImageGetHeight(stored), size_t(side / 2));
            CGImageRelease(stored);
        }
    }

    registry.PutDocument(project, *model);
    SInt32 result = -1;
    const ContainerTest::Entries read = Read(ToolboxFileTest::ReadFile(PathOf(project)), result);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->ExtraData().Count(), 0);
    EXPECT_GT(read[0]->Data()->Size(), 0);
}

} // namespace
