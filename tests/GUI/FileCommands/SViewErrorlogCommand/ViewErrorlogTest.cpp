/*
 * Checks the error log viewer from the menu handler down to the window: which messages the handler
 * lets through, how the text view answers Carbon events, how log bytes are read, and what the
 * command opens. The fixtures rest on ViewerTest, which gives each test a temporary home and
 * closes the windows left at the end. Logging starts off, so a test that expects the menu or an
 * entry in the log must first call InitErrorReporting, directly or through LogHolds. The text view
 * is built without a window and is mostly driven by events made by hand, so its replies are read
 * back from the event's parameters.
 */
#include "GUI/FileCommands/SViewErrorlogCommand/ErrorLogMenu.h"
#include "GUI/FileCommands/SViewErrorlogCommand/SReportErrorMenuHandler.h"
#include "GUI/FileCommands/SViewErrorlogCommand/SViewErrorlogCommandAttachment.h"
#include "GUI/FileCommands/SViewErrorlogCommand/ViewErrorlogTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace ViewErrorlogTestSupport;

// ---- the menu handler

struct MessageCase {
    const char* name;
    MessageT message;
    // What Execute must return: true passes the message on to the host, false ends it at the
    // handler.
    bool hostGoesOn;
};

class MenuHandlerMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MenuHandlerMessages, KeepsOnlyMadeUpCommandsOfMenu5202FromTheHost) {
    SReportErrorMenuHandler handler(1152, 0, 0, 64);
    EXPECT_EQ(bool(handler.Execute(GetParam().message, nullptr)), GetParam().hostGoesOn);
}

// A made-up command is the negative of menu * 65536 + item, so item 1 of menu 5202 is -340918273,
// and 65535 is the last item that fits the low 16 bits. INT32_MIN has no positive counterpart in
// 32 bits, so taking it apart by plain negation would overflow; it must simply pass through.
INSTANTIATE_TEST_SUITE_P(
    Messages, MenuHandlerMessages,
    ::testing::Values(MessageCase{"made-up command of menu 5202", -(5202 * 65536 + 1), false},
                      MessageCase{"its last possible item", -(5202 * 65536 + 65535), false},
                      MessageCase{"made-up command of the log's own menu", -(1152 * 65536 + 1),
                                  true},
                      MessageCase{"the view-log command itself", cmd_ViewErrorLog, true},
                      MessageCase{"command status", msg_CommandStatus, true},
                      MessageCase{"any-message", msg_AnyMessage, true},
                      MessageCase{"the most negative message", INT32_MIN, true}),
    DescribedCaseName());

// ---- the text view's events

