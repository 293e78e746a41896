/*
 * Binds one bundle that lies in the running executable's folder and one that does not, and checks
 * every place where the outcome is told: the returned reference, the failure number, standard
 * error and the error log. The fixture keeps error reporting on for the length of a test, and its
 * temporary home gives the log text that the tests read back.
 */
#include "GUI/Application/DialogBundle/BindDialogBundle.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class BindDialogBundleTest : public ::testing::Test {
protected:
    void SetUp() override { CReportError::InitErrorReporting(); }
    void TearDown() override { CReportError::TerminateErrorReporting(); }

    TemporaryHome mHome{"bind-bundle"};
};

// The built bundle lies beside the test program, as it lies beside the program.
TEST_F(BindDialogBundleTest, BindsTheBundleBesideTheProgram) {
    // Nonzero, so the 0 expected below must have been written by the call.
    int failure = -1;
    testing::internal::CaptureStderr();
    CFBundleRef bundle = BindDialogBundle(kDialogBundleName, failure);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(failure, 0);
    const auto* helpId =
        static_cast<const int*>(CFBundleGetDataPointerForName(bundle, CFSTR("nHelpIDMailMerge")));
    ASSERT_NE(helpId, nullptr);
    EXPECT_EQ(*helpId, 2900);
    // A function the bundle does not export fails the call, which its caller reports.
    EXPECT_EQ(SBundleHelpers::RunMethod_0(bundle, CFSTR("Missing_startModal")), -1);
    // A failed call must leave the caller's variable as it was, hence a 7 to find again.
    int error = 7;
    EXPECT_EQ(SBundleHelpers::RunMethod_1(bundle, CFSTR("Missing_getControllerError"), error), -1);
    EXPECT_EQ(error, 7);
    // Log entries carry "Line" and a number, as the next test shows, so its absence means that
    // nothing was logged.
    EXPECT_EQ(mHome.ErrorLogText().find("Line"), std::string::npos);
    CFRelease(bundle);
}

TEST_F(BindDialogBundleTest, MissingBundleIsFailure829InTheLogAndOnStandardError) {
    int failure = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(BindDialogBundle("Missing.bundle", failure), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failure, 829);
    EXPECT_NE(said.find("error 829"), std::string::npos) << said;
    EXPECT_NE(said.find("\"Missing.bundle\""), std::string::npos) << said;
    // The link names the running executable, so its parent is the folder the message must mention.
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_NE(said.find(folder), std::string::npos) << said;
    EXPECT_NE(
        mHome.ErrorLogText().find("GUI/Application/DialogBundle/BindDialogBundle.cpp, Line 829"),
        std::string::npos)
        << mHome.ErrorLogText();
}

} // namespace
