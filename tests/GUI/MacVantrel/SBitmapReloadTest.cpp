/*
 * Checks how stored bitmap data is turned back into a bitmap or an image, and when the source file
 * named in its header is read instead. The printing flags and colour model decide whether stored
 * pixels suit the output; if they do not, some kinds go to an importer that reads the file. Fake
 * importers record the request in a shared variable, so the choice can be seen without real
 * decoding. Image tests write real files into a temporary directory and count error log lines. The
 * settings are static, so the fixtures reset them around every test.
 */
#include "GUI/MacVantrel/SBitmap.h"

#include "BitmapTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/d_coloring.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "Platform/Files/Files.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDPortPNG.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

using BitmapTest::MakeData;
using BitmapTest::SpecOver;

namespace {

class BitmapReload : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The settings outlive a test, so they are reset before it, in case something else changed
    // them, and after it, so that nothing leaks into the next one.
    static void Reset() {
        SBitmap::ResetClassState();
        ResetColoringState();
        SPrintRegistry::SetPrinting(false);
        SPrintRegistry::SetMonochrome(false);
    }
};

// The path becomes an FSRef first and then an FSSpec. FSPathMakeRef needs an existing file, so a
// test that wants a missing one must make it, take its spec and then remove it.
FSSpec SpecOf(const std::filesystem::path& path) {
    FSRef ref;
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

// Data of the kind that names the file as its source.
std::vector<char> DataNaming(const FSSpec& file, SInt16 kind, UInt32 value = 0) {
    // The block is a header and nothing more, although its bounds claim one 32 bit pixel. Whatever
    // a test gets from it beyond the header must come from the named file.
    std::vector<char> data(BitmapHeader::kSize);
    BitmapHeaderFields fields{};
    fields.file = file;
    fields.sourceValue = value;
    fields.bounds = {0, 0, 1, 1};
    fields.depth = 32;
    fields.kind = kind;
    WriteBitmapHeader(fields, data.data());
    return data;
}

struct FlavorCase {
    const char* name;
    bool printing;
    bool monochrome;
    SBitmap::ColorModel model;
    bool exact;
    SInt16 depth;
    bool same;
};

class BitmapFlavor : public BitmapReload, public ::testing::WithParamInterface<FlavorCase> {};

TEST_P(BitmapFlavor, TellsWhetherStoredPixelsSuitTheOutput) {
    const FlavorCase& c = GetParam();
    SPrintRegistry::SetPrinting(c.printing);
    SPrintRegistry::SetMonochrome(c.monochrome);
    SBitmap::SetKolorModel(c.model);
    std::vector<char> data = MakeData(244, c.depth, 1, 1, [](int, int) { return 0u; });
    EXPECT_EQ(SBitmap::SameFlavor(data.data(), data.size(), c.exact), c.same);
}

// Outside printing everything suits, even with the monochrome flag on, and monochrome printing
// suits nothing. In between, full colour wants 32 bits and draft colour wants 8, while exact
// reverses the full colour answers: 8 bits suit and 32 do not.
INSTANTIATE_TEST_SUITE_P(
    Bitmap, BitmapFlavor,
    ::testing::Values(FlavorCase{"not printing", false, true, 1, false, 8, true},
                      FlavorCase{"printing monochrome", true, true, 1, true, 32, false},
                      FlavorCase{"8 bit in full colour", true, false, 1, false, 8, false},
                      FlavorCase{"picture data in full colour", true, false, 1, false, -1, false},
                      FlavorCase{"8 bit in full colour exact", true, false, 1, true, 8, true},
                      FlavorCase{"8 bit in draft colour", true, false, 0, false, 8, true},
                      FlavorCase{"32 bit in draft colour", true, false, 0, false, 32, false},
                      FlavorCase{"32 bit exact", true, false, 1, true, 32, false},
                      FlavorCase{"32 bit in full colour", true, false, 1, false, 32, true}),
    DescribedCaseName());

// Importers that record what they were asked to make.
struct ImporterCalls {
    SInt16 kind = 0;
    bool fromFile = false;
    FSSpec file{};
    UInt32 value = 0;
};
// Shared by both fakes. A kind of 0 after a reset means that no importer was called.
ImporterCalls sCalls;

SBitmap* FakeFromData(SInt16 kind, char* data, ImportBitmapSpec& spec, SProgressCallback* cb) {
    sCalls = {kind, false, {}, 0};
    return new SBitmap(data, spec, cb);
}

SBitmap* FakeFromFile(SInt16 kind, const MFileSpec& file, UInt32 value, ImportBitmapSpec&) {
    sCalls = {kind, true, file, value};
    // The bitmap is made with a fixed kind of 253, so tests must look at sCalls, not at the
    // bitmap, for the kind that was asked for.
    return new SBitmap(file, value, 253, nullptr);
}

TEST_F(BitmapReload, ResurrectChoosesThePlainBitmapOrTheImporterOfTheKind) {
    ImportBitmapSpec none{};
    std::unique_ptr<SBitmap> empty(
        SBitmap::ResurrectBitmap(nullptr, none, false, nullptr, nullptr));
    // The bounds start as ones, so the zeros expected below must have been written by GetBounds.
    Rect bounds{1, 1, 1, 1};
    empty->GetBounds(bounds);
    EXPECT_EQ(MRect(bounds), MRect(0, 0, 0, 0));

    std::vector<char> plain = MakeData(253, 32, 200, 100, [](int, int) { return 0u; });
    ImportBitmapSpec spec = SpecOver(plain);
    std::unique_ptr<SBitmap> bitmap(
        SBitmap::ResurrectBitmap(plain.data(), spec, true, nullptr, nullptr));
    bitmap->GetBounds(bounds);
    // The data is 200 wide and 100 high, while MRect lists top, left, bottom, right.
    EXPECT_EQ(MRect(bounds), MRect(0, 0, 100, 200));

    std::vector<char> pict = MakeData(244, 8, 1, 1, [](int, int) { return 0u; });
    ImportBitmapSpec pictSpec = SpecOver(pict);
    // No importer is installed at this point, so kind 244 has nowhere to go and the call throws
    // code 7. The same data succeeds once the fakes are set.
    EXPECT_THROWS_CODE(SBitmap::ResurrectBitmap(pict.data(), pictSpec, false, nullptr, nullptr), 7);

    SBitmap::SetImporters({FakeFromData, FakeFromFile, nullptr});
    // The unnamed pointer deletes the bitmap at the end of the statement; only the record in
    // sCalls matters here.
    std::unique_ptr<SBitmap>(
        SBitmap::ResurrectBitmap(pict.data(), pictSpec, false, nullptr, nullptr));
    EXPECT_EQ(sCalls.kind, 244);
    EXPECT_FALSE(sCalls.fromFile);
}

TEST_F(BitmapReload, PixelsThatDoNotSuitThePrintAreReadAgainFromTheirFile) {
    SBitmap::SetImporters({FakeFromData, FakeFromFile, nullptr});
    SPrintRegistry::SetPrinting(true);
    // Monochrome printing makes all stored pixels unsuitable, which forces the choice to depend on
    // the kind alone.
    SPrintRegistry::SetMonochrome(true);
    FSSpec file{};
    file.vRefNum = -1;
    file.parID = 77;
    std::memcpy(file.name,
                "\x04"
                "pict",
                5);
    for (SInt16 kind : {SInt16(241), SInt16(242), SInt16(244)}) {
        std::vector<char> data = DataNaming(file, kind, 0x1234);
        ImportBitmapSpec spec = SpecOver(data);
        // Cleared on each pass, so that a record left by the previous kind cannot satisfy the
        // checks.
        sCalls = {};
        std::unique_ptr<SBitmap>(
            SBitmap::ResurrectBitmap(data.data(), spec, false, nullptr, nullptr));
        EXPECT_EQ(sCalls.kind, kind);
        EXPECT_TRUE(sCalls.fromFile);
        EXPECT_EQ(sCalls.file.parID, 77);
        EXPECT_EQ(sCalls.value, 0x1234u);
    }
    std::vector<char> importer = DataNaming(file, 239);
    ImportBitmapSpec spec = SpecOver(importer);
    sCalls = {};
    std::unique_ptr<SBitmap> bitmap(
        SBitmap::ResurrectBitmap(importer.data(), spec, false, nullptr, nullptr));
    EXPECT_EQ(sCalls.kind, 0) << "kind 239 stays a plain bitmap";
    EXPECT_EQ(bitmap->Kind(), 239);
}

// The lines that the bitmap module wrote to the error log.
int LoggedLines(const std::string& log) {
    int lines = 0;
    for (size_t at = log.find("GUI/MacVantrel/SBitmap"); at != std::string::npos;
         at = log.find("GUI/MacVantrel/SBitmap", at + 1))
        ++lines;
    return lines;
}

class BitmapImage : public BitmapReload {
protected:
    // EXPECT is used since the fatal ASSERT macros return from the function and cannot be used in
    // a constructor. mkdtemp replaces the X characters inside the string itself, so pattern holds
    // the real name afterwards. The canonical path has symbolic links resolved.
    BitmapImage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bitmap-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        mDir = std::filesystem::canonical(pattern);
    }
    ~BitmapImage() override { std::filesystem::remove_all(mDir); }
    std::filesystem::path WritePNG(const char* name) {
        // The rectangle is 2 high and 3 wide; the unequal sides let a test notice swapped
        // dimensions.
        LGWorld world(Rect{0, 0, 2, 3}, 32);
        const std::filesystem::path path = mDir / name;
        EXPECT_EQ(QDWritePixMapPNG(GetGWorldPixMap(world.GetMacGWorld()), path.c_str()), noErr);
        return path;
    }
    std::filesystem::path WriteBytes(const char* name, const std::string& bytes) {
        const std::filesystem::path path = mDir / name;
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before its path is used.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ErrorLogInTemporaryHome mLog;
    std::filesystem::path mDir;
};

TEST_F(BitmapImage, APictureUnderTheJPEGKindIsReadByItsRealFormat) {
    for (SInt16 kind : {SInt16(239), SInt16(242), SInt16(246)}) {
        std::vector<char> data = DataNaming(SpecOf(WritePNG("picture.png")), kind);
        ImportBitmapSpec spec = SpecOver(data);
        // The caller owns the returned image and releases it below, once per pass.
        CGImageRef image = SBitmap::ResurrectCGBitmap(data.data(), spec, false, nullptr, nullptr);
        ASSERT_NE(image, nullptr) << "kind " << kind;
        EXPECT_EQ(CGImageGetWidth(image), 3u);
        EXPECT_EQ(CGImageGetHeight(image), 2u);
        CGImageRelease(image);
    }
    EXPECT_EQ(LoggedLines(mLog.Text()), 0);
}

TEST_F(BitmapImage, AFileThatCannotBeReadGivesNoImageAndALogLine) {
    struct {
        const char* what;
        std::string bytes;
    } const files[] = {
        {"damaged.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16) +
                            std::string(40, '\x55')},
        {"unknown.jpg", "not a picture at all"},
    };
    for (const auto& f : files) {
        std::vector<char> data = DataNaming(SpecOf(WriteBytes(f.what, f.bytes)), 242);
        ImportBitmapSpec spec = SpecOver(data);
        EXPECT_EQ(SBitmap::ResurrectCGBitmap(data.data(), spec, false, nullptr, nullptr), nullptr)
            << f.what;
    }
    // The file exists just long enough for its spec to be taken.
    FSSpec gone = SpecOf(WriteBytes("gone.png", "x"));
    std::filesystem::remove(mDir / "gone.png");
    std::vector<char> data = DataNaming(gone, 246);
    ImportBitmapSpec spec = SpecOver(data);
    EXPECT_EQ(SBitmap::ResurrectCGBitmap(data.data(), spec, false, nullptr, nullptr), nullptr);
    // Two bad files and one missing file make three failures, each logged once.
    EXPECT_EQ(LoggedLines(mLog.Text()), 3) << mLog.Text();
}

TEST_F(BitmapImage, KindsWithoutAnImageReaderGiveNoImage) {
    // The PNG itself is readable, so the missing image is due to kind 244, and that counts as no
    // error: nothing is logged.
    std::vector<char> data = DataNaming(SpecOf(WritePNG("picture.png")), 244);
    ImportBitmapSpec spec = SpecOver(data);
    EXPECT_EQ(SBitmap::ResurrectCGBitmap(data.data(), spec, false, nullptr, nullptr), nullptr);
    spec.dataSize = BitmapHeader::kSize - 1;
    data = DataNaming(SpecOf(WritePNG("picture.png")), 246);
    // Assigning to the vector may give it another buffer, so the spec has to be pointed at the new
    // one. Kind 246 would give an image if the size were not one byte short of a header.
    spec.data = data.data();
    EXPECT_EQ(SBitmap::ResurrectCGBitmap(data.data(), spec, false, nullptr, nullptr), nullptr)
        << "a header cut short is not read";
    EXPECT_EQ(LoggedLines(mLog.Text()), 0);
}

TEST_F(BitmapImage, VerifyFileChecksTheIndexTheFileAndItsType) {
    const MFileSpec pict(SpecOf(WriteBytes("picture.pict", "x")));
    const MFileSpec png(SpecOf(WritePNG("picture.png")));
    FSSpec goneSpec = SpecOf(WriteBytes("gone.pict", "x"));
    std::filesystem::remove(mDir / "gone.pict");
    const MFileSpec gone(goneSpec);
    char name[64] = {};
    UInt32 out = 0;
    // The file is present and of the right type, so 18 can come only from the index of 1. The next
    // line puts the index right and lets the missing file show.
    EXPECT_EQ(SBitmap::VerifyFile(name, &out, pict, 1, 244), 18);
    EXPECT_EQ(SBitmap::VerifyFile(name, &out, gone, 0, 244), 12);
    EXPECT_EQ(SBitmap::VerifyFile(name, &out, png, 0, 244), 7);
    EXPECT_EQ(SBitmap::VerifyFile(name, &out, pict, 0, 244), 7) << "no PICT reader installed";
    // Just the third importer is installed, the one that VerifyFile hands a PICT file to. Its 0
    // replaces the 7 given for the same file above.
    SBitmap::SetImporters(
        {nullptr, nullptr,
         [](char*, UInt32*, const MFileSpec&, SInt32, UInt16) -> SInt16 { return 0; }});
    EXPECT_EQ(SBitmap::VerifyFile(name, &out, pict, 0, 244), 0);
}

TEST_F(BitmapReload, CopiesOfTheLibrarysColourTableShareOneSeed) {
    EXPECT_EQ(SBitmap::GetDrawLibCTable(), nullptr) << "no palette yet";
    PaletteHandle palette = NewPalette(256, nullptr, 0, 0);
    const RGBColor teal{0, 0x8080, 0x8080};
    SetEntryColor(palette, 9, &teal);
    ASSERT_EQ(SetDrawLibPalette(palette), 0);
    // Disposed before any table is asked for, so the colours below must come from what
    // SetDrawLibPalette kept.
    DisposePalette(palette);
    CTabHandle first = SBitmap::GetDrawLibCTable();
    CTabHandle second = SBitmap::GetDrawLibCTable();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // QuickDraw treats tables with equal seeds as the same colours, so copies need a common seed
    // to avoid needless colour matching. GetCTSeed returns a new seed on each call, hence the
    // inequality below.
    EXPECT_EQ((**first).ctSeed, (**second).ctSeed);
    EXPECT_NE((**first).ctSeed, GetCTSeed()) << "a fresh seed differs from the table's";
    const std::vector<RGBColor> colors = QDColorTableColors(first);
    ASSERT_EQ(colors.size(), 256u);
    EXPECT_EQ(colors[9], teal);
    // Each call returned a table of its own, which the caller disposes.
    DisposeCTable(first);
    DisposeCTable(second);
}

} // namespace
