// The Tutorial and Tips commands open the help book named by the main bundle at their anchors,
// and log (twice: the lookup, then the command) when the book name or the page is missing. The
// picture attachment draws its picture at its own size, offset by its frame's origin.

#include "GUI/Attachments/TutorialTips/SPictAttachment.h"
#include "GUI/Attachments/TutorialTips/STutorialTipsCommand.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The help tests replace process-wide state, namely the bundle's book name, the registered help
// folder and the URI opener, with values of their own, so that opening a page just records its
// URI. A command sent to a host reaches the attachment, which either hands one URI to that opener
// or writes to the error log. Each test must put the shared state back, because a case without a
// book name relies on none being left behind. The picture test stands apart: it records a picture
// in one drawing world and compares the pixels drawn from it in another.
constexpr CommandT kCommand = 2001;

// With no super commander, a command the attachment does not handle has nowhere further to go.
class Host : public LCommander {
public:
    Host() : LCommander(nullptr) {}
};

enum class Which { tutorial, tips };

// In the cases below the last two fields go together: a URI comes with 0 log lines, a null with 2.
struct AnchorCase {
    const char* name;
    Which which;
    const char* book;   // the bundle's book name; null: none
    bool page;          // whether the book's index page exists
    const char* opened; // the URI's tail after the help folder; null: nothing opened
    size_t logLines;    // lines of the error log naming this source
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside the
// struct; otherwise a failing case would not be printed by its name.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpAnchorTest : public ::testing::TestWithParam<AnchorCase> {
protected:
    void SetUp() override {
        CReportError::InitErrorReporting();
        mFolder = mHome.Root() / "Help";
        AHRegisterHelpFolder(mFolder.string());
        // The opener captures the fixture, so it must be replaced before the fixture is destroyed.
        // Answering noErr makes the command see a successful opening.
        mBefore = AHSetURIOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return OSStatus(noErr);
        });
    }
    void TearDown() override {
        CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                             nullptr);
        AHSetURIOpener(mBefore);
        AHRegisterHelpFolder("");
        CReportError::TerminateErrorReporting();
    }
    // Counts occurrences of the source's name, resuming one character after each hit, so it equals
    // the number of lines as long as a line names the source once.
    size_t LogLines() const {
        size_t lines = 0;
        const std::string log = mHome.ErrorLogText();
        for (size_t at = log.find("STutorialTipsCommand"); at != std::string::npos;
             at = log.find("STutorialTipsCommand", at + 1))
            ++lines;
        return lines;
    }

    TemporaryHome mHome{"bm-tutorialtips"};
    std::filesystem::path mFolder;
    AHURIOpener mBefore;
    std::vector<std::string> opened;
};

TEST_P(HelpAnchorTest, OpensTheAnchorOrLogsWhy) {
    const AnchorCase& c = GetParam();
    // The page is also written for the cases without a book name, so there the missing name alone
    // causes the failure.
    if (c.page) {
        std::filesystem::create_directories(mFolder / "Brindlemark Help");
        std::ofstream(mFolder / "Brindlemark Help" / "index.html") << "<html></html>";
    }
    if (c.book != nullptr) {
        CFStringRef book = CFStringCreateFromUTF8(c.book);
        CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                             book);
        // The create call gave this test a reference of its own, which it gives up once the value
        // is set.
        CFRelease(book);
    }
    Host host;
    // The pointers are dropped on purpose: the constructor attaches the object to the host, which
    // is how the calls below reach it.
    if (c.which == Which::tutorial)
        new STutorialCommandAttachment(kCommand, &host);
    else
        new STipsCommandAttachment(kCommand, &host);

    // Always enabled, whatever the book.
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {};
    host.ProcessCommandStatus(kCommand, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);

    // The command counts as handled even when no page opens; the failure shows in the log alone.
    EXPECT_TRUE(host.ProcessCommand(kCommand, nullptr));
    if (c.opened == nullptr) {
        EXPECT_TRUE(opened.empty());
    } else {
        // Comparing the whole vector also proves that exactly one URI was opened. The space in the
        // book's name is expected as %20.
        EXPECT_EQ(opened, std::vector<std::string>{"file://" + mFolder.string() + c.opened});
    }
    EXPECT_EQ(LogLines(), c.logLines);
}

