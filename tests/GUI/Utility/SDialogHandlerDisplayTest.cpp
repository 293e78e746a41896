// Dialogs built from layouts on the virtual display, run by DoDialog to their OK and Cancel
// buttons, keys and the close box; the one-line prompt with a long text, Cancel, the close box
// and a layout without its field; the help button hidden, enabled and opening its anchor; a
// suspend reaching the application behind the dialog and undone by the resume the dialog hears;
// the wheel scrolling a dialog's view, and no window behind a modal dialog.

#include "GUI/Utility/SDialogHandler.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/MouseWheel/SMouseWheelScrollAttachment.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Step = std::function<void(LWindow&)>;

GtkWidget* Area(LWindow& window) {
    return GetWindowGtkContent(window.GetMacWindow());
}

// A click at the middle of the pane, as the X server sends it.
Step Click(PaneIDT id) {
    // The steps are built in tables before any window exists, so the pane is looked up when the
    // step is played. A missing pane fails the test and leaves just this step.
    return [id](LWindow& window) {
        LPane* pane = window.FindPaneByID(id);
        ASSERT_NE(pane, nullptr);
        Rect frame;
        pane->CalcPortFrameRect(frame);
        const Point at{SInt16((frame.top + frame.bottom) / 2),
                       SInt16((frame.left + frame.right) / 2)};
        DisplayTestSupport::SendButton(window.GetMacWindow(), at, 1, true);
        DisplayTestSupport::SendButton(window.GetMacWindow(), at, 1, false);
    };
}

Step Key(guint keyval) {
    return [keyval](LWindow& window) {
        DisplayTestSupport::SendKey(window.GetMacWindow(), keyval, true);
        DisplayTestSupport::SendKey(window.GetMacWindow(), keyval, false);
    };
}

// The character code is used directly as the key value. The two agree for printable ASCII, so
// texts should keep to that.
Step Type(const std::string& text) {
    return [text](LWindow& window) {
        for (char ch : text) {
            DisplayTestSupport::SendKey(window.GetMacWindow(), guint(ch), true);
            DisplayTestSupport::SendKey(window.GetMacWindow(), guint(ch), false);
        }
    };
}

// The close box of the window's title bar, as a click there reaches the window.
Step CloseBox() {
    // The part code is handed over directly, so the click needs no position on the title bar.
    return [](LWindow& window) {
        EventRecord click{};
        click.what = mouseDown;
        window.HandleClick(click, inGoAway);
    };
}

