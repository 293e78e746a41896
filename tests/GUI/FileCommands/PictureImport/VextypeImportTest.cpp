/*
 * Exercises the load and verify entries on real files, category by category, from the file on disk
 * to the memento handle or numeric answer. The fixture makes a file of a named kind, resolves it
 * to a file specification, and afterwards restores the heap limit, the importer switch and the
 * bitmap class state, which are shared by the process. Two tables drive the ordinary loads and
 * checks, and single tests cover damaged PICT files, absent importers and a short heap. The last
 * part throws values inside the wrappers that turn failures into answers.
 */
#include "GUI/FileCommands/PictureImport/VextypeImport.h"

#include "Drawlib/v_entry.h"
#include "GUI/FileCommands/PictureImport/ImportFailures.h"
#include "GUI/FileCommands/PictureImport/UQuickTime.h"
#include "GUI/MacVantrel/PictureImporters.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "GUI/MacVantrel/SPict.h"
#include "GUI/MacVantrel/SQuicktimeImport.h"
#include "PictureFixtures.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The file must exist when this is called, since a reference cannot be made for a missing path.
FSSpec SpecOf(const fs::path& path) {
    FSRef ref;
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr)
        << path;
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

class PictureImport : public ::testing::Test {
protected:
    void SetUp() override {
        SBitmap::ResetClassState();
        InstallPictureImporters();
    }
    void TearDown() override {
        // These run even when a test stops at a fatal assertion, so a capped heap or a
        // switched-off importer does not leak into the next test.
        MacMemory::SetHeapLimit(-1);
        UQuickTime::SetQuickTimePresentForTesting(true);
        SBitmap::ResetClassState();
    }

    // A file of the kind in the test's folder: a picture format, "pdf", "pict", "text" or
    // "gone" (a file that was there and is no more).
    MFileSpec Make(const std::string& kind, const std::string& name) {
        // The sizes made here are the ones the tables expect: pictures 7 wide and 5 high, a PDF
        // page of 144 by 90, and a PICT frame 10, 20, 60, 120, which is 50 high and 100 wide.
        const fs::path path = mHome.Root() / name;
        if (kind == "pdf")
            EXPECT_TRUE(PictureFixtures::WritePDF(path, 144, 90));
        else if (kind == "pict")
            PictureFixtures::WritePICT(path, Rect{10, 20, 60, 120}, 700);
        else if (kind == "text" || kind == "gone")
            TestFiles::WriteFile(path, "not a picture\n");
        else
            EXPECT_TRUE(PictureFixtures::WritePicture(path, kind, 7, 5)) << kind;
        // Resolved before the file is removed, so that a "gone" file still has a valid
        // specification that leads nowhere.
        const FSSpec spec = SpecOf(path);
        if (kind == "gone") fs::remove(path);
        return MFileSpec(spec);
    }

    TemporaryHome mHome{"picture-import"};
};

// One load: the file to make, the category to ask for and the answer. The last three fields are
// read when the result is 0; refused rows leave them at 0.
struct LoadCase {
    const char* name;
    const char* kind;
    const char* file;
    UInt16 category;
    SInt16 result;
    // Of the memento when one comes: its kind, and its bounds' height and width.
    SInt16 mementoKind;
    SInt16 height;
    SInt16 width;
};