// The last case's name, "../Help", resolves to the help folder itself, which does exist because
// the page is created inside it; the name must be refused all the same.
INSTANTIATE_TEST_SUITE_P(Commands, HelpAnchorTest,
                         ::testing::Values(AnchorCase{"tutorial", Which::tutorial,
                                                      "Brindlemark Help", true,
                                                      "/Brindlemark%20Help/index.html#tutorial", 0},
                                           AnchorCase{"tips", Which::tips, "Brindlemark Help", true,
                                                      "/Brindlemark%20Help/index.html#tips", 0},
                                           AnchorCase{"tutorial without a book name",
                                                      Which::tutorial, nullptr, true, nullptr, 2},
                                           AnchorCase{"tips without a book name", Which::tips,
                                                      nullptr, true, nullptr, 2},
                                           AnchorCase{"tutorial without its page", Which::tutorial,
                                                      "Brindlemark Help", false, nullptr, 2},
                                           AnchorCase{"a book name that leaves the help folder",
                                                      Which::tips, "../Help", true, nullptr, 2}),
                         DescribedCaseName());

TEST(GoToHelpAnchorTest, AnswersZeroOrTheFailureStatus) {
    TemporaryHome home("bm-gotoanchor");
    const std::filesystem::path folder = home.Root() / "Help";
    std::filesystem::create_directories(folder / "My Help");
    std::ofstream(folder / "My Help" / "index.html") << "<html></html>";
    AHRegisterHelpFolder(folder.string());
    std::vector<std::string> seen;
    AHURIOpener before = AHSetURIOpener([&](const std::string& uri) {
        seen.push_back(uri);
        // The URI is stored before the count is tested, so the first opening sees a size of 1 and
        // succeeds, and the second sees 2 and is refused.
        return OSStatus(seen.size() == 1 ? noErr : -1);
    });
    EXPECT_EQ(GoToHelpAnchor(CFSTR("tips")), kHelpAnchorFailed); // no book name yet
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         CFSTR("My Help"));
    EXPECT_EQ(GoToHelpAnchor(CFSTR("tips")), noErr);
    // The viewer refusing is a failure too.
    EXPECT_EQ(GoToHelpAnchor(CFSTR("tips")), kHelpAnchorFailed);
    // Three calls but two URIs: the one made without a book name failed before reaching the
    // opener.
    EXPECT_EQ(seen.size(), 2u);
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         nullptr);
    // The opener refers to local variables, so it must be gone before they are. The checks above
    // are non-fatal, so this cleanup is reached even when one fails.
    AHSetURIOpener(before);
    AHRegisterHelpFolder("");
}

// A picture framed at (left 10, top 5) drawn by a pane at (30, 20): the painted frame lands at
// (40, 25), at its own size although the pane is larger.
TEST(SPictAttachmentTest, DrawsThePictureOffsetByItsFrameAtItsOwnSize) {
    // The picture is 16 wide and 10 high, and its origin is deliberately not (0, 0), so that the
    // offset shows in the result.
    const Rect pictureFrame = {5, 10, 15, 26}; // top, left, bottom, right
    PicHandle picture = nullptr;
    {
        // Between opening and closing, drawing is recorded into the picture. The recording world
        // ends with this block, while the picture handle lives on.
        TestWorld recorder({0, 0, 40, 40});
        picture = OpenPicture(&pictureFrame);
        ASSERT_NE(picture, nullptr);
        PaintRect(&pictureFrame);
        ClosePicture();
    }
    TestWorld world({0, 0, 100, 100});
    SPaneInfo info{};
    info.width = 60;
    info.height = 50;
    info.visible = true;
    info.enabled = true;
    info.left = 30;
    info.top = 20;
    info.superView = 0;
    auto pane = std::make_unique<LPane>(info);
    new SPictAttachment(pane.get(), picture);
    Rect frame;
    // The expected pixels below are worked out from this origin, so a wrong frame stops the test
    // here.
    pane->CalcLocalFrameRect(frame);
    ASSERT_EQ(frame.left, 30);
    ASSERT_EQ(frame.top, 20);
    pane->ExecuteAttachments(msg_DrawOrPrint, &frame);

    const Rect around = {20, 30, 40, 60};
    std::string expected;
    // Vertically 20 + 5 = 25, and 10 rows end before 35; horizontally 30 + 10 = 40, and 16 columns
    // end before 56. Stretching to the 60 by 50 pane would ink cells outside these bounds.
    for (SInt16 v = around.top; v < around.bottom; ++v) {
        for (SInt16 h = around.left; h < around.right; ++h)
            expected += (v >= 25 && v < 35 && h >= 40 && h < 56) ? '#' : '.';
        expected += '\n';
    }
    EXPECT_EQ(world.Picture(around), expected);
    // The pane goes first because its attachment was given the picture handle, which the test
    // itself then disposes of.
    pane.reset();
    KillPicture(picture);
}

} // namespace
