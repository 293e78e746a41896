/*
 * Follows an EPS file from import to drawing. An SEps built from a file runs it through the
 * interpreter, measures its bounds and hands them over once as a 100-byte memento; an SEps built
 * from a stored memento reads them back, and measures first if that has not been done.
 * Ghostscript's bbox device serves as an independent measure of the ink. Bounds come in two
 * spaces: declared ones in PostScript space with y upwards, observed ones in device space with y
 * downwards. Preview switches, the printing flag and the heap limit are shared by the process, so
 * they are put back after use.
 */
#include "GUI/FileCommands/EPS/SEps.h"

#include "GUI/FileCommands/EPS/EPSPlacement.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typegraphic.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/PostScript/PSKit.h"
#include "Platform/Processes/ChildProcess.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(BM_TEST_DATA) / "eps";

Rect R(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right) {
    return Rect{top, left, bottom, right};
}

MFileSpec SpecOf(const fs::path& path) {
    FSRef ref;
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr)
        << path;
    FSSpec spec{};
    EXPECT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);
    return MFileSpec(spec);
}

// Ghostscript's own measure of the ink in PostScript space; false when it saw none.
bool GhostscriptInk(const fs::path& path, float ink[4]) {
    ChildRun run;
    run.arguments = {"gs",      "-dSAFER",       "-dBATCH",    "-dNOPAUSE",
                     "-dQUIET", "-sDEVICE=bbox", path.string()};
    run.environment = {"PATH=/usr/bin:/bin"};
    // The bbox device writes its boxes to the error stream, so that stream has to be joined to the
    // output that is searched.
    run.errorToOutput = true;
    const ChildResult result = RunChild(run);
    const size_t at = result.output.find("%%HiResBoundingBox:");
    if (at == std::string::npos) return false;
    // In the scan format "%%%%" stands for the two percent signs of the comment. A line
    // "%%HiResBoundingBox: 10 20 110 70" gives ink 10, 20, 110, 70.
    if (std::sscanf(result.output.c_str() + at, "%%%%HiResBoundingBox: %f %f %f %f", &ink[0],
                    &ink[1], &ink[2], &ink[3]) != 4)
        return false;
    // A page without marks can still get a box of zeros, which has no width or height and is taken
    // as no ink.
    return ink[2] > ink[0] && ink[3] > ink[1];
}

class EPSFiles : public ::testing::Test {
protected:
    // As start-up does: the interpreter's configuration, without a resource folder.
    void SetUp() override { QL_PSI_Init_Screen(nullptr); }
    // Runs even when an assertion ends a test early, so a preview switch or heap limit set there
    // does not reach the next test.
    void TearDown() override {
        VextypeSetPreview(0);
        MacMemory::SetHeapLimit(-1);
    }

    // A copy of the fixture in the test's folder, under the name given.
    MFileSpec Fixture(const std::string& fixture, const std::string& name = std::string()) {
        const fs::path path = mHome.Root() / (name.empty() ? fixture : name);
        // The name may itself hold a slash, which puts the copy in a folder that does not exist
        // yet.
        fs::create_directories(path.parent_path());
        fs::copy_file(kData / fixture, path, fs::copy_options::overwrite_existing);
        return SpecOf(path);
    }

    // Returns a copy, so bytes taken before a call can be compared with the memento after it.
    static std::vector<UInt8> BytesOf(Handle memento) {
        const auto* p = reinterpret_cast<const UInt8*>(*memento);
        return std::vector<UInt8>(p, p + GetHandleSize(memento));
    }

    TemporaryHome mHome{"eps-files"};
};

// The observed bounds are device space: y reversed about the page height.
void ExpectInkInDeviceSpace(const Rect& observed, const float ink[4], const std::string& name) {
    // For ink from 10 to 110 across and 20 to 70 up, the expected left is 10, right 110, top
    // kPSPageHeight - 70 and bottom kPSPageHeight - 20. One unit of slack covers the step from
    // fractions to whole numbers.
    EXPECT_NEAR(observed.left, ink[0], 1.0) << name;
    EXPECT_NEAR(observed.right, ink[2], 1.0) << name;
    EXPECT_NEAR(observed.top, kPSPageHeight - ink[3], 1.0) << name;
    EXPECT_NEAR(observed.bottom, kPSPageHeight - ink[1], 1.0) << name;
}