class PictureLoad : public PictureImport, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PictureLoad, GivesTheMementoOfTheCategory) {
    const LoadCase& c = GetParam();
    const MFileSpec file = Make(c.kind, c.file);
    char** handle = nullptr;
    EXPECT_EQ(VextypeImportLoad(&handle, file, 0x01020304, c.category), c.result);
    if (c.result != 0) {
        EXPECT_EQ(handle, nullptr);
        return;
    }
    ASSERT_NE(handle, nullptr);
    const size_t size = size_t(GetHandleSize(handle));
    BitmapHeaderFields header{};
    ASSERT_TRUE(ReadBitmapHeader(*handle, size, header));
    EXPECT_EQ(header.kind, c.mementoKind);
    // Bounds are moved to the origin: the PICT frame 10, 20, 60, 120 comes back as 0, 0, 50, 100.
    EXPECT_EQ(header.bounds.top, 0);
    EXPECT_EQ(header.bounds.left, 0);
    EXPECT_EQ(header.bounds.bottom, c.height);
    EXPECT_EQ(header.bounds.right, c.width);
    EXPECT_EQ(MFileSpec::FSpCompare(header.file, file), 0) << "the memento names its file";
    // Kind 239 is a bare header that refers to the file, so the caller's value is kept in it. The
    // other kind loaded here, 244, carries the picture itself.
    if (c.mementoKind == 239) {
        EXPECT_EQ(size, BitmapHeader::kSize);
        EXPECT_EQ(header.sourceValue, 0x01020304u);
    } else {
        const std::string bytes = TestFiles::ReadFile(mHome.Root() / c.file);
        // The 700-byte PICT file loses its 512-byte header and gains the memento's 96 bytes, which
        // makes 284. The size must hold before the bytes are compared.
        ASSERT_EQ(size, BitmapHeader::kSize + bytes.size() - 512);
        EXPECT_EQ(std::memcmp(*handle + BitmapHeader::kSize, bytes.data() + 512, size - 96), 0)
            << "the picture follows the header without the file's own header";
        EXPECT_EQ(header.depth, -1);
        EXPECT_EQ(header.sourceValue, 0u) << "picture data keeps no caller's value";
    }
    DisposeHandle(handle);
}

// The category asked and the kind received differ: TIFF, JPEG, PNG and PDF all come back as 239,
// and a PNG loads even when asked for as 241. Unreadable or missing files answer 1, while an
// unknown category or text loaded as EPS answers 7. The last two numbers are height, then width.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureLoad,
    ::testing::Values(LoadCase{"BMP", "bmp", "p.bmp", 239, 0, 239, 5, 7},
                      LoadCase{"GIF", "gif", "p.gif", 239, 0, 239, 5, 7},
                      LoadCase{"TIFFReadsAsAFileReference", "tiff", "p.tif", 241, 0, 239, 5, 7},
                      LoadCase{"JPEG", "jpeg", "p.jpg", 242, 0, 239, 5, 7},
                      LoadCase{"PNG", "png", "p.png", 246, 0, 239, 5, 7},
                      LoadCase{"PNGAskedAsTIFF", "png", "p.png", 241, 0, 239, 5, 7},
                      LoadCase{"PDFByItsPage", "pdf", "p.pdf", 245, 0, 239, 90, 144},
                      LoadCase{"PICTByItsFrame", "pict", "p.pict", 244, 0, 244, 50, 100},
                      LoadCase{"TextAsPNG", "text", "t.png", 246, 1, 0, 0, 0},
                      LoadCase{"TextAsPDF", "text", "t.pdf", 245, 1, 0, 0, 0},
                      LoadCase{"GoneFile", "gone", "g.png", 246, 1, 0, 0, 0},
                      LoadCase{"GonePICT", "gone", "g.pict", 244, 1, 0, 0, 0},
                      LoadCase{"UnknownCategory", "png", "p.png", 201, 7, 0, 0, 0},
                      LoadCase{"TextAsEPS", "text", "p.eps", 200, 7, 0, 0, 0}),
    DescribedCaseName());

TEST_F(PictureImport, WithoutTheImportersOnlyPICTFilesLoad) {
    UQuickTime::SetQuickTimePresentForTesting(false);
    const MFileSpec png = Make("png", "p.png");
    // The same PNG loads under 239, 241 and 246 when the importers are present, so the 7 comes
    // from the switch and not from the file.
    for (UInt16 category : {239, 241, 242, 245, 246}) {
        char** handle = nullptr;
        EXPECT_EQ(VextypeImportLoad(&handle, png, 0, category), 7) << category;
        EXPECT_EQ(handle, nullptr);
    }
    char name[64] = {};
    // The check has its own answer for absent importers, 2, where the load says 7.
    EXPECT_EQ(VextypeImportVerify(name, nullptr, png, 239, 0), 2);
    char** handle = nullptr;
    EXPECT_EQ(VextypeImportLoad(&handle, Make("pict", "p.pict"), 0, 244), 0);
    DisposeHandle(handle);
}

