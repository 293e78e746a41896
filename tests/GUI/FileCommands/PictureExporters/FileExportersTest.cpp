// The file exporters: JPEG, PNG and PICT files read back by independent readers (netpbm,
// ImageMagick) close to the world drawn, the JPEG density and quality, the PICT layout and its
// embedded profile, and saves whose writing fails.

#include "GUI/FileCommands/PictureExporters/SJPEGExporter.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"
#include "GUI/FileCommands/PictureExporters/SPNGExporter.h"

#include "Platform/Files/FileFaults.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"
#include "Support/PPMReading.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr SInt16 kWidth = 40, kHeight = 30;
constexpr RGBColor kRed = {0xFFFF, 0, 0};
constexpr RGBColor kBlue = {0, 0, 0xFFFF};

// A 32-bit picture of kWidth by kHeight: a red left half and a blue square on the right, the
// rest left to the background; it may carry a profile.
class SceneDrawer : public SExportDrawer {
public:
    explicit SceneDrawer(HORef<MCMProfileRef> profile = nullptr,
                         Rect bounds = {0, 0, kHeight, kWidth})
        : mProfile(profile), mBounds(bounds) {}
    SInt16 GetDepth() const override { return 32; }
    CTabHandle GetColorTable() const override { return nullptr; }
    void GetBounds(Rect& bounds) const override { bounds = mBounds; }
    HORef<MCMProfileRef> GetProfile() const override { return mProfile; }
    void Draw() override {
        RGBForeColor(&kRed);
        const Rect left = {0, 0, kHeight, kWidth / 2};
        PaintRect(&left);
        RGBForeColor(&kBlue);
        const Rect square = {5, 25, 25, 35};
        PaintRect(&square);
    }

private:
    HORef<MCMProfileRef> mProfile;
    Rect mBounds;
};

// The scene as drawn in a port, 0xFFRRGGBB.
UInt32 Expected(int h, int v) {
    if (h < kWidth / 2) return 0xFFFF0000;
    if (v >= 5 && v < 25 && h >= 25 && h < 35) return 0xFF0000FF;
    return 0xFFFFFFFF;
}

int Channel(UInt32 pixel, int shift) {
    return int((pixel >> shift) & 0xFF);
}

class PictureFileTest : public ToolboxFileTest::FileTest {
protected:
    fs::path PathIn(const std::string& name) const { return Work() / name; }
    MFileSpec Spec(const std::string& name) const { return In(Work(), name); }

    // The file as the reader gives it back (a program writing a PPM to its output).
    std::vector<UInt32> ReadBack(const std::vector<std::string>& reader, int* width, int* height) {
        const fs::path out = Work() / "read.ppm";
        EXPECT_TRUE(ExternalTool::RunProgram(reader, std::chrono::seconds(60), out))
            << reader.front();
        std::vector<UInt32> pixels = TestPPM::ReadPPM(TestFiles::ReadFile(out), width, height);
        fs::remove(out);
        return pixels;
    }

    // What identify says of the file, in the format.
    std::string Identify(const std::string& format, const fs::path& file) {
        const fs::path out = Work() / "identify.txt";
        EXPECT_TRUE(ExternalTool::RunProgram({"identify", "-format", format, file.string()},
                                             std::chrono::seconds(60), out));
        std::string text = TestFiles::ReadFile(out);
        fs::remove(out);
        return text;
    }

    // The names in the work folder, sidecars included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Work()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct FormatCase {
    const char* name;
    OSType fileType;
    std::function<std::unique_ptr<SGWorldExporter>(SExportDrawer&)> make;
    // The reader, given the file's path.
    std::function<std::vector<std::string>(const std::string&)> reader;
    int tolerance; // per channel, away from the edges
};

const FormatCase kFormats[] = {
    {"JPEG", FourCC("JPEG"),
     [](SExportDrawer& d) { return std::make_unique<SJPEGExporter>(d, 100, false, false, 1, 72); },
     [](const std::string& path) {
         return std::vector<std::string>{"jpegtopnm", path};
     },
     12},
    {"PNG", FourCC("PNGf"), [](SExportDrawer& d) { return std::make_unique<SPNGExporter>(d); },
     [](const std::string& path) {
         return std::vector<std::string>{"pngtopnm", path};
     },
     0},
    {"PICT", FourCC("PICT"), [](SExportDrawer& d) { return std::make_unique<SPICTExporter>(d); },
     [](const std::string& path) {
         return std::vector<std::string>{"convert", "pict:" + path, "ppm:-"};
     },
     0},
};

class PictureFile : public PictureFileTest, public testing::WithParamInterface<FormatCase> {};