class TextView : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        CFStringRef text = CFStringCreateWithCString(nullptr, "log", kCFStringEncodingMacRoman);
        // The window argument is null, so the new scroll view belongs to no window; TearDown has
        // to deal with that.
        ASSERT_EQ(SViewErrorlogCommandAttachment::HICreateScrollTextBox(nullptr, text, &mScroll),
                  noErr);
        // The string was created here, so this reference is the test's to release once the box is
        // made.
        CFRelease(text);
        // The text view is the scroll view's first subview, and the events below are sent to it,
        // not to the scroll view.
        mView = HIViewGetFirstSubview(mScroll);
        ASSERT_NE(mView, nullptr);
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed, so there may be no scroll view to put away.
        if (mScroll != nullptr) {
            // A scroll view outside a window goes with a window made for it.
            WindowRef window = nullptr;
            const Rect r{0, 0, 10, 10};
            CreateNewWindow(kDocumentWindowClass, 0, &r, &window);
            HIViewRef content = nullptr;
            HIViewFindByID(HIViewGetRoot(window), kHIViewWindowContentID, &content);
            HIViewAddSubview(content, mScroll);
        }
        // Comes last because the base class disposes of every window still listed, which includes
        // the one just made and the scroll view in it.
        ViewerTest::TearDown();
    }

    struct Info {
        CGSize image, line, view;
        HIPoint origin;
    };
    // Sends the question a scroll view puts to its content and collects the answers the view
    // stores in the event. A parameter the view leaves out stays zero, because info starts
    // cleared.
    Info ScrollInfo() {
        EventRef e = nullptr;
        CreateEvent(nullptr, kEventClassScrollable, kEventScrollableGetInfo, 0, 0, &e);
        EXPECT_EQ(SendEventToEventTarget(e, mView), noErr);
        Info info{};
        GetEventParameter(e, kEventParamImageSize, typeHISize, nullptr, sizeof info.image, nullptr,
                          &info.image);
        GetEventParameter(e, kEventParamLineSize, typeHISize, nullptr, sizeof info.line, nullptr,
                          &info.line);
        GetEventParameter(e, kEventParamViewSize, typeHISize, nullptr, sizeof info.view, nullptr,
                          &info.view);
        GetEventParameter(e, kEventParamOrigin, typeHIPoint, nullptr, sizeof info.origin, nullptr,
                          &info.origin);
        ReleaseEvent(e);
        return info;
    }
    // Returns the view's own status, which is eventNotHandledErr even when the scroll took effect;
    // judge the result by ScrollInfo or the bounds.
    OSStatus ScrollTo(CGFloat y) {
        EventRef e = nullptr;
        CreateEvent(nullptr, kEventClassScrollable, kEventScrollableScrollTo, 0, 0, &e);
        const HIPoint origin{0, y};
        SetEventParameter(e, kEventParamOrigin, typeHIPoint, sizeof origin, &origin);
        const OSStatus status = SendEventToEventTarget(e, mView);
        ReleaseEvent(e);
        return status;
    }

    HIViewRef mScroll = nullptr;
    HIViewRef mView = nullptr;
};

TEST_F(TextView, IsMarkedAndAnswersTheScrollViewsQuestions) {
    HIViewRef found = nullptr;
    EXPECT_EQ(HIViewFindByID(mScroll, kScrollTextBoxViewID, &found), noErr);
    EXPECT_EQ(found, mView);
    // The two frames differ in height, so the bounds change twice and the image height ends at 6 +
    // 6 = 12, while the view size reported is that of the second frame.
    HIRect frame = CGRectMake(0, 0, 300, 200);
    HIViewSetFrame(mView, &frame);
    frame.size.height = 250;
    HIViewSetFrame(mView, &frame);
    const Info info = ScrollInfo();
    // Each change of the bounds adds 6 to the height of the image.
    EXPECT_EQ(info.image.width, 50);
    EXPECT_EQ(info.image.height, 12);
    EXPECT_EQ(info.line.width, 50);
    EXPECT_EQ(info.line.height, 20);
    EXPECT_EQ(info.view.width, 300);
    EXPECT_EQ(info.view.height, 250);
    EXPECT_EQ(info.origin.y, 0);
}

TEST_F(TextView, ScrollsDownButNotAboveTheTop) {
    EXPECT_EQ(ScrollTo(40), eventNotHandledErr);
    EXPECT_EQ(ScrollInfo().origin.y, 40);
    HIRect bounds{};
    // The origin is checked in two places, the view's answer to the scroll view and its HIView
    // bounds, because the two must move together.
    HIViewGetBounds(mView, &bounds);
    EXPECT_EQ(bounds.origin.y, 40);
    // A negative origin is pulled back to 0 instead of being kept, even when the view stood at 40
    // before.
    ScrollTo(-25);
    EXPECT_EQ(ScrollInfo().origin.y, 0);
    HIViewGetBounds(mView, &bounds);
    EXPECT_EQ(bounds.origin.x, 0);
    EXPECT_EQ(bounds.origin.y, 0);
}