TEST_F(EPSFiles, ImportMeasuresTheDeclaredAndTheObservedBounds) {
    // Read the boxes with care: {20, 10, 70, 110} for boxed.eps means a lower left corner at x 10,
    // y 20 and an upper right corner at x 110, y 70. Top is smaller than bottom here although y
    // grows upwards.
    struct {
        const char* fixture;
        bool declares;
        Rect declared; // top = lly, left = llx, bottom = ury, right = urx
    } cases[] = {
        {"boxed.eps", true, {20, 10, 70, 110}},
        {"atend.eps", true, {10, 11, 40, 59}},
        {"text.eps", true, {9, 12, 28, 51}},
        {"ring.eps", true, {20, 20, 80, 80}},
        {"unboxed.eps", false, {}},
        {"blank.eps", false, {}},
    };
    for (const auto& c : cases) {
        const MFileSpec file = Fixture(c.fixture);
        SEps eps(file, 0xCAFE0001, 200, nullptr);
        MDisposeHandle<Handle> memento(eps.MakeMemento());
        ASSERT_NE(Handle(memento), nullptr) << c.fixture;
        ASSERT_EQ(GetHandleSize(memento), 100) << c.fixture;
        // The first call gave the handle away to memento, which now disposes of it. A second
        // non-null handle would mean two owners of one block.
        EXPECT_EQ(eps.MakeMemento(), nullptr) << "handed over once";
        const auto& m = *reinterpret_cast<const EPSMementoHeaderT*>(*Handle(memento));
        EXPECT_EQ(MFileSpec::FSpCompare(EPSMemento::File(m), file), 0) << c.fixture;
        EXPECT_EQ(EPSMemento::Value(m), 0xCAFE0001u);
        EXPECT_EQ(EPSMemento::Measured(m), 1u) << c.fixture;
        const Rect observed = EPSMemento::ObservedBounds(m);
        float ink[4];
        // Ghostscript decides which check applies: with ink the bounds must match it, without ink
        // they must be empty.
        if (GhostscriptInk(kData / c.fixture, ink))
            ExpectInkInDeviceSpace(observed, ink, c.fixture);
        else
            EXPECT_TRUE(MRect(observed) == R(0, 0, 0, 0))
                << c.fixture << ": nothing drawn, empty bounds";
        const Rect declared = EPSMemento::PSBounds(m);
        if (c.declares)
            EXPECT_TRUE(MRect(declared) == c.declared) << c.fixture;
        else
            EXPECT_TRUE(MRect(declared) == PSBoundsOfObserved(observed))
                << c.fixture << ": the observed stand in, in PostScript space";
    }
}

TEST_F(EPSFiles, AFileThatDrawsNothingDoesNotKeepTheBoundsMeasuredBefore) {
    SEps boxed(Fixture("boxed.eps"), 0, 200, nullptr);
    MDisposeHandle<Handle> first(boxed.MakeMemento());
    // Runs right after boxed.eps in the same process, so bounds left over in the interpreter would
    // turn up in this memento.
    SEps blank(Fixture("blank.eps"), 0, 200, nullptr);
    MDisposeHandle<Handle> second(blank.MakeMemento());
    const auto& m = *reinterpret_cast<const EPSMementoHeaderT*>(*Handle(second));
    EXPECT_TRUE(MRect(EPSMemento::ObservedBounds(m)) == R(0, 0, 0, 0));
    EXPECT_EQ(EPSMemento::Measured(m), 1u) << "so it is not measured on every drawing";
}