// Plays its steps on the front window while a dialog's loop gives it time, one step every few
// turns once the window is on the screen; after some seconds it closes the window, so that a
// dialog that does not end as it should fails its test instead of hanging it.
class Driver : public LPeriodical {
public:
    // Starts repeating at once, and the clock in mStart starts with it. A test makes its driver
    // before running the dialog, since nothing else will press the buttons.
    explicit Driver(std::vector<Step> steps) : mSteps(std::move(steps)) { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        // Turns without a mapped front window are not counted and do not reach the time limit
        // below. A test must therefore show its dialog before it loops in RunToEnd, or nothing
        // would end that loop.
        LWindow* window = LWindow::FetchWindowObject(FrontWindow());
        if (window == nullptr || !gtk_widget_get_mapped(Area(*window))) return;
        ++shownTurns;
        // Once the ten seconds are over no more steps are played; each further turn asks the front
        // window to close until the loop ends.
        if (std::chrono::steady_clock::now() - mStart > std::chrono::seconds(10)) {
            timedOut = true;
            window->ProcessCommand(cmd_Close, nullptr);
            return;
        }
        // Plays on the 10th, 20th, 30th shown turn and so on, giving the dialog time to handle one
        // step before the next. mNext moves on before the step runs, so a step that leads to
        // further turns is not played twice.
        if (mNext < mSteps.size() && shownTurns % 10 == 0) mSteps[mNext++](*window);
    }
    // Stays 0 when no window was ever on the screen, which is how the prompt tests tell that a
    // layout was refused.
    int shownTurns = 0;
    bool timedOut = false;

private:
    std::vector<Step> mSteps;
    size_t mNext = 0;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

// Records the suspend events and menu updates the application is given.
class TestApplication : public LApplication {
public:
    int suspends = 0;
    int menuUpdates = 0;
    void UpdateMenus() override {
        ++menuUpdates;
        LApplication::UpdateMenus();
    }

protected:
    // The call is passed on after counting, because the dialog test also relies on what the
    // application does at a suspend.
    void EventSuspend(const EventRecord& event) override {
        ++suspends;
        LApplication::EventSuspend(event);
    }
};

class DialogOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        // A layout names its panes by class, so the classes have to be registered before the first
        // dialog is built from one.
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LEditText>::Register();
        const std::string bytes = TestFiles::ReadFile(BM_DIALOG_LAYOUTS);
        OSErr err = noErr;
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1);
        // A second, empty resource file for the dialogs to save to. Its writer reports success
        // without storing the bytes, so what is saved lives in the open fork and goes with it.
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPositions, -1);
        SWindowPosition::SetDefaultResFile(mPositions);
        SDialogHandler::SetDefaultResFile(mPositions);

        const std::filesystem::path help = mHome.Root() / "Help";
        // The folder's name has a space on purpose of the escaping check: it must appear as %20 in
        // the address that is opened.
        std::filesystem::create_directories(help / "Test Help");
        std::ofstream(help / "Test Help" / "index.html") << "<html></html>";
        AHRegisterHelpFolder(help.string());
        // Records the address instead of starting a browser. The lambda holds this fixture, so
        // TearDown must put the previous opener back before the fixture goes.
        mOpener = AHSetURIOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return noErr;
        });
        CReportError::InitErrorReporting();
    }
    void TearDown() override {
        CReportError::TerminateErrorReporting();
        AHSetURIOpener(mOpener);
        AHRegisterHelpFolder("");
        // The defaults are reset to -1 before the files are closed, so neither class is left with
        // the number of a closed file.
        SWindowPosition::SetDefaultResFile(-1);
        SDialogHandler::SetDefaultResFile(-1);
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    // Runs the dialog's loop as its owner does, until a message ends it.
    static MessageT RunToEnd(SDialogHandler& dialog, std::vector<MessageT>* steps = nullptr) {
        // There is no limit on the turns here; a dialog that does not end is closed by the Driver,
        // whose cmd_Close is one of the three ending messages.
        for (;;) {
            const MessageT message = dialog.DoDialog();
            if (steps != nullptr) steps->push_back(message);
            if (message == msg_OK || message == msg_Cancel || message == cmd_Close) return message;
        }
    }

    TemporaryHome mHome{"bm-dialogs"};
    TestApplication mApp;
    SInt16 mPositions = -1;
    AHURIOpener mOpener;
    std::vector<std::string> opened;
};

struct EndCase {
    const char* name;
    std::vector<Step> steps;
    MessageT message;
};

const EndCase kEnds[] = {
    {"the OK button", {Click('OKbt')}, msg_OK}, {"the Cancel button", {Click('Cncl')}, msg_Cancel},
    {"Return", {Key(GDK_KEY_Return)}, msg_OK},  {"Escape", {Key(GDK_KEY_Escape)}, msg_Cancel},
    {"the close box", {CloseBox()}, cmd_Close},
};

class DialogEndTest : public DialogOnDisplay, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DialogEndTest, DoDialogAnswersTheMessageThatEndsIt) {
    Driver driver(GetParam().steps);
    {
        SDialogHandler dialog(5000, &mApp, SDialogHandler::kAllEvents, mPositions);
        EXPECT_FALSE(dialog.GetDialog()->IsVisible()) << "shown only by its owner";
        // Also shows the dialog, which the Driver waits for before it plays anything.
        dialog.RestorePosition(true);
        EXPECT_TRUE(dialog.GetDialog()->IsVisible());
        std::vector<MessageT> steps;
        EXPECT_EQ(RunToEnd(dialog, &steps), GetParam().message);
        EXPECT_FALSE(driver.timedOut);
        // The first step is played on the tenth shown turn at the earliest, so turns without a
        // message come before the ending one.
        EXPECT_GT(steps.size(), 1u);
        for (size_t i = 0; i + 1 < steps.size(); ++i)
            EXPECT_EQ(steps[i], msg_Nothing) << "a step without a message answers none";
        EXPECT_NE(dialog.GetDialog(), nullptr) << "the window stays until the handler goes";
    }
    // The dialog left its position behind, under its layout id, in the position file.
    UseResFile(mPositions);
    // Looks in the current resource file alone, hence the UseResFile before it. The handler's
    // scope has to be closed by now, as the position is saved when the dialog goes.
    Handle saved = Get1Resource(SWindowPosition::sLocResType, 5000);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(GetHandleSize(saved), 11);
    // The saved record is 11 bytes long, begins with a big-endian 16-bit 2 and has the visible
    // flag at byte 6.
    EXPECT_EQ(ReadBE16(reinterpret_cast<const UInt8*>(*saved)), 2);
    EXPECT_EQ((*saved)[6], 1) << "it was visible";
    // With the dialog gone, keys and commands must go to the application again.
    EXPECT_EQ(LCommander::GetTarget(), &mApp);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogEndTest, ::testing::ValuesIn(kEnds), DescribedCaseName());

