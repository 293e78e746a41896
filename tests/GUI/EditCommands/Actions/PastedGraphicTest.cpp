// A pasted picture's way into a site: "Pasted Graphic" in the temporary items folder, written
// anew for every paste as 512 zero bytes and the picture with type 'PICT', read by ImageMagick
// as the picture drawn in a port; then handed to the default collection, which the program's
// own copies among its favourite graphics for the site to show.

#include "GUI/EditCommands/Actions/SPastePictAction.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/GraphicsTable/TestGraphicCollection.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/PPMReading.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The default collection of the test: it notes the file and name it is asked to import, then
// answers as the collection base does.
class ImportProbe : public GraphicsTest::TestGraphicCollection {
public:
    void ImportGraphic(SSite& site, const FSSpec& file, const char* name) override {
        files.push_back(file);
        names.emplace_back(name);
        SGraphicCollection::ImportGraphic(site, file, name);
    }
    std::vector<FSSpec> files;
    std::vector<std::string> names;
};

// A picture of the size, as the clipboard's pictures are: the pixels of a world with a red
// left half and a square of the colour on white, copied into the picture.
PicHandle RecordPicture(SInt16 width, SInt16 height, const RGBColor& square) {
    const Rect frame = {0, 0, height, width};
    TestWorld scene(frame);
    scene.Fill(kWhiteRGB);
    RGBForeColor(&kRedRGB);
    const Rect left = {0, 0, height, SInt16(width / 2)};
    PaintRect(&left);
    RGBForeColor(&square);
    const Rect box = {5, SInt16(width / 2 + 5), SInt16(height - 5), SInt16(width - 5)};
    PaintRect(&box);
    TestWorld recorder(frame);
    PicHandle picture = OpenPicture(&frame);
    CopyBits(scene.Bits(), GetPortBitMapForCopyBits(recorder), &frame, &frame, srcCopy, nullptr);
    ClosePicture();
    return picture;
}

class PastedGraphic : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        mProbe = new ImportProbe;
        mRegistry = std::make_unique<SGraphicRegistry>(mProbe);
    }
    void TearDown() override {
        mRegistry.reset();
        FileTest::TearDown();
    }

    // The path of an existing item.
    static fs::path PathOf(const FSSpec& spec) {
        char* path = MFileSpec(spec).MakePath();
        const fs::path result = path != nullptr ? fs::path(path) : fs::path();
        delete[] path;
        return result;
    }

    ImportProbe* mProbe = nullptr;
    std::unique_ptr<SGraphicRegistry> mRegistry;
};

