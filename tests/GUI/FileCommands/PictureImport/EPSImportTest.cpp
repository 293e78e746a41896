/*
 * Checks what a load of category 200 answers: a 100-byte memento handle for PostScript or DOS EPS
 * bytes, 7 and no handle for other bytes, and 13 when the heap has no room. The fixture writes the
 * bytes into a temporary home and turns the path into a file specification for the loader. A
 * handle that comes back belongs to the test, which disposes of it.
 */
#include "GUI/FileCommands/EPS/EPSMemento.h"
#include "GUI/FileCommands/PictureImport/VextypeImport.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class EPSImport : public ::testing::Test {
protected:
    void SetUp() override { QL_PSI_Init_Screen(nullptr); }
    // The heap limit is static state, so a limit left by one test would starve the next.
    void TearDown() override { MacMemory::SetHeapLimit(-1); }

    MFileSpec Make(const std::string& name, const std::string& bytes) {
        const fs::path path = mHome.Root() / name;
        TestFiles::WriteFile(path, bytes);
        FSRef ref;
        FSSpec spec{};
        // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns
        // a value.
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr),
                  noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        return MFileSpec(spec);
    }

    TemporaryHome mHome{"eps-import"};
};

const std::string kEPS = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 1 2 30 40\n"
                         "1 2 29 38 rectfill\n";

TEST_F(EPSImport, Category200GivesTheMementoOfAnEPSFile) {
    struct {
        const char* name;
        std::string bytes;
        SInt16 result;
    } cases[] = {
        {"PostScript", kEPS, 0},
        {"a DOS EPS header", std::string("\xC5\xD0\xD3\xC6", 4) + std::string(26, '\0'), 0},
        {"not PostScript", "not a picture\n", 7},
        {"empty", "", 7},
    };
    for (const auto& c : cases) {
        const MFileSpec file = Make("p.eps", c.bytes);
        char** handle = nullptr;
        EXPECT_EQ(VextypeImportLoad(&handle, file, 0x0A0B0C0D, 200), c.result) << c.name;
        if (c.result != 0) {
            EXPECT_EQ(handle, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(handle, nullptr) << c.name;
        ASSERT_EQ(GetHandleSize(handle), 100) << c.name;
        const auto& m = *reinterpret_cast<const EPSMementoHeaderT*>(*handle);
        EXPECT_EQ(MFileSpec::FSpCompare(EPSMemento::File(m), file), 0) << c.name;
        EXPECT_EQ(EPSMemento::Value(m), 0x0A0B0C0Du) << c.name;
        EXPECT_EQ(EPSMemento::Measured(m), 1u) << c.name;
        DisposeHandle(handle);
    }
    // The declared bounds of the PostScript file.
    char** handle = nullptr;
    ASSERT_EQ(VextypeImportLoad(&handle, Make("q.eps", kEPS), 0, 200), 0);
    // The box 1 2 30 40 keeps its order as left, top, right, bottom: top holds the smaller y and
    // nothing is flipped.
    const Rect declared =
        EPSMemento::PSBounds(*reinterpret_cast<const EPSMementoHeaderT*>(*handle));
    EXPECT_EQ(declared.left, 1);
    EXPECT_EQ(declared.top, 2);
    EXPECT_EQ(declared.right, 30);
    EXPECT_EQ(declared.bottom, 40);
    DisposeHandle(handle);
}

TEST_F(EPSImport, AnEPSWhoseMementoCannotBeMadeIsOutOfMemory) {
    const MFileSpec file = Make("p.eps", kEPS);
    // Set after the file is made, so that the 16 bytes left over are too few for the 100-byte
    // memento.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + 16);
    char** handle = nullptr;
    EXPECT_EQ(VextypeImportLoad(&handle, file, 0, 200), 13);
    EXPECT_EQ(handle, nullptr);
}

} // namespace
