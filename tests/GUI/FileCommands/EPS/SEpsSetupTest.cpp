/*
 * Checks what SEps::Setup_PSI_Engine leaves in the PostScript interpreter's configuration, which
 * the tests read back through PSI_GetConfig. The configuration is shared by the whole process, and
 * PSI_ResetGlobals stands in for the end of a run, after which the settings must still hold. One
 * group of cases uses folders that exist, and a last test uses a folder that has gone.
 */
#include "GUI/FileCommands/EPS/SEps.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Platform/Files/Files.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The file specification of an existing folder.
MFileSpec SpecOf(const fs::path& folder) {
    FSRef ref;
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
    FSSpec spec{};
    EXPECT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);
    return MFileSpec(spec);
}

// A null folder becomes a readable word, because a std::string must not be built from a null
// pointer.
std::string FolderOfConfig() {
    const char* folder = PSI_GetConfig().resourceFolder;
    return folder != nullptr ? folder : "(none)";
}

struct FolderCase {
    const char* name;
    const char* folder; // inside the data folder
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class SEpsSetup : public ::testing::TestWithParam<FolderCase> {
protected:
    TemporaryHome mHome{"eps-setup"};
};

// The interpreter gets the folder's path with a "/" after it, every byte of the name intact,
// and keeps it when its configuration is set up again after a run.
TEST_P(SEpsSetup, HandsTheInterpreterItsResourceFolder) {
    const fs::path folder = mHome.Root() / "Data" / GetParam().folder;
    fs::create_directories(folder);
    SEps::Setup_PSI_Engine(SpecOf(folder));
    const std::string expected = folder.string() + "/";
    EXPECT_EQ(FolderOfConfig(), expected);
    EXPECT_EQ(PSI_GetConfig().device, &ql_driver);
    EXPECT_EQ(PSI_GetConfig().scale, 1.0f);
    EXPECT_EQ(PSI_GetConfig().monitorRequest, 0);
    PSI_ResetGlobals();
    EXPECT_EQ(FolderOfConfig(), expected);
    EXPECT_EQ(PSI_GetConfig().device, &ql_driver);
}

// Parentheses and backslashes have a meaning inside PostScript strings, and accented letters take
// more than one byte, so these names would show any escaping or conversion left in the path.
INSTANTIATE_TEST_SUITE_P(Folders, SEpsSetup,
                         ::testing::Values(FolderCase{"plain", "PostScript"},
                                           FolderCase{"parentheses and backslash", "PS (old)\\x"},
                                           FolderCase{"blanks and accents", "Pöst Script"}),
                         DescribedCaseName());

TEST(SEpsSetupTest, MissingFolderIsLoggedAndLeavesNoFolder) {
    TemporaryHome home("eps-missing");
    CReportError::InitErrorReporting();
    const fs::path folder = home.Root() / "Gone";
    fs::create_directories(folder);
    // The specification is taken while the folder exists, since it cannot be made from a missing
    // path. The first setup fills in a folder, so the null after the second shows that the old
    // path was cleared and not just never set.
    const MFileSpec spec = SpecOf(folder);
    SEps::Setup_PSI_Engine(spec);
    fs::remove(folder);
    SEps::Setup_PSI_Engine(spec);
    EXPECT_EQ(PSI_GetConfig().resourceFolder, nullptr);
    EXPECT_EQ(PSI_GetConfig().device, &ql_driver);
    PSI_ResetGlobals();
    EXPECT_EQ(PSI_GetConfig().resourceFolder, nullptr);
    EXPECT_NE(home.ErrorLogText().find("GUI/FileCommands/EPS/SEps.cpp"), std::string::npos)
        << home.ErrorLogText();
    CReportError::TerminateErrorReporting();
}

} // namespace