// The view adds bit 0x02 to the features already in the event: 0x10 becomes 0x12. When the event
// carries none, it starts from zero and still has to store 0x02.
TEST_F(TextView, ControlInitialisationAddsEmbedding) {
    for (const bool given : {true, false}) {
        EventRef e = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlInitialize, 0, 0, &e);
        const UInt32 features = 0x10;
        if (given)
            SetEventParameter(e, kEventParamControlFeatures, typeUInt32, sizeof features,
                              &features);
        EXPECT_EQ(SendEventToEventTarget(e, mView), noErr);
        UInt32 answer = 0;
        GetEventParameter(e, kEventParamControlFeatures, typeUInt32, nullptr, sizeof answer,
                          nullptr, &answer);
        EXPECT_EQ(answer, given ? 0x12u : 0x02u) << given;
        ReleaseEvent(e);
    }
}

TEST_F(TextView, DrawWithoutAContextIsReported) {
    // Logging must be on before the event is sent, or the report would leave no text to look for.
    CReportError::InitErrorReporting();
    EventRef e = nullptr;
    CreateEvent(nullptr, kEventClassControl, kEventControlDraw, 0, 0, &e);
    EXPECT_EQ(SendEventToEventTarget(e, mView), eventParameterNotFoundErr);
    ReleaseEvent(e);
    // The place is matched as text, number included, so this test fails when the number in the
    // report changes.
    EXPECT_NE(mHome->ErrorLogText().find("GUI/File Commands/SViewErrorlogCommand, Line 585"),
              std::string::npos)
        << mHome->ErrorLogText();
}

// ---- reading the log

struct SizeCase {
    const char* name;
    size_t size;
};

// ViewerTest is already a gtest fixture, so the parameter comes in through WithParamInterface and
// not TestWithParam, which would bring in a second Test base.
class LogSizes : public ViewerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LogSizes, AreReadWholeWithNothingAdded) {
    std::string bytes;
    // The bytes run through 1 to 255 and never hit 0. As 255 doesn't divide 2048, the second chunk
    // starts with 57 where the first starts with 1, so a chunk lost, repeated or swapped shows up.
    // Carriage returns and line feeds are among them, so a changed line end shows too.
    for (size_t i = 0; i < GetParam().size; ++i)
        bytes += char(1 + (i * 7) % 255);
    const auto path = mHome->Root() / "log";
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before it is read.
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(SViewErrorlogCommandAttachment::ReadLogBytes(path.c_str()), bytes);
}

// The sizes sit on both sides of the 2048-byte chunk. At an exact multiple the last chunk is full,
// and the end of the file must add nothing.
INSTANTIATE_TEST_SUITE_P(Sizes, LogSizes,
                         ::testing::Values(SizeCase{"empty", 0}, SizeCase{"one byte", 1},
                                           SizeCase{"a chunk less one", 2047},
                                           SizeCase{"one chunk", 2048},
                                           SizeCase{"a chunk and one", 2049},
                                           SizeCase{"many chunks", 5 * 2048}),
                         DescribedCaseName());

TEST_F(ViewerTest, AMissingLogFileIsReportedAndReadsAsNothing) {
    CReportError::InitErrorReporting();
    EXPECT_EQ(SViewErrorlogCommandAttachment::ReadLogBytes((mHome->Root() / "none").c_str()), "");
    EXPECT_NE(mHome->ErrorLogText().find("SViewErrorlogCommand, Line 247"), std::string::npos);
}

// ---- the menu and the command

TEST_F(ViewerTest, TheMenuIsAppendedOnlyWhileLoggingIsOn) {
    // Off has to come first: once switched on, logging stays on until TearDown.
    for (const bool logging : {false, true}) {
        if (logging) CReportError::InitErrorReporting();
        App app;
        LMenuBar bar(128);
        EXPECT_EQ(AppendErrorLogMenu(bar, &app), logging);
        EXPECT_EQ(bar.FetchMenu(kErrorLogMenuID) != nullptr, logging);
        ResIDT menuID = 0;
        MenuRef menu = nullptr;
        SInt16 item = 0;
        EXPECT_EQ(bar.FindMenuItem(cmd_ViewErrorLog, menuID, menu, item), logging);
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        app.ProcessCommandStatus(cmd_ViewErrorLog, enabled, usesMark, mark, name);
        EXPECT_EQ(bool(enabled), logging);
        // A made-up command of menu 5202 goes no further than the handler while it is there.
        EXPECT_EQ(bool(app.ProcessCommand(-(5202 * 65536 + 1), nullptr)), logging) << logging;
    }
}