struct AskCase {
    const char* name;
    ResIDT layout;
    std::string text;
    std::vector<Step> steps;
    bool confirmed;
    std::string result;
    // Whether the dialog came onto the screen at all, compared with the driver's count of shown
    // turns.
    bool shown;
};

// 250 characters and the seven typed after them make 257, two more than a Str255 holds, so "gh" is
// lost. The End key comes first because the prompt opens with its text selected, and typing would
// replace it.
const std::string kLong(250, 'a');

const AskCase kAsks[] = {
    {"typing past 255 characters gives back the first 255",
     5000,
     kLong,
     {Key(GDK_KEY_End), Type("bcdefgh"), Click('OKbt')},
     true,
     kLong + "bcdef",
     true},
    {"OK gives the text typed over the selection",
     5000,
     "old",
     {Type("new"), Key(GDK_KEY_Return)},
     true,
     "new",
     true},
    {"Cancel leaves the text", 5000, "keep", {Type("x"), Click('Cncl')}, false, "keep", true},
    {"the close box leaves the text", 5000, "keep", {Type("x"), CloseBox()}, false, "keep", true},
    {"a layout whose pane is no edit field shows nothing", 5001, "keep", {}, false, "keep", false},
    {"a layout without the pane shows nothing", 5002, "keep", {}, false, "keep", false},
};

class AskForOneStringTest : public DialogOnDisplay,
                            public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskForOneStringTest, AnswersTheFieldsTextOnlyWhenConfirmed) {
    const AskCase& c = GetParam();
    Driver driver(c.steps);
    // A Pascal string: the length is in byte 0 and the characters start at byte 1. The same buffer
    // carries the proposed text in and the answer out, so after a cancel it must read as before.
    Str255 text;
    text[0] = UInt8(c.text.size());
    std::copy(c.text.begin(), c.text.end(), text + 1);
    EXPECT_EQ(bool(SDialogHandler::AskForOneString(&mApp, c.layout, 'Name', text)), c.confirmed);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), c.result);
    EXPECT_FALSE(driver.timedOut);
    EXPECT_EQ(driver.shownTurns > 0, c.shown);
    EXPECT_EQ(FrontWindow(), nullptr) << "the dialog is gone";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AskForOneStringTest, ::testing::ValuesIn(kAsks),
                         DescribedCaseName());

TEST_F(DialogOnDisplay, AHelpNumberEnablesTheButtonWhichOpensItsAnchor) {
    // Help is clicked before OK, so the dialog has to stay up after the help button for the second
    // step to find its button.
    Driver driver({Click('help'), Click('OKbt')});
    SDialogHandler dialog(5000, &mApp, SDialogHandler::kAllEvents, mPositions);
    LPane* help = dialog.FindPaneByID(SDialogHandler::kHelpButtonID);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsEnabled()) << "disabled in its layout, enabled by its number";
    dialog.RestorePosition(true);
    EXPECT_TRUE(help->IsVisible());
    EXPECT_EQ(RunToEnd(dialog), msg_OK) << "the help button ends nothing";
    ASSERT_EQ(opened.size(), 1u);
    // The button's help number, 1234, follows the # as the anchor in the page.
    EXPECT_EQ(opened[0],
              "file://" + (mHome.Root() / "Help").string() + "/Test%20Help/index.html#1234");
}

