// What the thumbnail viewer reads through the program's controller: each level of the front
// face as it would be stored (decoded from its compressed bytes, with their size), made on the
// first request and kept until a setting really changes; the blank colour under an empty face;
// and nothing past the levels.

#include "GUI/Application/DocThumbnailPreview/SBMDocThumbPreviewController.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/Panes/DocThumbPreferences/DocThumbSettingsReset.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/ImagePixels.h"

#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace ExportTest;

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// The thumbnail settings are shared by the whole process, so they are reset before a test and
// again after it; otherwise a format or edge set by one test would change the levels that the next
// one expects.
class ThumbController : public testing::Test {
protected:
    void SetUp() override {
        RegisterModelTypes();
        DocThumbSettingsReset();
        mBoxes.emplace();
    }
    void TearDown() override {
        mBoxes.reset();
        DocThumbSettingsReset();
    }

    // A sign whose front is the panel, and the controller over it.
    SBMDocThumbPreviewController& Over(const HORef<SPanel>& panel) {
        // The controller is built on a reference to the model, so the model comes first and has
        // its panel before any level is requested.
        mModel = std::make_unique<SQuilloryModel>(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        mModel->SetPanel(mModel->IndexToFace(0), panel);
        mController = std::make_unique<SBMDocThumbPreviewController>(*mModel);
        return *mController;
    }

    // The bytes the level would take: the face scaled to the edge, compressed in the format.
    UInt32 StoredSize(const HORef<SPanel>& panel, UInt32 edge, THUMBNAIL_FORMAT format) {
        // Reads the merge information of mModel, so Over must have been called before. The result
        // is worked out without the controller, which makes it an independent check of the sizes
        // that the controller reports.
        const CGImageAutoRef full =
            SPanelPreviewAttachment::BuildCGThumbnail(0, panel, mModel->MergeInfo(), 32, &kWhite);
        CGImageRef scaled = svr_Thumbnail::ResizeImage(full.Get(), edge);
        // The quality of 512 is the initial setting, as the same_quality case below shows; with
        // another value the sizes would no longer be comparable.
        Handle block = svr_Thumbnail::CompressThumbnail(format, 512, scaled);
        // A failed compression counts as 0 bytes.
        const UInt32 size = block != nullptr ? UInt32(GetHandleSize(block)) : 0;
        DisposeHandle(block);
        CGImageRelease(scaled);
        return size;
    }

    TemporaryHome mHome{"ThumbController"};
    SModelTypeRegistry mTypes;
    std::optional<WithQuartzBoxes> mBoxes;
    std::unique_ptr<SQuilloryModel> mModel;
    // Declared after the model it refers to, so it is destroyed before it.
    std::unique_ptr<SBMDocThumbPreviewController> mController;
};

// A blue box in the middle of a square face.
HORef<SPanel> BoxedFace() {
    // The box is placed from the middle of the face, so at full size it covers 128 to 384 in both
    // directions and leaves a margin of 128 around it.
    return FacePanel(512, 512, {Box({0, 0}, 256, 256, 2)});
}

TEST_F(ThumbController, GivesThreeJpegLevelsOfTheInitialSettingsAsStored) {
    const HORef<SPanel> panel = BoxedFace();
    SBMDocThumbPreviewController& controller = Over(panel);
    // Building the controller makes no level; the count rises with the first request.
    EXPECT_EQ(controller.CountGeneratedLevels(), 0u);
    for (UInt32 level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Each level halves the edge: 512, 256, 128.
        const UInt32 edge = 512 >> level;
        CGImageRef image = controller.GetThumbnailForMipLevel(level);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(controller.CountGeneratedLevels(), 3u); // all made at the first request
        EXPECT_EQ(CGImageGetWidth(image), edge);
        EXPECT_EQ(CGImageGetHeight(image), edge);
        EXPECT_EQ(CFGetRetainCount(image), 2) << "the controller's and the caller's";
        const std::vector<UInt32> pixels = PixelsOf(image);
        // Row times edge plus column gives the index. At level 2 the middle is 64 * 128 + 64 =
        // 8256, inside the box, and the second sample is 8 * 128 + 8 = 1032, in the margin. The
        // tolerance of 16 allows for JPEG's losses.
        EXPECT_TRUE(NearInColour(pixels[(edge / 2) * edge + edge / 2], 0x0000FF, 16));
        EXPECT_TRUE(NearInColour(pixels[(edge / 16) * edge + edge / 16], 0xFFFFFF, 16));
        CGImageRelease(image);
        EXPECT_EQ(controller.GetThumbnailSizeForMipLevel(level),
                  StoredSize(panel, edge, kThumbnailJPEG));
    }
    // Levels count from 0, so 3 is the first one past the end.
    for (const unsigned long past : {3ul, 4ul, 1000ul}) {
        EXPECT_EQ(controller.GetThumbnailForMipLevel(past), nullptr) << past;
        EXPECT_EQ(controller.GetThumbnailSizeForMipLevel(past), 0u) << past;
    }
}

struct ChangeCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(SBMDocThumbPreviewController&);
    bool keeps;
};