TEST_F(ViewerTest, TheCommandOpensTheWindowWithTheWholeLog) {
    // 0x8E is é in Mac Roman and no valid UTF-8 by itself, so the log has to be taken as Mac Roman
    // text. LogHolds also switches logging on, without which the menu isn't appended.
    LogHolds("caf\x8E\r\n");
    App app;
    LMenuBar bar(128);
    ASSERT_TRUE(AppendErrorLogMenu(bar, &app));
    for (int run = 1; run <= 2; ++run) {
        EXPECT_TRUE(app.ProcessCommand(cmd_ViewErrorLog, nullptr));
        WindowRef window = FrontWindow();
        ASSERT_NE(window, nullptr);
        Str255 title{};
        GetWTitle(window, title);
        // The title is a Pascal string: its first byte is the length and the characters follow.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Error Report Log");
        Rect content{};
        GetWindowContentBounds(window, &content);
        EXPECT_EQ(content.left, 80);
        EXPECT_EQ(content.top, 100);
        EXPECT_EQ(content.right - content.left, 720);
        EXPECT_EQ(content.bottom - content.top, 480);
        HIViewRef scroll = FindView(window, kErrorLogScrollViewID);
        ASSERT_NE(scroll, nullptr);
        HIRect frame{};
        HIViewGetFrame(scroll, &frame);
        EXPECT_EQ(frame.origin.x, 16);
        EXPECT_EQ(frame.origin.y, 16);
        // The margin is 16 on each side and 16 more is kept free in the width: 720 - 48 = 672 wide
        // and 480 - 32 = 448 high.
        EXPECT_EQ(frame.size.width, 720 - 32 - 16);
        EXPECT_EQ(frame.size.height, 480 - 32);
        EXPECT_NE(FindView(window, kScrollTextBoxViewID), nullptr);
    }
    // Every run opens a further window.
    int windows = 0;
    for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w))
        ++windows;
    EXPECT_EQ(windows, 2);
}

TEST_F(ViewerTest, TheScrollViewFollowsTheContentAndNeverGetsANegativeSize) {
    LogHolds("line\r\n");
    SViewErrorlogCommandAttachment command(cmd_ViewErrorLog, nullptr);
    command.CreateHIScrollView();
    WindowRef window = FrontWindow();
    ASSERT_NE(window, nullptr);
    HIViewRef content = FindView(window, kHIViewWindowContentID);
    HIViewRef scroll = FindView(window, kErrorLogScrollViewID);
    struct Case {
        CGFloat width, height, scrollWidth, scrollHeight;
    };
    // At 40 by 20 the margins would leave -8 by -12, so both sizes are held at 0.
    for (const Case& c : {Case{900, 600, 900 - 48, 600 - 32}, Case{40, 20, 0, 0}}) {
        const HIRect bounds = CGRectMake(0, 0, c.width, c.height);
        // The event below names only the content view and carries no rectangle, so the new size
        // must be set on the view first.
        HIViewSetFrame(content, &bounds);
        EventRef e = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlBoundsChanged, 0, 0, &e);
        SetEventParameter(e, kEventParamDirectObject, typeControlRef, sizeof content, &content);
        // The handler resizes the scroll view but still answers not handled, which leaves the
        // event to other handlers.
        EXPECT_EQ(SendEventToEventTarget(e, content), eventNotHandledErr);
        ReleaseEvent(e);
        HIRect frame{};
        HIViewGetFrame(scroll, &frame);
        EXPECT_EQ(frame.origin.x, 16);
        EXPECT_EQ(frame.origin.y, 16);
        EXPECT_EQ(frame.size.width, c.scrollWidth) << c.width;
        EXPECT_EQ(frame.size.height, c.scrollHeight) << c.height;
    }
}

} // namespace
