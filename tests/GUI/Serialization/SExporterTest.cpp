// An export's file: written under a name of its own beside the target and put in its place only
// when whole; a failure on the way leaves the target and its sidecar as they were.

#include "GUI/Serialization/SExporter.h"

#include "Platform/Files/FileFaults.h"
#include "Platform/Files/Files.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes its bytes into the file; fails with the error when given one.
class BytesExporter : public SExporter {
public:
    explicit BytesExporter(std::string bytes, OSErr failure = noErr)
        : mBytes(std::move(bytes)), mFailure(failure) {}
    // The write's result is held back until the file has been closed, so a failed write does not
    // leave the reference number open.
    void Write(const MFileSpec& file) const override {
        SInt16 refNum = 0;
        LException::ThrowIfOSErr(FSpOpenDF(&file, fsRdWrPerm, &refNum));
        SInt32 count = SInt32(mBytes.size());
        const OSErr written = FSWrite(refNum, &count, mBytes.data());
        const OSErr closed = FSClose(refNum);
        LException::ThrowIfOSErr(written);
        LException::ThrowIfOSErr(closed);
        // The given error is thrown last, when the bytes are in the file and it is closed, so Save
        // meets a complete file from a Write that still failed.
        if (mFailure != noErr) LException::Throw(mFailure);
    }

private:
    std::string mBytes;
    OSErr mFailure;
};

class ExporterSave : public ToolboxFileTest::FileTest {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Work()))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before tests compare
        // them with fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    FInfo InfoOf(const std::string& name) const {
        FInfo info = {};
        In(Work(), name).GetFinderInfo(info);
        return info;
    }
};

TEST_F(ExporterSave, MakesANewFileOfTheCreatorAndType) {
    BytesExporter("new").Save(In(Work(), "picture.jpg"), FourCC("ogle"), FourCC("JPEG"));
    // The sidecar sorts first because '.' comes before 'p'. Comparing the full list also shows
    // that no working file stays behind.
    EXPECT_EQ(Names(), (std::vector<std::string>{"._picture.jpg", "picture.jpg"}));
    EXPECT_EQ(TestFiles::ReadFile(Work() / "picture.jpg"), "new");
    EXPECT_EQ(InfoOf("picture.jpg").fdType, FourCC("JPEG"));
    EXPECT_EQ(InfoOf("picture.jpg").fdCreator, FourCC("ogle"));
}

TEST_F(ExporterSave, ReplacesAnExistingFileWhole) {
    // The first picture is longer than the second, so bytes left over from it would show after
    // "new". Its creator and type differ too, so a sidecar that was not renewed would be noticed.
    BytesExporter("a longer old picture")
        .Save(In(Work(), "picture"), FourCC("xxxx"), FourCC("TEXT"));
    BytesExporter("new").Save(In(Work(), "picture"), FourCC("ogle"), FourCC("PICT"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"._picture", "picture"}));
    EXPECT_EQ(TestFiles::ReadFile(Work() / "picture"), "new");
    EXPECT_EQ(InfoOf("picture").fdType, FourCC("PICT"));
    EXPECT_EQ(InfoOf("picture").fdCreator, FourCC("ogle"));
}

struct FaultCase {
    const char* name;
    // With a step, the fault is armed for that file operation and the exporter gets noErr. Without
    // one, the error goes to BytesExporter, which throws it itself.
    std::optional<FileFaults::Step> step; // else the exporter's own write fails
    OSErr error;
};

class FailedExport : public ExporterSave, public testing::WithParamInterface<FaultCase> {};

TEST_P(FailedExport, LeavesTheOldFileAndItsSidecarAndNoOther) {
    const FaultCase& c = GetParam();
    BytesExporter("old picture").Save(In(Work(), "picture"), FourCC("ogle"), FourCC("PICT"));
    // The state is taken after a first good save, so it covers the names, the picture's bytes and
    // the sidecar's bytes.
    const std::vector<std::string> before = Names();
    const std::string bytes = TestFiles::ReadFile(Work() / "picture");
    const std::string sidecar = TestFiles::ReadFile(Work() / "._picture");
    {
        // The armed fault lives only in this block and is destroyed before the checks below read
        // the files.
        std::optional<FileFaults::Armed> armed;
        if (c.step) armed.emplace(FileFaults::Fault{*c.step, Work().string(), c.error, 2});
        // The 64 bytes of 'n' and the type JPEG differ from the old picture and its PICT, so
        // either one reaching the target would fail a comparison.
        const BytesExporter exporter(std::string(64, 'n'), c.step ? noErr : c.error);
        EXPECT_THROWS_CODE(const_cast<BytesExporter&>(exporter).Save(
                               In(Work(), "picture"), FourCC("ogle"), FourCC("JPEG")),
                           c.error);
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(TestFiles::ReadFile(Work() / "picture"), bytes);
    EXPECT_EQ(TestFiles::ReadFile(Work() / "._picture"), sidecar);
}

// The cases fail at different points: in the exporter's own Write, in a file write, in creating a
// file and in the exchange.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedExport,
    testing::Values(FaultCase{"write_fails", std::nullopt, ioErr},
                    FaultCase{"disk_full", FileFaults::Step::Write, dskFulErr},
                    FaultCase{"create_fails", FileFaults::Step::Create, dskFulErr},
                    FaultCase{"exchange_fails", FileFaults::Step::Exchange, ioErr}),
    DescribedCaseName());

} // namespace
