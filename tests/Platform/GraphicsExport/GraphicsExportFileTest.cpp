// The graphics exporters' file output and pixel-map input: a 32-bit pixel map written into a
// file's data fork, a new file taking the type and creator set, an existing one keeping its own;
// the settings they refuse.

#include "Platform/GraphicsExport/GraphicsExport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FilesTestSupport.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace FilesTest;

class GraphicsExportFile : public TempFolderTest {
protected:
    // Exports a white 8 by 4 world as the format into the file.
    OSErr ExportTo(OSType format, const FSSpec& file) {
        // A Rect runs top, left, bottom, right, so this one is 4 high and 8 wide.
        const Rect bounds = {0, 0, 4, 8};
        GWorldPtr world = nullptr;
        EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
        GraphicsExportComponent ci = nullptr;
        EXPECT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, format, &ci), noErr);
        EXPECT_EQ(GraphicsExportSetInputPixMap(ci, GetGWorldPixMap(world)), noErr);
        EXPECT_EQ(GraphicsExportSetOutputFile(ci, &file), noErr);
        EXPECT_EQ(GraphicsExportSetOutputFileTypeAndCreator(ci, format, FourCC("test")), noErr);
        unsigned long written = 0;
        const OSErr err = OSErr(GraphicsExportDoExport(ci, &written));
        // The count reported must equal the length of the whole data fork, which also fails if a
        // tail of older contents is left behind.
        if (err == noErr) {
            EXPECT_EQ(written, TestFiles::ReadFile(PathOf(file)).size());
        }
        CloseComponent(ci);
        // The world is kept until after the export, because its pixel map is the exporter's input.
        DisposeGWorld(world);
        return err;
    }
};

TEST_F(GraphicsExportFile, ANewFileTakesTheTypeAndCreatorAnOldOneKeepsItsOwn) {
    const FSSpec made = SpecIn(Work(), "made.png");
    ASSERT_EQ(ExportTo(kQTFileTypePNG, made), noErr);
    FInfo info = {};
    ASSERT_EQ(FSpGetFInfo(&made, &info), noErr);
    EXPECT_EQ(info.fdType, kQTFileTypePNG);
    EXPECT_EQ(info.fdCreator, FourCC("test"));
    // The PNG signature starts with the byte 0x89, so the letters begin at index 1.
    EXPECT_EQ(TestFiles::ReadFile(PathOf(made)).substr(1, 3), "PNG");

    FSSpec old = SpecIn(Work(), "old");
    // The creator 'ogle' differs from the 'test' that ExportTo asks for, so the check below can
    // tell whether the file kept its own.
    ASSERT_EQ(FSpCreate(&old, FourCC("ogle"), FourCC("JPEG"), -1), noErr);
    // Far longer than a JPEG of 8 by 4 pixels, so a file that was overwritten but not shortened
    // would still have 100000 bytes.
    TestFiles::WriteFile(Work() / "old", std::string(100000, 'x'));
    ASSERT_EQ(ExportTo(kQTFileTypeJPEG, old), noErr);
    ASSERT_EQ(FSpGetFInfo(&old, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("JPEG"));
    EXPECT_EQ(info.fdCreator, FourCC("ogle"));
    const std::string bytes = TestFiles::ReadFile(Work() / "old");
    EXPECT_LT(bytes.size(), 100000u) << "the old contents are replaced";
    // The JPEG start-of-image marker, FF D8, and the first byte of the marker after it.
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(GraphicsExportFile, RefusesWhatItCannotWrite) {
    GraphicsExportComponent ci = nullptr;
    ASSERT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypeJPEG, &ci), noErr);
    const Rect bounds = {0, 0, 4, 8};
    GWorldPtr eight = nullptr;
    // The same bounds as a world that is accepted, but 8 bits deep: the depth alone is the reason
    // for the refusal.
    ASSERT_EQ(NewGWorld(&eight, 8, &bounds, nullptr, nullptr, 0), noErr);
    EXPECT_EQ(GraphicsExportSetInputPixMap(ci, GetGWorldPixMap(eight)), paramErr);
    EXPECT_EQ(GraphicsExportSetInputPixMap(ci, nullptr), paramErr);
    EXPECT_EQ(GraphicsExportSetResolutionUnit(ci, 3), paramErr);
    EXPECT_EQ(GraphicsExportSetResolution(ci, -1, -1), paramErr);
    EXPECT_EQ(GraphicsExportSetOutputFile(ci, nullptr), paramErr);
    // Starts at 1, so that the zero expected below shows the export itself cleared the count.
    unsigned long written = 1;
    EXPECT_EQ(GraphicsExportDoExport(ci, &written), paramErr) << "no input, no output";
    EXPECT_EQ(written, 0u);
    // A file in a folder that does not exist.
    FSSpec nowhere = SpecIn(Work(), "picture");
    // Setting such a file as the output is accepted; the failure comes only when the export tries
    // to write it. The exporter now has a valid input, so the missing folder is what is left to
    // fail.
    nowhere.parID = 0x7FFFFFF0;
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    EXPECT_EQ(GraphicsExportSetInputPixMap(ci, GetGWorldPixMap(world)), noErr);
    EXPECT_EQ(GraphicsExportSetOutputFile(ci, &nowhere), noErr);
    // Any error will do here, since the test does not fix which one a missing folder gives.
    EXPECT_NE(GraphicsExportDoExport(ci, &written), noErr);
    EXPECT_EQ(written, 0u);
    CloseComponent(ci);
    DisposeGWorld(eight);
    DisposeGWorld(world);
}

} // namespace