TEST_F(PictureImport, RefusesPICTFilesWithoutAWholeFrame) {
    // A PICT needs 10 bytes after its 512-byte header, 2 for the size and 8 for the frame. The
    // first case, at 521 bytes, is one short of that.
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a header and nine bytes", std::string(521, '\x7F')},
        {"only a header", std::string(512, '\0')},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        TestFiles::WriteFile(mHome.Root() / "short.pict", c.bytes);
        char** handle = nullptr;
        EXPECT_EQ(VextypeImportLoad(&handle, SpecOf(mHome.Root() / "short.pict"), 0, 244), 1)
            << c.name;
        EXPECT_EQ(handle, nullptr) << c.name;
    }
    // In the order top, left, bottom, right: a frame of no height, one whose right edge lies 10
    // left of its left edge, and one 65535 high, more than a signed 16-bit height can hold.
    const Rect frames[] = {{10, 10, 10, 50}, {10, 50, 60, 40}, {-32768, 0, 32767, 10}};
    for (const Rect& frame : frames) {
        PictureFixtures::WritePICT(mHome.Root() / "flat.pict", frame);
        char** handle = nullptr;
        EXPECT_EQ(VextypeImportLoad(&handle, SpecOf(mHome.Root() / "flat.pict"), 0, 244), 1)
            << frame.top << "," << frame.left << "," << frame.bottom << "," << frame.right;
        EXPECT_EQ(handle, nullptr);
    }
    // The header, the picture's size and its frame 0, 0, 3, 4: nothing more.
    TestFiles::WriteFile(mHome.Root() / "least.pict",
                         std::string(512, '\0') + std::string("\0\0\0\0\0\0\0\3\0\4", 10));
    char** handle = nullptr;
    ASSERT_EQ(VextypeImportLoad(&handle, SpecOf(mHome.Root() / "least.pict"), 0, 244), 0)
        << "the size and frame are enough";
    // The 522-byte file leaves 10 bytes of picture behind the 96-byte header. No opcodes are
    // needed for a load.
    EXPECT_EQ(GetHandleSize(handle), 96 + 10);
    DisposeHandle(handle);
}

TEST_F(PictureImport, ReadsThePICTFilesOfNetpbm) {
    // A 13 by 6 picture of two colours, as netpbm's own PICT writer makes it.
    std::string ppm = "P6\n13 6\n255\n";
    // The lengths are spelled out because the pixel literals contain zero bytes, which would
    // otherwise cut them short.
    for (int i = 0; i < 13 * 6; ++i)
        ppm += i % 2 != 0 ? std::string("\xFF\x00\x00", 3) : std::string("\x00\x00\xFF", 3);
    TestFiles::WriteFile(mHome.Root() / "in.ppm", ppm);
    // Fatal on failure, since the rest of the test reads the file this run produces.
    ASSERT_TRUE(ExternalTool::RunProgram({"ppmtopict", (mHome.Root() / "in.ppm").string()},
                                         std::chrono::seconds(20), mHome.Root() / "n.pict"));
    const std::string bytes = TestFiles::ReadFile(mHome.Root() / "n.pict");
    char** handle = nullptr;
    ASSERT_EQ(VextypeImportLoad(&handle, SpecOf(mHome.Root() / "n.pict"), 0, 244), 0);
    BitmapHeaderFields header{};
    ASSERT_TRUE(ReadBitmapHeader(*handle, size_t(GetHandleSize(handle)), header));
    EXPECT_EQ(GetHandleSize(handle), SInt32(96 + bytes.size() - 512));
    EXPECT_EQ(header.bounds.bottom, 6);
    EXPECT_EQ(header.bounds.right, 13);
    DisposeHandle(handle);
}

TEST_F(PictureImport, ImportersKeepTheirKindAndTheSettingsGiven) {
    // Zeroed first, so that width and angle are the fields that differ from an importer given no
    // settings.
    ImportBitmapSpec settings{};
    settings.width = 40;
    settings.angle = 0x4000;
    const SPict pict(Make("pict", "p.pict"), 9, 246, nullptr, false, &settings);
    EXPECT_EQ(pict.Kind(), 244) << "whatever category was asked";
    EXPECT_EQ(pict.Spec().width, 40);
    EXPECT_EQ(pict.Spec().angle, 0x4000);
    EXPECT_NE(pict.GetMemento(), nullptr);
    const SQuicktimeImport png(Make("png", "p.png"), 9, 246, nullptr, false, &settings);
    EXPECT_EQ(png.Kind(), BitmapHeader::kNoKind) << "the bitmap's own kind until one is read";
    EXPECT_EQ(png.Spec().width, 40);
    // Null settings are accepted and leave the width at 0.
    const SQuicktimeImport plain(Make("png", "q.png"), 9, 246, nullptr, false, nullptr);
    EXPECT_EQ(plain.Spec().width, 0);
}

