// The About command over a stand-in dialog bundle, the version text it shows, and the Visit
// URL command with the address session it opens web and mail addresses through.

#include "GUI/FileCommands/SAboutCommand/AboutCommandErrors.h"
#include "GUI/FileCommands/SAboutCommand/ApplicationVersion.h"
#include "GUI/FileCommands/SAboutCommand/SAboutCommandAttachment.h"
#include "GUI/FileCommands/SAboutCommand/SVisitURLCommandAttachment.h"
#include "GUI/FileCommands/SNewCommand/FakeDialogsAccess.h"

#include "GUI/Panes/InternetConfig/CInternetConfig.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/MacResources.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using FakeDialogs::StInstalled;
using FakeDialogs::TheScript;

class App : public LCommander {
public:
    App() : LCommander(nullptr) {}
};

// Fixture for tests that judge a command by the error log it leaves. Tests look for the numbers of
// particular entries and count all entries, so an unexpected extra failure shows up too.
class AboutTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NE(FakeDialogs::Bundle(), nullptr) << BM_FAKE_DIALOGS;
    }
    std::string Log() const {
        return ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    }
    // The closing colon is part of the search, so a check for 71 is not satisfied by an entry for
    // 710.
    bool Logged(const std::string& source, int number) const {
        return Log().find(source + ", Line " + std::to_string(number) + ":") != std::string::npos;
    }
    bool Logged(int number) const { return Logged(AboutCommandErrors::kSource, number); }
    // Counts entries from any source by their ", Line " marker. An empty log gives 0.
    int LoggedLines() const {
        const std::string log = Log();
        int lines = 0;
        // The step past each match is what ends the loop; without it find would return the same
        // position again.
        for (std::size_t at = 0; (at = log.find(", Line ", at)) != std::string::npos; ++at)
            ++lines;
        return lines;
    }

    // An attachment constructed with this commander's address takes part in its command handling
    // with no further call. The tests do not delete those attachments.
    App mApp;
};

// Null stays null, so a case can ask for no text at all. Any other result belongs to the caller,
// who must release it.
CFStringRef Make(const char* text) {
    return text != nullptr ? CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8)
                           : nullptr;
}

// ---- the version text

struct VersionCase {
    const char* name;
    // Read digit by digit in hexadecimal: two digits of major, one of minor, one of fix.
    // 0x05210000 gives 5.2.1, and the lower 16 bits do not count. With 0 the text comes from the
    // description.
    UInt32 number;
    const char* description; // the bundle version value's description, or null
    const char* expected;
};

class VersionTexts : public AboutTest, public ::testing::WithParamInterface<VersionCase> {};

// The call succeeds without logging even when no piece of the description qualifies; the buffer
// then holds an empty string.
TEST_P(VersionTexts, ComeFromTheNumberOrTheLastQualifyingPiece) {
    const VersionCase& c = GetParam();
    CFStringRef description = Make(c.description);
    char buffer[256] = {};
    EXPECT_TRUE(GetApplicationVersion(buffer, sizeof buffer, c.number, description));
    // CFRelease must not be given null, which is what the number-only cases have here.
    if (description != nullptr) CFRelease(description);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(LoggedLines(), 0) << Log();
}

// "2.0.1" has five characters, one short of the minimum, while "2.0.10" just reaches it. In the
// case with two quoted pieces both have a valid form, and the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionTexts,
    ::testing::Values(VersionCase{"one digit major", 0x01008000, nullptr, "1.0.0"},
                      VersionCase{"lower half ignored", 0x0100FFFF, nullptr, "1.0.0"},
                      VersionCase{"two digit major", 0x10000000, nullptr, "10.0.0"},
                      VersionCase{"major 12 minor 3", 0x12300000, nullptr, "12.3.0"},
                      VersionCase{"major 05 minor 2 fix 1", 0x05210000, nullptr, "5.2.1"},
                      VersionCase{"text too short to qualify", 0, "{contents = \"2.0.1\"}", ""},
                      VersionCase{"text of six characters", 0, "{contents = \"2.0.10\"}", "2.0.10"},
                      VersionCase{"the last qualifying piece", 0, "\"1.0.0.1\" and \"3.1.4b\"",
                                  "3.1.4b"},
                      VersionCase{"no quotes, a version alone", 0, "10.2.1", "10.2.1"}),
    DescribedCaseName());