TEST_F(PastedGraphic, IsWrittenAnewForEveryPasteAndReadsAsThePictureDrawnDirectly) {
    constexpr SInt16 kWidth = 40, kHeight = 30;
    struct Paste {
        SInt16 width, height;
        RGBColor square;
    } pastes[] = {{kWidth, kHeight, kBlueRGB}, {24, 16, kGreenRGB}};
    // The folder is made when missing; the file is there once a picture was pasted.
    const MFileSpec spec(SPastePictAction::PastedGraphicFile());
    const fs::path file =
        PathOf(MFileSpec(nullptr, spec.Directory(), spec.Volume())) / "Pasted Graphic";
    EXPECT_EQ(file.parent_path(), Home() / ".cache" / "Temporary Items");

    for (const Paste& paste : pastes) {
        const std::string when = std::to_string(paste.width) + "x" + std::to_string(paste.height);
        PicHandle picture = RecordPicture(paste.width, paste.height, paste.square);
        ASSERT_NE(picture, nullptr);
        const Handle bytes = reinterpret_cast<Handle>(picture);
        const std::string pictureBytes(*bytes, size_t(GetHandleSize(bytes)));
        HORef<SSite> site = new SSite(kGraphicSite, 0, {0, 0}, 100, 100, 1, nullptr);

        EXPECT_THROWS_CODE(SPastePictAction::PastePictIntoSite(*site, bytes), unimpErr);

        ASSERT_FALSE(mProbe->files.empty()) << when;
        EXPECT_EQ(PathOf(mProbe->files.back()), file) << when;
        EXPECT_TRUE(fs::exists(file)) << when;
        EXPECT_EQ(mProbe->names.back(), "") << when;
        const std::string written = TestFiles::ReadFile(file);
        ASSERT_EQ(written.size(), 512 + pictureBytes.size()) << when;
        EXPECT_EQ(written.substr(0, 512), std::string(512, '\0')) << when;
        EXPECT_EQ(written.substr(512), pictureBytes) << when;
        FInfo info{};
        MFileSpec(SPastePictAction::PastedGraphicFile()).GetFinderInfo(info);
        EXPECT_EQ(info.fdType, FourCC("PICT")) << when;
        EXPECT_EQ(info.fdCreator, MFileSpec::sDefaultCreator) << when;

        const Rect frame = {0, 0, paste.height, paste.width};
        TestWorld drawn(frame);
        drawn.Fill(kWhiteRGB);
        DrawPicture(picture, &frame);
        const fs::path ppm = Work() / "read.ppm";
        ASSERT_TRUE(ExternalTool::RunProgram({"convert", "pict:" + file.string(), "ppm:-"},
                                             std::chrono::seconds(60), ppm))
            << when;
        int width = 0, height = 0;
        const std::vector<std::uint32_t> pixels =
            TestPPM::ReadPPM(TestFiles::ReadFile(ppm), &width, &height);
        ASSERT_EQ(width, paste.width) << when;
        ASSERT_EQ(height, paste.height) << when;
        int differing = 0;
        for (SInt16 v = 0; v < height; ++v)
            for (SInt16 h = 0; h < width; ++h)
                if ((pixels[size_t(v * width + h)] & 0xFFFFFF) != drawn.At(h, v)) {
                    if (differing++ < 3)
                        ADD_FAILURE() << std::hex << pixels[size_t(v * width + h)] << " "
                                      << drawn.At(h, v) << " at " << std::dec << h << "," << v;
                }
        EXPECT_EQ(differing, 0) << when;
        KillPicture(picture);
    }
    EXPECT_EQ(mProbe->files.size(), 2u);
}

// The program's default collection takes the pasted picture among the favourite graphics of
// the preferences folder, and the site refers to the copy, which holds the picture.
TEST_F(PastedGraphic, TheProgramsCollectionCopiesItAmongTheFavourites) {
    ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    fs::create_directories(Work() / "app");
    TestFiles::WriteFile(Work() / "app" / "Brindlemark", "program");
    mRegistry.reset();
    mRegistry = std::make_unique<SGraphicRegistry>(
        new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
    PicHandle picture = RecordPicture(40, 30, kBlueRGB);
    ASSERT_NE(picture, nullptr);
    const Handle bytes = reinterpret_cast<Handle>(picture);
    const std::string pictureBytes(*bytes, size_t(GetHandleSize(bytes)));
    HORef<SSite> site = new SSite(kGraphicSite, 0, {0, 0}, 100, 100, 1, nullptr);
    SPastePictAction::PastePictIntoSite(*site, bytes);
    KillPicture(picture);

    const fs::path favourites = Home() / ".config" / "Brindlemark" / "Favorites 1";
    std::vector<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(favourites))
        if (entry.path().filename().string()[0] != '.') copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TestFiles::ReadFile(copies[0]).substr(512), pictureBytes);
    EXPECT_TRUE(mRegistry->TheGraphicCollection()->SiteUsesFile(
        *site, In(favourites, copies[0].filename().string())));
}

TEST_F(PastedGraphic, NoPictureAndNoCollectionAreThrown) {
    HORef<SSite> site = new SSite(kGraphicSite, 0, {0, 0}, 100, 100, 1, nullptr);
    EXPECT_THROW(SPastePictAction::PastePictIntoSite(*site, nullptr), LException);
    mRegistry.reset();
    Handle some = NewHandle(16);
    EXPECT_THROW(SPastePictAction::PastePictIntoSite(*site, some), LException);
    DisposeHandle(some);
}

} // namespace