TEST_F(DialogOnDisplay, NoHelpNumberHidesTheButtonAndANumberLaterDoesNotShowIt) {
    SDialogHandler dialog(5001, &mApp, SDialogHandler::kAllEvents, mPositions);
    LPane* help = dialog.FindPaneByID(SDialogHandler::kHelpButtonID);
    ASSERT_NE(help, nullptr);
    dialog.RestorePosition(true);
    EXPECT_FALSE(help->IsVisible());
    // Disabled by hand first, so that being enabled afterwards can come just from the new help
    // number.
    help->Disable();
    dialog.SetHelpSequence(77);
    EXPECT_EQ(help->GetUserCon(), 77);
    EXPECT_TRUE(help->IsEnabled());
    EXPECT_FALSE(help->IsVisible());
    // Called directly, since a hidden button cannot be clicked; the number set above is still the
    // one opened.
    dialog.OnShowHelp(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("#77"), std::string::npos);
}

// Layout 5002 has no help button, so each of these calls meets a missing pane and must neither
// open a page nor leave a message for DoDialog to answer.
TEST_F(DialogOnDisplay, ADialogWithoutAHelpButtonIgnoresHelp) {
    SDialogHandler dialog(5002, &mApp, SDialogHandler::kAllEvents, mPositions);
    dialog.UpdateHelpButton();
    dialog.SetHelpSequence(5);
    dialog.OnShowHelp(nullptr);
    dialog.ListenToMessage(SDialogHandler::msg_ShowHelp, nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(dialog.GetMessage(), msg_Nothing) << "the help message ends no step";
}

TEST_F(DialogOnDisplay, AMissingHelpPageIsLoggedAndOpensNothing) {
    // Removed after SetUp registered the folder, so the folder is known and the failure comes from
    // the page itself.
    std::filesystem::remove(mHome.Root() / "Help" / "Test Help" / "index.html");
    SDialogHandler::ShowHelp(12);
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(mHome.ErrorLogText().find("SDialogHandler"), std::string::npos);
}

TEST_F(DialogOnDisplay, PaneOperationsByIDLeaveMissingPanesAlone) {
    SDialogHandler dialog(5001, &mApp, SDialogHandler::kAllEvents, mPositions);
    // The pane with this ID is no edit field in layout 5001, but it holds a value that can be set
    // and read back. For the unknown ID below, reading gives null or 0 and the setters change
    // nothing.
    dialog.SetPaneValueByID('Name', 1);
    EXPECT_EQ(dialog.GetPaneValueByID('Name'), 1);
    dialog.EnablePaneByID('Name', false);
    EXPECT_FALSE(dialog.FindPaneByID('Name')->IsEnabled());
    dialog.ShowPaneByID('OKbt', false);
    EXPECT_FALSE(dialog.FindPaneByID('OKbt')->IsVisible());
    EXPECT_EQ(dialog.FindPaneByID('none'), nullptr);
    EXPECT_EQ(dialog.GetPaneValueByID('none'), 0);
    dialog.SetPaneValueByID('none', 1);
    dialog.EnablePaneByID('none', true);
    dialog.ShowPaneByID('none', true);
    EXPECT_EQ(dialog.GetCurResFile(), mPositions);
}

TEST_F(DialogOnDisplay, ASuspendAndTheMenuUpdateWhileTheDialogIsUpReachTheApplication) {
    SDialogHandler dialog(5000, &mApp, SDialogHandler::kAllEvents, mPositions);
    dialog.RestorePosition(true);
    LWindow* window = dialog.GetDialog();
    ASSERT_NE(window, nullptr);
    // Activation arrives through the event loop and may take a few turns. The count is bounded so
    // that a window that stays inactive fails the assertion instead of hanging the test.
    for (int i = 0; i < 20 && !window->IsActive(); ++i)
        dialog.DoDialog();
    ASSERT_TRUE(window->IsActive());
    // The top byte holds the kind of the event and the lowest bit tells a resume from a suspend:
    // 0x01000000 is this suspend, 0x01000001 the resume posted later.
    PostEvent(osEvt, EventMessage(suspendResumeMessage) << 24);
    for (int i = 0; i < 20 && mApp.suspends == 0; ++i)
        dialog.DoDialog();
    EXPECT_EQ(mApp.suspends, 1);
    EXPECT_FALSE(window->IsActive());
    // The resume reaches the dialog's own dispatcher, and undoes the suspend the application
    // heard: the dialog is active again and takes keys.
    PostEvent(osEvt, (EventMessage(suspendResumeMessage) << 24) | resumeFlag);
    for (int i = 0; i < 20 && !window->IsActive(); ++i)
        dialog.DoDialog();
    EXPECT_TRUE(window->IsActive());
    EXPECT_FALSE(UDesktop::IsDeactivated());
    // The menus are the application's too.
    const int before = mApp.menuUpdates;
    dialog.UpdateMenus();
    EXPECT_EQ(mApp.menuUpdates, before + 1);
}

// Sees what the handler shows its attachments: the messages, the resource file current then,
// and, when asked, throws at the first event as a failing handler would.
class Watcher : public LAttachment {
public:
    explicit Watcher(bool throws) : mThrows(throws) {}
    std::vector<MessageT> messages;
    std::vector<SInt16> files;

protected:
    void ExecuteSelf(MessageT message, void*) override {
        messages.push_back(message);
        files.push_back(CurResFile());
        if (mThrows && message == msg_Event) {
            // Cleared before throwing, so a single event fails and the ones after it go through.
            mThrows = false;
            // A plain number and no LException, so the handler's catching must not depend on the
            // framework's exception type.
            throw 1234;
        }
    }

private:
    bool mThrows;
};

// Global because the failure reporter is a lambda without captures and can reach nothing of the
// test's own.
std::vector<SInt32> gReported;

TEST_F(DialogOnDisplay, AttachmentsSeeEachEventInTheDialogsResourceFileButNoStatusRequest) {
    SDialogHandler dialog(5000, &mApp, SDialogHandler::kAllEvents, mPositions);
    Watcher watcher(false);
    // The false leaves the watcher to the test, which has it on the stack. It has to be removed
    // before the block ends, as the watcher is destroyed before the dialog.
    dialog.AddAttachment(&watcher, nullptr, false);
    OSErr err = noErr;
    const SInt16 other = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return noErr; }, &err);
    ASSERT_NE(other, -1);
    // Makes a different file current, so seeing mPositions in the watcher proves that DoDialog
    // switched to the dialog's own file.
    UseResFile(other);
    dialog.DoDialog();
    ASSERT_FALSE(watcher.messages.empty());
    EXPECT_EQ(watcher.messages[0], msg_Event);
    EXPECT_EQ(watcher.files[0], mPositions);

    watcher.messages.clear();
    EXPECT_TRUE(dialog.ExecuteAttachments(msg_CommandStatus, nullptr));
    EXPECT_TRUE(watcher.messages.empty()) << "status requests never reach the attachments";
    dialog.RemoveAttachment(&watcher);
}