// The file has the creator and type given, and its reader gives back the scene on white.
TEST_P(PictureFile, ReadsBackAsTheSceneDrawnInAPort) {
    const FormatCase& c = GetParam();
    SceneDrawer drawer;
    c.make(drawer)->Save(Spec("picture"), FourCC("ogle"), c.fileType);
    FInfo info = {};
    Spec("picture").GetFinderInfo(info);
    EXPECT_EQ(info.fdType, c.fileType);
    EXPECT_EQ(info.fdCreator, FourCC("ogle"));

    int width = 0, height = 0;
    const std::vector<UInt32> pixels =
        ReadBack(c.reader(PathIn("picture").string()), &width, &height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    ASSERT_EQ(pixels.size(), size_t(kWidth * kHeight));
    for (int v = 0; v < kHeight; ++v)
        for (int h = 0; h < kWidth; ++h) {
            // JPEG blurs the edges; the flat parts must hold.
            const bool nearEdge = std::abs(h - 20) < 3 || std::abs(h - 25) < 3 ||
                                  std::abs(h - 35) < 3 || std::abs(v - 5) < 3 ||
                                  std::abs(v - 25) < 3;
            if (c.tolerance != 0 && nearEdge) continue;
            const UInt32 theirs = pixels[size_t(v * kWidth + h)], ours = Expected(h, v);
            for (int shift : {16, 8, 0})
                ASSERT_LE(std::abs(Channel(theirs, shift) - Channel(ours, shift)), c.tolerance)
                    << std::hex << theirs << " for " << ours << std::dec << " at " << h << ", "
                    << v;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFile, testing::ValuesIn(kFormats), DescribedCaseName());

struct DensityCase {
    const char* name;
    SInt16 unit, resolution;
    // The JFIF header's unit and densities.
    int jfifUnit, x, y;
    // "%x %y %U"; ImageMagick takes a density without a unit for its default.
    std::string identified;
};

class JPEGDensity : public PictureFileTest, public testing::WithParamInterface<DensityCase> {};

TEST_P(JPEGDensity, IsTheResolutionInItsUnit) {
    const DensityCase& c = GetParam();
    SceneDrawer drawer;
    SJPEGExporter(drawer, 50, false, false, c.unit, c.resolution)
        .Save(Spec("picture.jpg"), FourCC("ogle"), FourCC("JPEG"));
    EXPECT_EQ(Identify("%x %y %U", PathIn("picture.jpg")), c.identified);
    // SOI, then APP0: length, "JFIF", NUL, version, unit, x and y density.
    const std::string bytes = TestFiles::ReadFile(PathIn("picture.jpg"));
    ASSERT_GE(bytes.size(), 18u);
    ASSERT_EQ(bytes.substr(6, 5), std::string("JFIF\0", 5));
    auto at = [&](size_t i) { return int(UInt8(bytes[i])); };
    EXPECT_EQ(at(13), c.jfifUnit);
    EXPECT_EQ(at(14) << 8 | at(15), c.x);
    EXPECT_EQ(at(16) << 8 | at(17), c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Units, JPEGDensity,
    testing::Values(DensityCase{"per_inch", 1, 300, 1, 300, 300, "300 300 PixelsPerInch"},
                    DensityCase{"no_unit_is_per_inch", 0, 72, 1, 72, 72, "72 72 PixelsPerInch"},
                    // 300 per inch is 118.11 per centimetre.
                    DensityCase{"per_centimetre", 2, 300, 2, 118, 118,
                                "118 118 PixelsPerCentimeter"},
                    DensityCase{"zero_is_the_aspect_only", 1, 0, 0, 1, 1, "72 72 Undefined"}),
    DescribedCaseName());

TEST(JPEGQuality, MapsTheFiveLevelsAndGivesTheNormalOneOtherwise) {
    const std::pair<SInt16, CodecQ> table[] = {
        {0, codecMinQuality},     {25, codecLowQuality},    {50, codecNormalQuality},
        {60, codecNormalQuality}, {75, codecHighQuality},   {100, codecMaxQuality},
        {1, codecNormalQuality},  {99, codecNormalQuality},
    };
    for (const auto& [quality, expected] : table)
        EXPECT_EQ(SJPEGExporter::CompressionQuality(quality), expected) << quality;
}

class PICTFile : public PictureFileTest {};

// The standard layout: 512 zero bytes, then the picture as rendered.
TEST_F(PICTFile, IsTheHeaderOfZerosAndThePicture) {
    SceneDrawer drawer;
    const SPICTExporter exporter(drawer);
    PicHandle picture = exporter.Render();
    ASSERT_NE(picture, nullptr);
    const std::string rendered(*reinterpret_cast<Handle>(picture),
                               size_t(GetHandleSize(reinterpret_cast<Handle>(picture))));
    // WritePICT writes into an existing file.
    EXPECT_THROW(SPICTExporter::WritePICT(Spec("absent"), picture), LException);
    Spec("written").Create(FourCC("PICT"), FourCC("ogle"), -1);
    SPICTExporter::WritePICT(Spec("written"), picture);
    KillPicture(picture);
    const std::string bytes = TestFiles::ReadFile(PathIn("written"));
    ASSERT_EQ(bytes.size(), rendered.size() + 512);
    EXPECT_EQ(bytes.substr(0, 512), std::string(512, '\0'));
    EXPECT_EQ(bytes.substr(512), rendered);
}

// The drawer's profile goes into the picture, where ImageMagick finds it.
TEST_F(PICTFile, CarriesTheDrawersProfile) {
    SceneDrawer plain;
    SPICTExporter(plain).Save(Spec("plain.pict"), FourCC("ogle"), FourCC("PICT"));
    SceneDrawer withProfile(new MCMProfileRef());
    SPICTExporter(withProfile).Save(Spec("profiled.pict"), FourCC("ogle"), FourCC("PICT"));
    const std::string plainBytes = TestFiles::ReadFile(PathIn("plain.pict"));
    const std::string bytes = TestFiles::ReadFile(PathIn("profiled.pict"));
    // An ICC profile's signature, at byte 36 of its header.
    EXPECT_EQ(plainBytes.find("acsp"), std::string::npos);
    EXPECT_NE(bytes.find("acsp"), std::string::npos);
    EXPECT_EQ(Identify("%[profiles]", PathIn("plain.pict")), "");
    EXPECT_NE(Identify("%[profiles]", PathIn("profiled.pict")).find("icc"), std::string::npos);
    int width = 0, height = 0;
    ReadBack({"convert", "pict:" + PathIn("profiled.pict").string(), "ppm:-"}, &width, &height);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
}

struct FaultCase {
    const char* name;
    OSType fileType;
    std::function<std::unique_ptr<SGWorldExporter>(SExportDrawer&)> make;
    FileFaults::Step step;
    OSErr error;
};

class FailedSave : public PictureFileTest, public testing::WithParamInterface<FaultCase> {};

// A save whose writing fails throws the failure and leaves the old picture and its sidecar as
// they were, and no file of its own.
TEST_P(FailedSave, LeavesTheOldPictureAndNoNewFile) {
    const FaultCase& c = GetParam();
    SceneDrawer drawer;
    c.make(drawer)->Save(Spec("picture"), FourCC("ogle"), c.fileType);
    const std::vector<std::string> before = Names();
    ASSERT_EQ(before, (std::vector<std::string>{"._picture", "picture"}));
    const std::string bytes = TestFiles::ReadFile(PathIn("picture"));
    const std::string sidecar = TestFiles::ReadFile(PathIn("._picture"));

    SceneDrawer other(nullptr, {0, 0, 20, 60});
    std::unique_ptr<SGWorldExporter> exporter = c.make(other);
    exporter->SetFailuresThrown(true);
    {
        const FileFaults::Armed armed({c.step, Work().string(), c.error, 100});
        EXPECT_THROWS_CODE(exporter->Save(Spec("picture"), FourCC("ogle"), c.fileType), c.error);
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(TestFiles::ReadFile(PathIn("picture")), bytes);
    EXPECT_EQ(TestFiles::ReadFile(PathIn("._picture")), sidecar);
}

const auto kJPEG = [](SExportDrawer& d) {
    return std::make_unique<SJPEGExporter>(d, 50, false, false, 1, 72);
};
const auto kPICT = [](SExportDrawer& d) { return std::make_unique<SPICTExporter>(d); };

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSave,
    testing::Values(
        FaultCase{"JPEG_disk_full", FourCC("JPEG"), kJPEG, FileFaults::Step::Write, dskFulErr},
        FaultCase{"PICT_disk_full", FourCC("PICT"), kPICT, FileFaults::Step::Write, dskFulErr},
        FaultCase{"JPEG_close", FourCC("JPEG"), kJPEG, FileFaults::Step::Close, ioErr},
        FaultCase{"PICT_exchange", FourCC("PICT"), kPICT, FileFaults::Step::Exchange, ioErr}),
    DescribedCaseName());

// Without failures thrown, as thumbnails and the clipboard use them, the encoder's failure is
// logged with the step's code and the save goes on.
TEST_F(PictureFileTest, AFailedEncoderStepIsLoggedWhereFailuresAreNotThrown) {
    SceneDrawer drawer;
    const SJPEGExporter exporter(drawer, 50, false, false, 1, 72);
    {
        const FileFaults::Armed armed({FileFaults::Step::Write, Work().string(), dskFulErr, 10});
        const_cast<SJPEGExporter&>(exporter).Save(Spec("picture"), FourCC("ogle"), FourCC("JPEG"));
    }
    const std::string text = TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    EXPECT_NE(text.find("SGWorldExporter, Line 290:"), std::string::npos) << text;
}

// A world that could not be made gives no file when failures are thrown.
TEST_F(PictureFileTest, NoWorldFailsTheSaveWhereFailuresAreThrown) {
    SceneDrawer empty(nullptr, {0, 0, 0, 0});
    SJPEGExporter exporter(empty, 50, false, false, 1, 72);
    exporter.SetFailuresThrown(true);
    EXPECT_THROW(exporter.Save(Spec("picture"), FourCC("ogle"), FourCC("JPEG")), LException);
    EXPECT_TRUE(Names().empty());
}

} // namespace