TEST_F(PictureImport, AnswersOutOfMemoryWhenTheMementoCannotBeMade) {
    const MFileSpec pict = Make("pict", "p.pict");
    const MFileSpec png = Make("png", "p.png");
    // Set once both files exist. The 64 bytes left are fewer than the 96 of a bare header, so the
    // PNG's file reference fails just as the PICT's copied data does.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + 64);
    for (const auto& [file, category] : {std::pair{pict, 244}, std::pair{png, 246}}) {
        char** handle = nullptr;
        EXPECT_EQ(VextypeImportLoad(&handle, file, 0, UInt16(category)), 13) << category;
        EXPECT_EQ(handle, nullptr);
    }
}

// A PICT importer made to read a stored memento, as conversions do.
class ReadingPict : public SPict {
public:
    using SPict::SPict;
    // Keeps the pointer without copying, so the block must stay in place and alive for as long as
    // the bounds are asked for.
    void Read(char* data, size_t size) {
        mData = data;
        mDataSize = size;
    }
};

TEST_F(PictureImport, APICTsBoundsAreThoseOfTheMementoBeingRead) {
    ReadingPict pict(Make("pict", "p.pict"), 0, 244, nullptr, false, nullptr);
    // Starts at ones so that the zeros expected next prove that the call wrote them.
    Rect bounds{1, 1, 1, 1};
    pict.GetBounds(bounds);
    EXPECT_TRUE(bounds.top == 0 && bounds.left == 0 && bounds.bottom == 0 && bounds.right == 0)
        << "the object's own bounds, none yet";
    Handle memento = pict.MakeMemento();
    // The importer is given the raw address inside the handle, which holds good while the handle
    // is locked.
    HLock(memento);
    pict.Read(*memento, size_t(GetHandleSize(memento)));
    pict.GetBounds(bounds);
    EXPECT_EQ(bounds.bottom, 50);
    EXPECT_EQ(bounds.right, 100);
    // The same block passed as one byte shorter than a header: the width falls from 100 back to 0.
    pict.Read(*memento, BitmapHeader::kSize - 1);
    pict.GetBounds(bounds);
    EXPECT_EQ(bounds.right, 0) << "a block too short for a header is not read";
    DisposeHandle(memento);
}

// One check: the file to make, the category and index to ask with, and the answer. In the table an
// index of 1 is always refused with 18.
struct VerifyCase {
    const char* name;
    const char* kind;
    const char* file;
    UInt16 category;
    SInt16 index;
    SInt16 answer;
};

class PictureVerify : public PictureImport, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(PictureVerify, AnswersTheCategorysCheck) {
    const VerifyCase& c = GetParam();
    const MFileSpec file = Make(c.kind, c.file);
    char name[64];
    // The fill shows whether the name was touched. It has no terminator, so the string comparison
    // below also depends on the entry writing one.
    std::memset(name, '#', sizeof name);
    // No row expects 99, so a result left unset cannot pass for an answer.
    theResult = 99;
    EXPECT_EQ(VextypeImportVerify(name, nullptr, file, c.category, c.index), c.answer);
    EXPECT_EQ(theResult, UInt16(c.answer)) << "the answer is also the library's result";
    if (c.answer == 0)
        EXPECT_STREQ(name, c.file);
    else
        EXPECT_EQ(name[0], '#') << "nothing is written for a refused file";
}