TEST_F(DialogOnDisplay, AFailureInsideAStepIsReportedAndTheLoopGoesOn) {
    gReported.clear();
    LApplication::SetFailureReporter([](SInt32 code, const char*) { gReported.push_back(code); });
    Driver driver({Click('OKbt')});
    {
        SDialogHandler dialog(5000, &mApp, SDialogHandler::kAllEvents, mPositions);
        Watcher watcher(true);
        dialog.AddAttachment(&watcher, nullptr, false);
        dialog.RestorePosition(true);
        // The exception thrown in the first event must be caught inside DoDialog. The loop then
        // still has to take the click on OK.
        EXPECT_NO_THROW(EXPECT_EQ(RunToEnd(dialog), msg_OK));
        dialog.RemoveAttachment(&watcher);
    }
    // The reporter outlives the test unless it is taken out, and would go on adding to the list
    // from later tests.
    LApplication::SetFailureReporter(nullptr);
    EXPECT_EQ(gReported.size(), 1u);
}

// A wheel notch at the port point of the window, as the X server sends it over the content.
void WheelAt(LWindow& window, Point port, GdkScrollDirection direction) {
    Rect content;
    window.GetGlobalBounds(content);
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    // Freeing the event releases its window, so the event needs a reference of its own.
    event->scroll.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(Area(window))));
    event->scroll.send_event = TRUE;
    event->scroll.time = GDK_CURRENT_TIME;
    event->scroll.direction = direction;
    event->scroll.x = port.h;
    event->scroll.y = port.v;
    // The event carries the position twice, within the content and on the screen; the second is
    // the first moved by the content's global top left corner.
    event->scroll.x_root = content.left + port.h;
    event->scroll.y_root = content.top + port.v;
    gdk_event_set_device(event, DisplayTestSupport::Pointer());
    // Dispatches the event before returning, so the callers can read the scroll position on their
    // next line.
    gtk_main_do_event(event);
    gdk_event_free(event);
}