TEST_F(EPSFiles, APreviewImportIsMeasuredWhenFirstWrapped) {
    // The switch matters while the SEps is being built: the import then skips the measuring and
    // leaves the memento marked 0 with empty bounds.
    VextypeSetPreview(1);
    SEps eps(Fixture("boxed.eps"), 5, 200, nullptr);
    VextypeSetPreview(0);
    MDisposeHandle<Handle> memento(eps.MakeMemento());
    // A reference into the block itself, not a copy, so it shows what the wrapping constructor
    // below writes there.
    auto& m = *reinterpret_cast<EPSMementoHeaderT*>(*Handle(memento));
    EXPECT_EQ(EPSMemento::Measured(m), 0u);
    EXPECT_TRUE(MRect(EPSMemento::ObservedBounds(m)) == R(0, 0, 0, 0));

    Typegraphic record{};
    record.graphicData = *Handle(memento);
    record.graphicSize = 100;
    const SEps wrapped(*Handle(memento), nullptr, &record);
    EXPECT_EQ(EPSMemento::Measured(m), 1u) << "measured in the stored memento";
    EXPECT_TRUE(MRect(EPSMemento::PSBounds(m)) == R(20, 10, 70, 110));
    EXPECT_TRUE(wrapped.GetPSBounds() == R(20, 10, 70, 110));
    EXPECT_TRUE(wrapped.GetObservedBounds() == EPSMemento::ObservedBounds(m));
    EXPECT_EQ(wrapped.Value(), 5u);

    // Measured, it is not run again: bounds planted in it stay.
    EPSMemento::SetObservedBounds(m, Rect{1, 2, 3, 4});
    const SEps again(*Handle(memento), nullptr, &record);
    EXPECT_TRUE(again.GetObservedBounds() == R(1, 2, 3, 4));
}

TEST_F(EPSFiles, AStoredMementoThatCannotBeReadNamesNoFile) {
    SEps eps(Fixture("boxed.eps"), 0, 200, nullptr);
    MDisposeHandle<Handle> memento(eps.MakeMemento());
    std::vector<UInt8> bytes = BytesOf(memento);
    // Marked as not measured, so a constructor that went on in spite of the bad data would have a
    // reason to write bounds into it. The unchanged bytes at the end of the loop show that it
    // stopped first.
    EPSMemento::SetMeasured(*reinterpret_cast<EPSMementoHeaderT*>(bytes.data()), 0);
    std::vector<UInt8> longName = bytes;
    // An FSSpec starts with a 2-byte volume number and a 4-byte folder id, so byte 6 is the length
    // of its name. The name has room for 63 characters, and 64 is the first length that cannot be
    // true.
    longName[6] = 64;
    struct {
        const char* name;
        std::vector<UInt8> bytes;
        size_t size;
    } cases[] = {{"cut short", bytes, 99}, {"a name longer than 63", longName, 100}};
    for (auto& c : cases) {
        const std::vector<UInt8> before = c.bytes;
        Typegraphic record{};
        BuildRectanglePlacement(&record.placement, Rect{0, 0, 50, 100}, 4096);
        record.graphicData = c.bytes.data();
        record.graphicSize = UInt32(c.size);
        const SEps wrapped(reinterpret_cast<char*>(c.bytes.data()), nullptr, &record);
        EXPECT_EQ(wrapped.FileSpec().name[0], 0) << c.name;
        EXPECT_TRUE(wrapped.GetPSBounds() == R(0, 0, 0, 0)) << c.name;
        char name[64] = "#";
        // The empty file name leads to 12, the same answer as for a file that has been deleted,
        // while drawing the record gives 7.
        EXPECT_EQ(SEps::VerifyFile(name, nullptr, wrapped.FileSpec(), 0, 200), 12) << c.name;
        EXPECT_EQ(DrawEPSGraphic(&record, nullptr, nullptr), 7) << c.name;
        EXPECT_EQ(c.bytes, before) << c.name << ": the stored memento is not measured";
    }
}

TEST_F(EPSFiles, ASkewMeasuresACopyOfTheMementoSheared) {
    SEps eps(Fixture("boxed.eps"), 0, 200, nullptr);
    MDisposeHandle<Handle> memento(eps.MakeMemento());
    const std::vector<UInt8> before = BytesOf(memento);
    Typegraphic record{};
    record.graphicData = *Handle(memento);
    record.graphicSize = 100;
    SEps wrapped(*Handle(memento), nullptr, &record);
    const std::string path = (mHome.Root() / "boxed.eps").string();

    MRect declared, observed;
    // With no skew the bounds already held by wrapped come back unchanged.
    SEps::GetBoundsDependingOnSkew(0, &record, path.c_str(), wrapped, declared, observed);
    EXPECT_TRUE(declared == wrapped.GetPSBounds());
    EXPECT_TRUE(observed == wrapped.GetObservedBounds());

    // 45 degrees: x moves by y, so the box 10..110 by 20..70 covers 30..180.
    SEps::GetBoundsDependingOnSkew(8192, &record, path.c_str(), wrapped, declared, observed);
    // The lower left corner moves to 10 + 20 = 30 and the upper right one to 110 + 70 = 180. The
    // shear leaves y alone, so top and bottom are those of the upright box.
    EXPECT_NEAR(observed.left, 30, 1);
    EXPECT_NEAR(observed.right, 180, 1);
    EXPECT_NEAR(observed.top, kPSPageHeight - 70, 1);
    EXPECT_NEAR(observed.bottom, kPSPageHeight - 20, 1);
    EXPECT_TRUE(declared == R(20, 10, 70, 110)) << "the comment's, unsheared";
    EXPECT_EQ(BytesOf(memento), before) << "the stored memento is untouched";
}