// The index is judged before the file, since a missing file with index 1 answers 18 and not 12. A
// check and a load can disagree: a PNG under 246 is refused here with 7 but loads, and text named
// p.eps passes here but fails to load with 7.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureVerify,
    ::testing::Values(VerifyCase{"ImporterFile", "png", "p.png", 239, 0, 0},
                      VerifyCase{"ImporterIndexWithoutLookingAtTheFile", "gone", "g.png", 239, 1,
                                 18},
                      VerifyCase{"ImporterMissingFile", "gone", "g.png", 239, 0, 12},
                      VerifyCase{"PICTFile", "pict", "p.pict", 244, 0, 0},
                      VerifyCase{"PICTIndex", "pict", "p.pict", 244, 1, 18},
                      VerifyCase{"PICTMissingFile", "gone", "g.pict", 244, 0, 12},
                      VerifyCase{"NotAPICTFile", "png", "p.png", 244, 0, 7},
                      VerifyCase{"OtherImporterCategory", "png", "p.png", 246, 0, 7},
                      VerifyCase{"EPSFileByItsName", "text", "p.eps", 200, 0, 0},
                      VerifyCase{"EPSIndex", "text", "p.eps", 200, 1, 18},
                      VerifyCase{"EPSMissingFile", "gone", "g.eps", 200, 0, 12}),
    DescribedCaseName());

// One thrown failure and what each wrapper makes of it. The thrower is a plain function pointer,
// so the lambdas in the table cannot capture anything.
struct FailureCase {
    const char* name;
    void (*raise)();
    SInt16 load;
    SInt16 verify; // -1: the failure passes the check by
};

class ImportFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ImportFailure, BecomesTheEntrysAnswer) {
    const FailureCase& c = GetParam();
    char** handle = nullptr;
    EXPECT_EQ(RunImportLoad(&handle,
                            [&]() -> Handle {
                                // This throws in every row, so the allocation after it is never
                                // reached and the handle must stay null.
                                c.raise();
                                return NewHandle(4);
                            }),
              c.load);
    EXPECT_EQ(handle, nullptr);
    if (c.verify >= 0) {
        EXPECT_EQ(RunImportVerify([&]() -> SInt16 {
                      c.raise();
                      return 0;
                  }),
                  c.verify);
    } else {
        // For a verify of -1 the wrapper must let the thrown value out to its caller.
        EXPECT_ANY_THROW(RunImportVerify([&]() -> SInt16 {
            c.raise();
            return 0;
        }));
    }
}

// A catch clause matches the thrown type without converting integers, so each width needs its own
// row. The load wrapper turns bare integers into answers and the verify wrapper does not. A nil
// pointer code loads as 13 when thrown as an integer but as 1 inside an LException, where verify
// still says 13.
INSTANTIATE_TEST_SUITE_P(
    Thrown, ImportFailure,
    ::testing::Values(
        FailureCase{"MemoryAs32Bits", [] { throw SInt32(memFullErr); }, 13, -1},
        FailureCase{"NilPointerAs32Bits", [] { throw SInt32(err_NilPointer); }, 13, -1},
        FailureCase{"OtherAs32Bits", [] { throw SInt32(fnfErr); }, 1, -1},
        FailureCase{"MemoryAsLong", [] { throw long(memFullErr); }, 13, -1},
        FailureCase{"NilPointerAsLong", [] { throw long(err_NilPointer); }, 13, -1},
        FailureCase{"MemoryAs16Bits", [] { throw SInt16(memFullErr); }, 13, -1},
        FailureCase{"OtherAs16Bits", [] { throw SInt16(ioErr); }, 1, -1},
        FailureCase{"MemoryAsException", [] { LException::Throw(memFullErr); }, 13, 13},
        FailureCase{"NilPointerAsException", [] { LException::Throw(err_NilPointer); }, 1, 13},
        FailureCase{"OtherAsException", [] { LException::Throw(7); }, 1, 1}),
    DescribedCaseName());

TEST(ImportFailures, LetOtherKindsThroughAndSayWhetherAHandleCame) {
    char** handle = nullptr;
    EXPECT_THROW(RunImportLoad(&handle, []() -> Handle { throw std::runtime_error("x"); }),
                 std::runtime_error);
    // A null handle without an exception is a refusal, 7, and not a memory failure, 13.
    EXPECT_EQ(RunImportLoad(&handle, []() -> Handle { return nullptr; }), 7);
    EXPECT_EQ(handle, nullptr);
    // On success the handle passes to the caller, who must dispose of it.
    EXPECT_EQ(RunImportLoad(&handle, []() -> Handle { return NewHandle(4); }), 0);
    ASSERT_NE(handle, nullptr);
    DisposeHandle(handle);
}

} // namespace