TEST_F(AboutTest, TheProgramsOwnVersionAndTheFailuresOfTheVersionText) {
    char buffer[256] = {};
    EXPECT_TRUE(GetApplicationVersion(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "1.0.0");
    EXPECT_FALSE(GetApplicationVersion(nullptr, 16));
    EXPECT_TRUE(Logged(228));
    // Number 0 with no description leaves nothing to build a version from, which is a failure,
    // unlike a description without a qualifying piece.
    EXPECT_FALSE(GetApplicationVersion(buffer, sizeof buffer, 0, nullptr));
    EXPECT_TRUE(Logged(291));
    // A version cut to the buffer is still NUL-terminated.
    char small[4];
    // Filling with 'x' proves that the call writes the terminator itself: "12.3.0" cut to four
    // bytes must leave "12." and a NUL.
    std::memset(small, 'x', sizeof small);
    EXPECT_TRUE(GetApplicationVersion(small, sizeof small, 0x12300000, nullptr));
    EXPECT_STREQ(small, "12.");
}

struct FormCase {
    const char* text;
    bool version;
};

class VersionForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(VersionForms, AreAtLeastSixCharactersOfThreeOrFourShortPieces) {
    CFStringRef text = Make(GetParam().text);
    EXPECT_EQ(IsVersionString(text), GetParam().version) << GetParam().text;
    CFRelease(text);
}

// "12.3" and "1.2.3.4.5" have too few and too many pieces. "123.1.1" and "1.0.100" have a piece of
// three characters, "1..0.10" an empty one. A letter passes at the end of the last piece, as in
// "1.0.1b", but not in the first, as in "1a.0.10".
INSTANTIATE_TEST_SUITE_P(Forms, VersionForms,
                         ::testing::Values(FormCase{"12.3", false}, FormCase{"1.2.3.4.5", false},
                                           FormCase{"123.1.1", false}, FormCase{"10.2.1", true},
                                           FormCase{"1.0.1b", true}, FormCase{"1.0.b", false},
                                           FormCase{"2.0.1", false}, FormCase{"2.0.10", true},
                                           FormCase{"1a.0.10", false}, FormCase{"1.0.10.7", true},
                                           FormCase{"1..0.10", false}, FormCase{"1.0.100", false},
                                           FormCase{"10.20.30.40.", false}),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in case
                             // names, so the dotted text cannot be used as it stands.
                             return CaseNames::FromDescription(std::string("v_") + info.param.text);
                         });

TEST_F(AboutTest, ANullVersionTextIsLogged) {
    EXPECT_FALSE(IsVersionString(nullptr));
    EXPECT_TRUE(Logged(104));
}

// ---- the about box