// The path has a folder "a (b\c)" and a file "d) e.eps". In a PostScript string the unpaired
// parenthesis would end the text early and the backslash would start an escape.
TEST_F(EPSFiles, AFileWithAParenthesisAndABackslashInItsPathIsMeasured) {
    SEps eps(Fixture("unboxed.eps", "a (b\\c)/d) e.eps"), 0, 200, nullptr);
    EXPECT_GT(eps.GetObservedBounds().right, 40) << "the interpreter ran the file";
}

TEST_F(EPSFiles, VerifiesAFileByItsName) {
    const MFileSpec file = Fixture("boxed.eps");
    char name[64];
    EXPECT_EQ(SEps::VerifyFile(name, nullptr, file, 0, 200), 0);
    EXPECT_STREQ(name, "boxed.eps");
    // The specification is empty, yet the answer is 18 and not 12: the fourth argument of 1
    // settles the result before the file counts.
    EXPECT_EQ(SEps::VerifyFile(name, nullptr, MFileSpec(FSSpec{}), 1, 200), 18)
        << "without looking at the file";
    fs::remove(mHome.Root() / "boxed.eps");
    EXPECT_EQ(SEps::VerifyFile(name, nullptr, file, 0, 200), 12);
}

// Two answers are kept apart: able depends on the placement and on printing, done also needs the
// switch. The case "off" is therefore able but not done. A null record has no placement to object
// to, so the switch and printing alone decide.
TEST(EPSPictPreview, IsUsedOnlyWhenSwitchedOnForAnUprightPlacementOnTheScreen) {
    struct {
        const char* name;
        unsigned char switched;
        bool printing;
        UInt16 angle;
        UInt16 skew;
        bool able, done;
    } cases[] = {
        {"off", 0, false, 0, 0, true, false},         {"on", 1, false, 0, 0, true, true},
        {"turned", 1, false, 16384, 0, false, false}, {"skewed", 1, false, 0, 300, false, false},
        {"printing", 1, true, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SEps::sPICTPreview = c.switched;
        SPrintRegistry::SetPrinting(c.printing);
        Typegraphic record{};
        record.placement.baselineAngle = c.angle;
        record.placement.skew = c.skew;
        EXPECT_EQ(SEps::AbleToPictPreview(&record), c.able) << c.name;
        EXPECT_EQ(SEps::DoPictPreview(&record), c.done) << c.name;
        EXPECT_EQ(SEps::DoPictPreview(nullptr), c.switched != 0 && !c.printing) << c.name;
    }
    // This test has no fixture to put the shared flags back, so it does so itself.
    SEps::sPICTPreview = 0;
    SPrintRegistry::SetPrinting(false);
}

TEST_F(EPSFiles, StartUpInstallsTheEPSDrawer) {
    // Cleared first, so that the drawer found afterwards was installed by this setup and not by an
    // earlier test.
    installedTypeObjectFunctions.epsDrawer = nullptr;
    SEps::Setup_PSI_Engine(MFileSpec(SpecOf(mHome.Root())));
    EXPECT_EQ(TypeEPSGraphicDrawer(), &DrawEPSGraphic);
}

TEST_F(EPSFiles, AnImportWithoutMemoryThrowsTheMemoryError) {
    const MFileSpec file = Fixture("boxed.eps");
    // The limit is set after the fixture is ready and counts from what is in use now. The 16 bytes
    // left are too few for the 100-byte memento.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + 16);
    try {
        SEps eps(file, 0, 200, nullptr);
        ADD_FAILURE() << "no memento without memory";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), memFullErr);
    }
}

} // namespace