class SettingChange : public ThumbController, public testing::WithParamInterface<ChangeCase> {};

// An equal value keeps the levels made; another one drops them (and reaches the settings).
TEST_P(SettingChange, KeepsTheLevelsOnlyWhenNothingChanged) {
    SBMDocThumbPreviewController& controller = Over(BoxedFace());
    // This request makes the levels. Without it the count would be 0 from the start, and the cases
    // that expect a drop would pass whatever the setter did.
    ASSERT_GT(controller.GetThumbnailSizeForMipLevel(0), 0u);
    GetParam().change(controller);
    // A drop gives 0 even where the new setting is two levels, since nothing is made again until
    // the next request.
    EXPECT_EQ(controller.CountGeneratedLevels(), GetParam().keeps ? 3u : 0u);
}

// The same_ cases pass the values in force after a reset, so they must follow any change to the
// initial settings: JPEG, quality 512, edge 512, three levels and the blank colour.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingChange,
    testing::Values(ChangeCase{"same_format", [](auto& c) { c.SetFormat(FourCC("JPEG")); }, true},
                    ChangeCase{"other_format", [](auto& c) { c.SetFormat(FourCC("PNGf")); }, false},
                    ChangeCase{"same_quality", [](auto& c) { c.SetQuality(512); }, true},
                    ChangeCase{"other_quality", [](auto& c) { c.SetQuality(1024); }, false},
                    ChangeCase{"same_edge", [](auto& c) { c.SetDimensions(512); }, true},
                    ChangeCase{"other_edge", [](auto& c) { c.SetDimensions(300); }, false},
                    ChangeCase{"same_levels", [](auto& c) { c.SetNumberOfMipLevels(3); }, true},
                    ChangeCase{"other_levels", [](auto& c) { c.SetNumberOfMipLevels(2); }, false},
                    ChangeCase{"same_colour",
                               [](auto& c) {
                                   c.SetBlankColor({0xFAFA, 0xFAFA, 0xEBEB});
                               },
                               true},
                    ChangeCase{"other_colour",
                               [](auto& c) {
                                   // Differs from the initial colour by one in the last 16-bit
                                   // component. Both round down to 0xEB in 8 bits, so a comparison
                                   // of the high bytes alone would miss the change.
                                   c.SetBlankColor({0xFAFA, 0xFAFA, 0xEBEA});
                               },
                               false}),
    DescribedCaseName());

TEST_F(ThumbController, ANewFormatIsMadeOnTheNextRequest) {
    const HORef<SPanel> panel = BoxedFace();
    SBMDocThumbPreviewController& controller = Over(panel);
    controller.SetFormat(kThumbnailPNG);
    EXPECT_EQ(SDocThumbPreferences::GetInstance().GetFormat(), FourCC("PNGf"));
    // Level 2 has an edge of 512 >> 2 = 128.
    EXPECT_EQ(controller.GetThumbnailSizeForMipLevel(2), StoredSize(panel, 128, kThumbnailPNG));
}

struct FaceCase {
    const char* name;
    bool withSite;
    // Expected colour as 0xRRGGBB, 8 bits a component.
    UInt32 background;
};

class FaceBackground : public ThumbController, public testing::WithParamInterface<FaceCase> {};

TEST_P(FaceBackground, IsTheBlankColourOnlyUnderAnEmptyFace) {
    const FaceCase& c = GetParam();
    // The box spans -220 to -180 from the middle, well away from the pixel sampled below, so that
    // pixel shows the background in both cases.
    SBMDocThumbPreviewController& controller = Over(
        c.withSite ? FacePanel(512, 512, {Box({-200, -200}, 40, 40, 2)}) : FacePanel(512, 512));
    CGImageRef image = controller.GetThumbnailForMipLevel(2);
    ASSERT_NE(image, nullptr);
    const std::vector<UInt32> pixels = PixelsOf(image);
    EXPECT_TRUE(NearInColour(pixels[64 * 128 + 64], c.background, 4))
        << std::hex << pixels[64 * 128 + 64];
    CGImageRelease(image);
}

// 0xFAFAEB is the initial blank colour 0xFAFA, 0xFAFA, 0xEBEB cut to the high byte of each
// component.
INSTANTIATE_TEST_SUITE_P(Faces, FaceBackground,
                         testing::Values(FaceCase{"empty", false, 0xFAFAEB},
                                         FaceCase{"with_a_site", true, 0xFFFFFF}),
                         DescribedCaseName());

} // namespace