TEST_F(AboutTest, TheAboutBoxShowsTheProgramsVersion) {
    StInstalled bundle(true);
    new SAboutCommandAttachment(&mApp);
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {};
    mApp.ProcessCommandStatus(cmd_About, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    mApp.ProcessCommand(cmd_About, nullptr);
    EXPECT_EQ(TheScript().aboutInits, 1);
    // The box is handed the callback at initialisation, which is why later tests may call
    // AboutBoxCallBack directly.
    EXPECT_EQ(TheScript().aboutCallback, &AboutBoxCallBack);
    EXPECT_STREQ(TheScript().version, "1.0.0");
    EXPECT_EQ(TheScript().aboutRuns, 1);
    EXPECT_EQ(LoggedLines(), 0) << Log();
}

struct AboutFailureCase {
    const char* name;
    // Pointer to the script member that is to report failure, so that one test body can break a
    // different step in each row.
    int FakeDialogs::Script::*result; // null: none fails
    bool withBundle;
    // Stays 0 when an earlier step fails; it is 1 only where the run itself is what fails.
    int aboutRuns;
    int logged;
};

class AboutFailures : public AboutTest, public ::testing::WithParamInterface<AboutFailureCase> {};

TEST_P(AboutFailures, EndTheCommandWithTheirLine) {
    const AboutFailureCase& c = GetParam();
    StInstalled bundle(c.withBundle);
    if (c.result != nullptr) TheScript().*c.result = -1;
    new SAboutCommandAttachment(&mApp);
    mApp.ProcessCommand(cmd_About, nullptr);
    EXPECT_EQ(TheScript().aboutRuns, c.aboutRuns);
    EXPECT_TRUE(Logged(c.logged)) << Log();
    // Exactly one entry shows that the command stops at the first failure and does not log
    // follow-on errors.
    EXPECT_EQ(LoggedLines(), 1) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AboutFailures,
    ::testing::Values(
        AboutFailureCase{"no bundle", nullptr, false, 0, 340},
        AboutFailureCase{"version refused", &FakeDialogs::Script::aboutSetVersion, true, 0, 376},
        AboutFailureCase{"about box failed", &FakeDialogs::Script::aboutRun, true, 1, 385}),
    DescribedCaseName());

// A bundle without the about box's exports.
CFBundleRef ShapesBundle() {
    // Created on the first call and never released, so the pointer stays valid for every later
    // caller.
    static CFBundleRef bundle = [] {
        CFURLRef url = CFURLCreateFromFileSystemPath(nullptr, BM_SHAPES_BUNDLE, false);
        CFBundleRef loaded = CFBundleCreate(nullptr, url);
        CFRelease(url);
        return loaded;
    }();
    return bundle;
}

TEST_F(AboutTest, ABundleWithoutTheAboutBoxIsLoggedByCommandAndCallback) {
    ASSERT_NE(ShapesBundle(), nullptr);
    // The source is global, so the previous one is kept here and put back before the checks.
    SApplicationBundle::Source before = SApplicationBundle::InstallSource(&ShapesBundle);
    new SAboutCommandAttachment(&mApp);
    mApp.ProcessCommand(cmd_About, nullptr);
    // Called directly because the command gives up before a box could call it. Each of the two
    // must log its own entry, 355 for the command and 71 for the callback.
    AboutBoxCallBack();
    SApplicationBundle::InstallSource(before);
    EXPECT_TRUE(Logged(355)) << Log();
    EXPECT_TRUE(Logged(71)) << Log();
}

struct CallbackCase {
    const char* name;
    bool withBundle;
    int controllerError;
    const char* source;
    int logged; // -1: nothing
};

class AboutCallbacks : public AboutTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(AboutCallbacks, WriteTheControllersLastFailureOnce) {
    const CallbackCase& c = GetParam();
    StInstalled bundle(c.withBundle);
    TheScript().aboutControllerError = c.controllerError;
    AboutBoxCallBack();
    if (c.logged != -1) {
        EXPECT_TRUE(Logged(c.source, c.logged)) << Log();
    }
    EXPECT_EQ(LoggedLines(), c.logged != -1 ? 1 : 0) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, AboutCallbacks,
    ::testing::Values(CallbackCase{"no failure", true, -1, "", -1},
                      CallbackCase{"a failure at line 42", true, 42, "AboutBoxController", 42},
                      CallbackCase{"a failure at line 0", true, 0, "AboutBoxController", 0},
                      CallbackCase{"no bundle", false, 42, AboutCommandErrors::kSource, 61}),
    DescribedCaseName());

// Here the callback is reached through the box itself, not by a direct call, and the single entry
// shows that the command adds none of its own.
TEST_F(AboutTest, ClosingTheAboutBoxWithOKRunsTheCallback) {
    StInstalled bundle(true);
    TheScript().aboutEndsWithOK = true;
    TheScript().aboutControllerError = 17;
    new SAboutCommandAttachment(&mApp);
    mApp.ProcessCommand(cmd_About, nullptr);
    EXPECT_TRUE(Logged("AboutBoxController", 17)) << Log();
    EXPECT_EQ(LoggedLines(), 1) << Log();
}

// ---- Visit URL

class VisitURLTest : public AboutTest {
protected:
    void SetUp() override {
        AboutTest::SetUp();
        // The opener captures this fixture, so TearDown has to put the previous one back before
        // the fixture is destroyed.
        mBefore = CInternetConfig::SetURIOpener([this](const std::string& uri) {
            mOpened.push_back(uri);
            return OSStatus(noErr);
        });
    }
    void TearDown() override {
        CInternetConfig::SetURIOpener(mBefore);
        // Availability is global as well; left off by one test, it would disable the command in
        // the next.
        CInternetConfig::SetServiceAvailable(true);
        AboutTest::TearDown();
    }
    bool Enabled(CommandT command) {
        // Starting from false makes a command that nobody answers for read as disabled.
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name = {};
        mApp.ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }

    CInternetConfig::URIOpener mBefore;
    std::vector<std::string> mOpened;
};

constexpr CommandT kVisit = 1311;

TEST_F(VisitURLTest, OpensItsAddressThroughTheSession) {
    new SVisitURLCommandAttachment(kVisit, &mApp, ToolboxFileTest::PStr("https://example.org/"));
    EXPECT_TRUE(Enabled(kVisit));
    mApp.ProcessCommand(kVisit, nullptr);
    EXPECT_EQ(mOpened, std::vector<std::string>{"https://example.org/"});
    EXPECT_EQ(LoggedLines(), 0);
}

TEST_F(VisitURLTest, WithoutASessionTheCommandIsDisabledAndOpensNothing) {
    // Switched off before the attachment is constructed, so that it never has a session to use.
    CInternetConfig::SetServiceAvailable(false);
    new SVisitURLCommandAttachment(kVisit, &mApp, ToolboxFileTest::PStr("https://example.org/"));
    EXPECT_FALSE(Enabled(kVisit));
    // Sent although the command is disabled, to show that the command itself holds back and does
    // not rely on the menu state.
    mApp.ProcessCommand(kVisit, nullptr);
    EXPECT_TRUE(mOpened.empty());
}

TEST_F(VisitURLTest, AnAddressOtherThanWebOrMailIsNotHandedOn) {
    new SVisitURLCommandAttachment(kVisit, &mApp, ToolboxFileTest::PStr("file:///etc/passwd"));
    mApp.ProcessCommand(kVisit, nullptr);
    EXPECT_TRUE(mOpened.empty());
}

// The address the application's menu bar gives the command, from its own resources.
TEST_F(VisitURLTest, TheApplicationsAddressIsAWebAddress) {
    OSErr err = noErr;
    const SInt16 resources =
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    ASSERT_NE(resources, -1) << err;
    Str255 address = {};
    // Must come before the file is closed. The string is copied into the local buffer, so it can
    // be used afterwards.
    GetIndString(address, 1311, 3);
    CloseResFile(resources);
    const std::string text(reinterpret_cast<const char*>(address + 1), address[0]);
    EXPECT_TRUE(CInternetConfig::IsOpenableURL(text)) << text;
    new SVisitURLCommandAttachment(kVisit, &mApp, address);
    mApp.ProcessCommand(kVisit, nullptr);
    EXPECT_EQ(mOpened, std::vector<std::string>{text});
}

} // namespace