SInt32 Scrolled(LWindow& window) {
    auto* view = dynamic_cast<LView*>(window.FindPaneByID('imag'));
    // A value no scroll check here expects, so a missing view fails the comparison instead of
    // passing as unscrolled.
    if (view == nullptr) return -1;
    SPoint32 at;
    view->GetScrollPosition(at);
    return at.v;
}

// Inside the scroller's view of layouts 5003 and 5004.
constexpr Point kOverTheView = {50, 60};

class WheelOnDisplay : public DialogOnDisplay {
protected:
    void SetUp() override {
        DialogOnDisplay::SetUp();
        // Layouts 5003 and 5004 hold a scroller with a view, which the plain dialog tests do not
        // need.
        TRegistrar<LWindow>::Register();
        TRegistrar<LView>::Register();
        TRegistrar<LScrollerView>::Register();
    }
    // The dialog of layout 5003 on the screen with the wheel installed.
    std::unique_ptr<SDialogHandler> ShownDialog() {
        auto dialog =
            std::make_unique<SDialogHandler>(5003, &mApp, SDialogHandler::kAllEvents, mPositions);
        dialog->InstallMouseWheelSupport();
        dialog->RestorePosition(true);
        // The wheel events are built on the content's GDK window, so the window has to be on the
        // screen first. A fatal assertion cannot stand in a function that returns a value.
        EXPECT_TRUE(DisplayTestSupport::WaitShown(dialog->GetDialog()->GetMacWindow()));
        return dialog;
    }
};

TEST_F(WheelOnDisplay, ANotchScrollsTheDialogsViewOneUnitPinnedAtItsEnds) {
    auto dialog = ShownDialog();
    LWindow& window = *dialog->GetDialog();
    auto* image = dynamic_cast<LView*>(dialog->FindPaneByID('imag'));
    ASSERT_NE(image, nullptr);
    WheelAt(window, kOverTheView, GDK_SCROLL_DOWN);
    EXPECT_EQ(Scrolled(window), 16);
    // The first notch goes back from 16 to 0; the second would go above the top and must change
    // nothing.
    WheelAt(window, kOverTheView, GDK_SCROLL_UP);
    WheelAt(window, kOverTheView, GDK_SCROLL_UP);
    EXPECT_EQ(Scrolled(window), 0) << "pinned at the top";
    // The image is 300 high in a frame of 104: it scrolls no further than 196.
    image->ScrollImageTo(0, 190, false);
    // A full unit from 190 would reach 206, so the last notch moves just the six that are left.
    WheelAt(window, kOverTheView, GDK_SCROLL_DOWN);
    EXPECT_EQ(Scrolled(window), 196) << "pinned at the bottom";
    // Over the OK button no view scrolls.
    WheelAt(window, {130, 280}, GDK_SCROLL_UP);
    EXPECT_EQ(Scrolled(window), 196);
}

TEST_F(WheelOnDisplay, AWindowBehindAModalDialogTakesNoWheel) {
    LWindow* behind = LWindow::CreateWindow(5004, &mApp);
    ASSERT_NE(behind, nullptr);
    (new SMouseWheelScrollAttachment(behind))->InstallEventHandler();
    behind->Show();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(behind->GetMacWindow()));
    // Shows that the wheel works on this window while no dialog is up; otherwise its standing
    // still later would prove nothing.
    WheelAt(*behind, kOverTheView, GDK_SCROLL_DOWN);
    ASSERT_EQ(Scrolled(*behind), 16);
    {
        // The dialog lives as long as this block. Its end takes the modal dialog away, and the
        // notch after it moves the window behind from 16 to 32.
        auto dialog = ShownDialog();
        WheelAt(*behind, kOverTheView, GDK_SCROLL_DOWN);
        EXPECT_EQ(Scrolled(*behind), 16) << "dropped as its clicks are";
        WheelAt(*dialog->GetDialog(), kOverTheView, GDK_SCROLL_DOWN);
        EXPECT_EQ(Scrolled(*dialog->GetDialog()), 16) << "the dialog's own view still scrolls";
    }
    WheelAt(*behind, kOverTheView, GDK_SCROLL_DOWN);
    EXPECT_EQ(Scrolled(*behind), 32) << "once the dialog has gone";
    delete behind;
}

} // namespace
