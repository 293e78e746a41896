// The application object without a display: the pass of the event loop, the start-up command,
// initialising, palettes, the loop's failure reports and the teardown.

#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/Attachments/Mouse/SMouseAttachment.h"
#include "GUI/FileCommands/SmallCommands/SPlaySoundsCommandAttachment.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/ColorPalette/SColorPalette.h"
#include "GUI/Panes/DialogMenu/SDialogMenu.h"
#include "Platform/Framework/Controls/LPopupButton.h"

#include "GUI/Application/AppleEvents/SAppearanceListener.h"
#include "GUI/Application/AppleEvents/SDisplayManagerListener.h"
#include "GUI/Application/AppleEvents/SForeignWindowAttachment.h"
#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Processes/Processes.h"
#include "Support/ThrowsCode.h"

#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"
#include "GUI/Application/ErrorReporter/SErrorReporter.h"
#include "GUI/Application/Preferences/SPreferences.h"
#include "GUI/Application/ProgramFileSupport.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTaskQueue.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/MacVantrel/SGlyphMan.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"
#include "GUI/Panes/InternetConfig/CInternetConfig.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/WindowCommands/SWindowRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/LThread.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/HelpMenu.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Windows/DesktopAppearance.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The noting classes below append to this one log, so the order of the entries is what the tests
// compare. SetUp empties it, and a test interested in later steps alone clears it again after
// Initialize, which adds steps of its own.
std::vector<std::string> gSteps;

// The application with its start-up and menu update noted.
class NotingApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::DoLaunch;
    using SBrindlemarkApp::Initialize;
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::MakeModelDirector;
    using SBrindlemarkApp::SBrindlemarkApp;
    using SBrindlemarkApp::ShowSplashScreen;
    // The note is made before the base class runs, so whatever the base start-up triggers is
    // logged after it. A sent welcome command therefore gives "startup", "welcome".
    void StartUp() override {
        gSteps.push_back("startup");
        SBrindlemarkApp::StartUp();
    }

    // The base class is not called and the FSSpec is not read, so a launch test can pass an empty
    // file record. With mOpens false the open leaves no document behind, which is how a failed
    // open is played.
    void OpenDocument(FSSpec*) override {
        gSteps.push_back("open");
        if (mOpens) mDocument = new LDocument(this);
    }
    // Noted before the base update, so what that update refreshes, such as a pseudo-menu, appears
    // after "menus" in the log.
    void UpdateMenus() override {
        gSteps.push_back("menus");
        SBrindlemarkApp::UpdateMenus();
    }
    bool mOpens = true;
    // Set when an open makes a document, so that a test can delete that document before it
    // launches again.
    LDocument* mDocument = nullptr;
};

// Sees the loop's events: notes the current resource file and asks for a status update.
class EventWatcher : public LAttachment {
public:
    // Attached for event messages alone, so the framework does not call ExecuteSelf for commands
    // or other messages the application passes to its attachments.
    EventWatcher() : LAttachment(msg_Event) {}
    SInt16 mResFile = 0;

protected:
    // The resource file is read here, in the middle of the pass, because this is the moment at
    // which the preferences file has to be current. The update request made here is what leads to
    // the "menus" step at the end of the same pass.
    void ExecuteSelf(MessageT, void*) override {
        mResFile = CurResFile();
        gSteps.push_back("event");
        LCommander::SetUpdateCommandStatus(true);
    }
};

// Its entry places the periodicals within the pass: after the event and before the menu update. It
// needs StartRepeating to be called on it and leaves the framework's queue when it is destroyed.
class Repeater : public LPeriodical {
public:
    void SpendTime(const EventRecord&) override { gSteps.push_back("repeater"); }
};

// The target of the welcome command, enabled or not.
class WelcomeTarget : public LCommander {
public:
    // The super commander gets the commands this target does not answer, so placing it under the
    // application keeps the rest of the command chain working.
    WelcomeTarget(LCommander* super, bool enabled) : LCommander(super), mEnabled(enabled) {}
    Boolean ObeyCommand(CommandT command, void* ioParam) override {
        if (command != SBrindlemarkApp::cmd_WelcomeScreen)
            return LCommander::ObeyCommand(command, ioParam);
        gSteps.push_back("welcome");
        return true;
    }
    // Only the welcome command is answered here, with the flag the test chose. The mark and the
    // name are left as the caller set them.
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        if (command == SBrindlemarkApp::cmd_WelcomeScreen)
            enabled = mEnabled;
        else
            LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }

private:
    bool mEnabled;
};

// Takes the place of the reporter that shows errors and keeps the codes in the order they come.
// The tests hand it to nobody: constructing it is enough for reported failures to arrive here, so
// it must exist before the failing step runs.
class RecordingReporter : public SErrorReporter {
public:
    RecordingReporter() : SErrorReporter(1060, 64) {}
    void ReportError(long code) override { mCodes.push_back(code); }
    std::vector<long> mCodes;
};

// Each test gets a fresh application on top of global state that outlives it: the event queue,
// windows, menus, resource files and static flags. SetUp builds these from the bottom up with the
// application last, and TearDown takes the application away first.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        gSteps.clear();
        OSErr err = noErr;
        // The program's own resources, from which menus, windows and strings are read. They have
        // to be open before the application is made, and -1 is the reference number of a failed
        // open.
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        // The preferences file gets a callback that ignores its bytes and reports success, so a
        // test can save preferences without the result of a real write mattering. The tests look
        // for the saved record through this reference number.
        mPrefs = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPrefs, -1);
        // The error log, the data folder and the scripts folder are all looked up below this
        // temporary home, so one test's files do not reach the next.
        mHome = std::make_unique<TemporaryHome>("bm-app");
        SRegisterPPClasses();
        mAppFile = MakeProgramFile(mHome->Home());
        ASSERT_NE(mAppFile, nullptr);
        mApp = std::make_unique<NotingApp>(*mAppFile, *mAppFile, mPrefs);
        // These flags are static and would carry over from an earlier test. A start-up flag left
        // on would send the welcome command, and a quit flag left on would make Initialize end
        // early.
        SBrindlemarkApp::sNewOnStartup = false;
        SBrindlemarkApp::SetQuit(false);
        // With no sleep time a pass does not wait for an event when the queue is empty. TearDown
        // puts 6 back.
        LApplication::SetSleepTime(0);
    }
    void TearDown() override {
        // The application goes first because its destructor still uses what follows: it saves the
        // preferences into mPrefs, and reports its steps to the teardown observer. Closing the
        // file or clearing the observer earlier would lose both.
        mApp.reset();
        SBrindlemarkApp::SetTeardownObserver(nullptr);
        if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar()) delete bar;
        // Error reporting ends before the temporary home is removed, as its log file lies in
        // there.
        CReportError::TerminateErrorReporting();
        mHome.reset();
        CloseResFile(mPrefs);
        CloseResFile(mResources);
        MenusHeadless::Reset();
        WindowsReset();
        EventsReset();
        LApplication::SetSleepTime(6);
    }

    // Reads the log whole, byte for byte. When no log was written the stream fails to open and the
    // result is an empty string, so a search for an entry finds nothing and needs no special case.
    std::string Log() const {
        std::ifstream in(mHome->Home() / "Documents" / "BMErrorLog.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    SInt16 mResources = -1;
    SInt16 mPrefs = -1;
    std::unique_ptr<TemporaryHome> mHome;
    std::unique_ptr<MFileSpec> mAppFile;
    std::unique_ptr<NotingApp> mApp;
};

TEST_F(AppTest, APassHandsTheEventOverWithThePreferencesFileCurrent) {
    auto* watcher = new EventWatcher;
    mApp->AddAttachment(watcher);
    Repeater repeater;
    repeater.StartRepeating();
    LCommander::SwitchTarget(mApp.get());
    // Makes another file current on purpose. Had the preferences file been current already, the
    // watcher would see it there even if the pass did not select it.
    UseResFile(mResources);
    // A request made before the pass is cleared by it; the one the event made is answered.
    LCommander::SetUpdateCommandStatus(true);
    mApp->ProcessNextEvent();
    EXPECT_EQ(watcher->mResFile, mPrefs);
    // The pass runs the event's attachments, then the periodicals, and looks at the update request
    // last. That is why a request made while handling the event is answered in this pass and not
    // in the next.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"event", "repeater", "menus"}));
}

TEST_F(AppTest, APassAfterABundleDialogStartsUpAgainThenUpdatesTheMenus) {
    LCommander::SwitchTarget(mApp.get());
    // The flag stands for a dialog that ran outside the framework. The next pass answers it by
    // calling StartUp once more and clears it.
    SBrindlemarkApp::m_bCocoaUsed = true;
    mApp->ProcessNextEvent();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"startup", "menus"}));
    EXPECT_FALSE(SBrindlemarkApp::m_bCocoaUsed);
    gSteps.clear();
    mApp->ProcessNextEvent();
    // An empty second pass shows two things: the flag was used up by the first one, and without a
    // new update request the menus are left alone.
    EXPECT_TRUE(gSteps.empty());
}

struct StartUpCase {
    const char* name;
    bool newOnStartup;
    bool enabled;
    bool sent;
};

class StartUpTest : public AppTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTest, SendsTheWelcomeCommandOnlyWhenAskedForAndEnabled) {
    const StartUpCase& c = GetParam();
    // The target is a local that becomes the current target, so the last line of the test switches
    // back to the application before the local is destroyed.
    WelcomeTarget target(mApp.get(), c.enabled);
    LCommander::SwitchTarget(&target);
    SBrindlemarkApp::sNewOnStartup = c.newOnStartup;
    // Cleared first, so that a set flag after StartUp can come only from the welcome command
    // having been sent.
    LCommander::SetUpdateCommandStatus(false);
    mApp->StartUp();
    // StartUp notes itself in all three cases, so the last step decides. When asked for and
    // enabled the log is "startup", "welcome"; in the other two cases "startup" stays last.
    EXPECT_EQ(!gSteps.empty() && gSteps.back() == "welcome", c.sent);
    EXPECT_EQ(bool(LCommander::GetUpdateCommandStatus()), c.sent);
    LCommander::SwitchTarget(mApp.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpTest,
                         ::testing::Values(StartUpCase{"NotAskedFor", false, true, false},
                                           StartUpCase{"Disabled", true, false, false},
                                           StartUpCase{"AskedForAndEnabled", true, true, true}),
                         DescribedCaseName());

TEST_F(AppTest, TheLaunchStartsUpOnlyWhenNoDocumentOpened) {
    FSSpec file{};
    // One file handed over and one document made from it: the launch sees an open document and
    // leaves StartUp out.
    mApp->SetLaunchDocuments({file});
    mApp->DoLaunch();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"open"}));

    // The document of the first launch has to go. Still in the list, it would count as an open
    // document, and the second launch would not start up either.
    delete mApp->mDocument;
    gSteps.clear();
    mApp->mOpens = false;
    mApp->SetLaunchDocuments({file});
    mApp->DoLaunch();
    // The open is tried first, and StartUp follows because it left no document. The decision rests
    // on what is open after the attempt, not on how many files were handed over.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"open", "startup"}));
}

TEST_F(AppTest, InitializeMakesTheRegistriesPalettesAndWindowMenuItem) {
    // Logging has to be on before Initialize runs, as the end of this test looks for two entries
    // written during it.
    CReportError::InitErrorReporting();
    // MakeMenuBar is to make the one current bar, so a bar that is already there is deleted first.
    // When there is none the pointer is null and the delete does nothing.
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    ASSERT_NE(SBrindlemarkApp::GetDataFolder(), nullptr);
    // Beside the program, under the data folder's name.
    EXPECT_EQ(SBrindlemarkApp::GetDataFolder()->parID, mAppFile->parID);
    EXPECT_EQ(SBrindlemarkApp::GetDataFolder()->vRefNum, mAppFile->vRefNum);
    const unsigned char* name = SBrindlemarkApp::GetDataFolder()->name;
    // FSSpec names are Pascal strings: byte 0 holds the length and the text starts at byte 1. For
    // this folder the length byte is 16.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "Brindlemark Data");
    EXPECT_NE(SFileRegistry::Registry(), nullptr);
    EXPECT_NE(SSavedRecentDocMenu::TheRecentMenu(), nullptr);
    EXPECT_NE(SGraphicRegistry::TheGraphicRegistry(), nullptr);
    EXPECT_NE(SFontRegistry::Registry(), nullptr);
    EXPECT_NE(SEffectRegistry::Registry(), nullptr);
    EXPECT_NE(SColorRegistry::Registry(), nullptr);
    EXPECT_NE(SShapeRegistry::Registry(), nullptr);
    EXPECT_NE(SWindowRegistry::Registry(), nullptr);
    EXPECT_TRUE(SPrintRegistry::DefaultUseAlternatePrinting());
    EXPECT_NE(GetGlyphMan(), nullptr);

    // Both palettes exist after Initialize but are hidden and have an empty title, so it is their
    // toggle commands that bring them up.
    ASSERT_EQ(mApp->GetPaletteWindows().size(), 2u);
    for (LWindow* palette : mApp->GetPaletteWindows()) {
        Str255 title{};
        palette->GetDescriptor(title);
        EXPECT_EQ(title[0], 0);
        EXPECT_FALSE(palette->IsVisible());
    }
    LMenu* windowMenu = LMenuBar::GetCurrentMenuBar()->FetchMenu(145);
    ASSERT_NE(windowMenu, nullptr);
    EXPECT_EQ(windowMenu->CommandFromIndex(3), SBrindlemarkApp::cmd_ToggleColorPalette);
    // The splash screen is gone, the mail scripts' folder is made in the data folder, and the
    // missing mailer and inspector are in the log.
    for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w)) {
        // Each window on the list must belong to a framework object, which is checked before its
        // layout number is compared with that of the splash screen.
        LWindow* window = LWindow::FetchWindowObject(w);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window->GetPaneID(), SBrindlemarkApp::kSplashLayoutID);
    }
    EXPECT_TRUE(std::filesystem::is_directory(mHome->Home() / "Brindlemark Data" / "Mail Scripts"));
    EXPECT_NE(Log().find("Error number = 1287"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Error number = 2584"), std::string::npos) << Log();
}

// A pane that counts what it hears of the mouse.
class MousedPane : public LPane {
public:
    void MouseEnter(Point, const EventRecord&) override { ++mHeard; }
    void MouseWithin(Point, const EventRecord&) override { ++mHeard; }
    void MouseLeave() override { ++mHeard; }
    // One count for all three calls, so a second notice shows up whatever its kind.
    int mHeard = 0;
};

// Only the mouse attachment follows the pane under the mouse: a moved mouse seen by the
// attachment (one "leave" here, as the point is over no window) is not followed again when the
// application dispatches the event.
TEST_F(AppTest, AMovedMouseIsFollowedOnceByTheMouseAttachment) {
    for (const bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "with the mouse attachment" : "without it");
        MousedPane pane;
        // Records the pane as the one last under the mouse. Moving the mouse off it then owes it
        // one "leave".
        LPane::SetLastPaneMoused(&pane);
        std::unique_ptr<SMouseAttachment> attachment;
        if (attached) attachment = std::make_unique<SMouseAttachment>(nullptr);
        EventRecord moved{};
        moved.what = osEvt;
        // An osEvt carries its kind in the top byte of the message, so the mouse-moved code is
        // shifted there. Without the shift the event would not be recognised as a moved mouse.
        moved.message = EventMessage(mouseMovedMessage) << 24;
        moved.where = {-5000, -5000};
        // The attachment is run by hand before the dispatch and is not added to the application.
        // The two calls can then be told apart: the count is 0 for the dispatch alone, and it
        // stays at 1 when the attachment ran first.
        if (attachment) attachment->Execute(msg_Event, &moved);
        mApp->DispatchEvent(moved);
        EXPECT_EQ(pane.mHeard, attached ? 1 : 0);
        // The pane dies at the end of this turn of the loop, so the static pointer to it must not
        // survive it.
        LPane::SetLastPaneMoused(nullptr);
    }
}

// The application's own commands are there once it is initialised, whichever window is in
// front: each is enabled at the application.
TEST_F(AppTest, InitializeMakesTheApplicationsCommands) {
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    const CommandT commands[] = {
        1,    // About
        2,    // New
        1105, // the welcome screen
        1103, // a ready-made project
        1104, // a blank project
        3,    // Open
        27,   // Preferences
        1161, // Play Sounds
        3040, // the Window menu's windows
        5202, // the error log, while logging is on
    };
    for (CommandT command : commands) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        mApp->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        // For command 5202 the expected state follows the error log's own switch; for the other
        // commands the left side is true and they must be enabled. Command 3, for example, has to
        // be enabled whether logging is on or off.
        EXPECT_EQ(bool(enabled), command != 5202 || CReportError::ErrorReportingIsOn())
            << "command " << command;
    }
}

TEST_F(AppTest, AQuitChosenDuringInstallationEndsInitialisingAndQuitsUnsaved) {
    RecordingReporter reporter;
    // Stands for a Quit chosen while the installation was running. Initialize looks at the flag
    // and gives up with a thrown number.
    SBrindlemarkApp::SetQuit(true);
    try {
        mApp->Initialize();
        ADD_FAILURE() << "Initialize went on";
    } catch (long code) {
        // The code arrives as a plain long, the type the catch clause names. The same code also
        // goes to the reporter once, and the application is left in its quitting state.
        EXPECT_EQ(code, SBrindlemarkApp::kQuitDuringInstallError);
    }
    EXPECT_EQ(reporter.mCodes, (std::vector<long>{SBrindlemarkApp::kQuitDuringInstallError}));
    EXPECT_EQ(mApp->GetState(), programState_Quitting);
    // The flag is static, so it is put back for whatever runs next.
    SBrindlemarkApp::SetQuit(false);
}

// The toggle command's status on the application: enabled and the check mark.
std::pair<bool, UInt16> ToggleStatus(LCommander* app, CommandT command) {
    // All values start out cleared, so a mark of 0 in the result means that nobody set one. A
    // visible palette gives {true, 0x12}, a hidden one {true, 0}.
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    app->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return {bool(enabled), mark};
}

TEST_F(AppTest, AClosedPaletteIsHiddenAndItsCommandShowsItAgain) {
    // The first number is the window layout, the third the command that toggles the palette, and
    // the fourth its dock command, 0 for none. Here the layout and the toggle command share the
    // number 2100.
    LWindow* palette = mApp->RegisterToolbar(2100, true, 2100, 0);
    palette->Show();
    EXPECT_EQ(ToggleStatus(mApp.get(), 2100), std::make_pair(true, UInt16(0x12)));
    LCommander::SetUpdateCommandStatus(false);
    // Refusing the removal is what keeps the palette alive: the application hides the window
    // itself and the framework does not go on to delete it. The same object can therefore be shown
    // again by its command.
    EXPECT_FALSE(mApp->AllowSubRemoval(palette));
    EXPECT_FALSE(palette->IsVisible());
    // The check mark has to change with the visibility, so hiding must ask for a menu update.
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
    EXPECT_NE(LWindow::FetchWindowObject(palette->GetMacWindow()), nullptr);
    EXPECT_EQ(ToggleStatus(mApp.get(), 2100), std::make_pair(true, UInt16(0)));

    mApp->ProcessCommand(2100);
    EXPECT_TRUE(palette->IsVisible());
    mApp->ProcessCommand(2100);
    EXPECT_FALSE(palette->IsVisible());
    // Any other window is the framework's to close.
    LWindow* other = LWindow::CreateWindow(10850, mApp.get());
    // This window has the layout of the colour palette but was not made by RegisterToolbar. What
    // counts is being registered, not the layout number.
    EXPECT_TRUE(mApp->AllowSubRemoval(other));
    // AllowSubRemoval only gave permission, so the window still exists and the test deletes it.
    delete other;
}

TEST_F(AppTest, TheToggleHidesAVisiblePaletteAndShowsAHiddenOneInFront) {
    LWindow* toolbar = mApp->RegisterToolbar(2100, true, 2100, 0);
    LWindow* colours = mApp->RegisterToolbar(10850, false, 3621, 0);
    toolbar->Show();
    colours->Show();
    // Puts the other palette in front. The toolbar is then visible but covered in the order, which
    // separates "hide it if visible" from "bring it forward if not in front".
    UDesktop::SelectDeskWindow(colours);
    ASSERT_EQ(UDesktop::FetchTopFloater(), colours);

    LCommander::SetUpdateCommandStatus(false);
    mApp->ProcessCommand(2100);
    EXPECT_FALSE(toolbar->IsVisible());
    EXPECT_EQ(ToggleStatus(mApp.get(), 2100), std::make_pair(true, UInt16(0)));
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());

    // Cleared between the two toggles so that each has to raise the request by itself.
    LCommander::SetUpdateCommandStatus(false);
    mApp->ProcessCommand(2100);
    EXPECT_TRUE(toolbar->IsVisible());
    EXPECT_EQ(UDesktop::FetchTopFloater(), toolbar);
    EXPECT_EQ(ToggleStatus(mApp.get(), 2100), std::make_pair(true, UInt16(0x12)));
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
    // The second palette keeps its check mark through both toggles of the first.
    EXPECT_EQ(ToggleStatus(mApp.get(), 3621), std::make_pair(true, UInt16(0x12)));
}

// A dock command goes only to a palette that docks: the colour palette, docked at the left
// while it has no saved position, and not the plain window of the label toolbar.
TEST_F(AppTest, TheDockCommandComesWithADockablePaletteOnly) {
    constexpr CommandT kDockToolbar = 3622, kDockColors = 3623;
    // The dock command is passed here too, but this window is not one that docks, so the command
    // stays off.
    mApp->RegisterToolbar(2100, true, 2100, kDockToolbar);
    EXPECT_EQ(ToggleStatus(mApp.get(), kDockToolbar), std::make_pair(false, UInt16(0)));
    auto* colours =
        dynamic_cast<SDialogMenu*>(mApp->RegisterToolbar(10850, true, 3621, kDockColors));
    // The cast tells whether the layout produced a palette that can dock. The dock state below is
    // read through it.
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->GetDockState(), SDockable::dock_Left);
    // Hidden, the command is off; shown, it floats the palette and docks it again.
    EXPECT_EQ(ToggleStatus(mApp.get(), kDockColors), std::make_pair(false, UInt16(0)));
    colours->Show();
    EXPECT_EQ(ToggleStatus(mApp.get(), kDockColors).first, true);
    // The command switches on the current state: from docked left to floating, and the next time
    // back to the left side.
    mApp->ProcessCommand(kDockColors);
    EXPECT_EQ(colours->GetDockState(), SDockable::dock_None);
    mApp->ProcessCommand(kDockColors);
    EXPECT_EQ(colours->GetDockState(), SDockable::dock_Left);
}

// Shown by its toggle command with no project open, the colour palette has no layers to list
// and no colour to show.
TEST_F(AppTest, TheColourPaletteWithoutAProjectHasNothingToShow) {
    auto* palette = dynamic_cast<SColorPalette*>(mApp->RegisterToolbar(10850, true, 3621, 0));
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(palette->GetLayerPopup(), nullptr);
    ASSERT_NE(palette->GetSwatchGrid(), nullptr);
    // The palette is registered hidden, so the toggle command shows it, which is the way a user
    // gets to it without a project.
    mApp->ProcessCommand(3621);
    EXPECT_TRUE(palette->IsVisible());
    // No pass of the event loop runs in this test, so the refresh of the pseudo-menus is called by
    // hand.
    SPseudoMenu::UpdateAll();
    EXPECT_FALSE(palette->GetLayerPopup()->IsEnabled());
    // A maximum of 0 means an empty layer list, and a grid value of -1 means that no swatch is
    // selected.
    EXPECT_EQ(palette->GetLayerPopup()->GetMaxValue(), 0);
    EXPECT_FALSE(palette->GetSwatchGrid()->IsEnabled());
    EXPECT_EQ(palette->GetSwatchGrid()->GetValue(), -1);
}

struct FailureCase {
    const char* name;
    // A plain function pointer is enough because the throwing lambdas capture nothing.
    void (*thrower)();
    long shown;         // 0: not shown
    const char* logged; // null: not logged
};

class LoopFailureTest : public AppTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoopFailureTest, ShowsLongNumbersAndLogsTheRest) {
    const FailureCase& c = GetParam();
    // The log must be open before the failure. Otherwise the cases that expect an entry, and those
    // that expect none, would both see an empty log.
    CReportError::InitErrorReporting();
    RecordingReporter reporter;
    try {
        c.thrower();
    } catch (...) {
        // The function takes no argument and works on the exception being handled, so it has to be
        // called inside the catch block.
        LApplication::ReportCurrentFailure();
    }
    if (c.shown)
        EXPECT_EQ(reporter.mCodes, (std::vector<long>{c.shown}));
    else
        EXPECT_TRUE(reporter.mCodes.empty());
    if (c.logged)
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    else
        EXPECT_EQ(Log().find("Error number"), std::string::npos) << Log();
}

// The type of the thrown value decides the route. A framework exception with -43 and the long 1287
// are shown and not logged, while the int 2595 and a standard exception are logged and not shown.
// Throwing an int where a long was meant therefore hides the message from the user.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoopFailureTest,
    ::testing::Values(
        FailureCase{"FrameworkException", [] { throw LException(-43); }, -43, nullptr},
        FailureCase{"LongNumber", [] { throw long(1287); }, 1287, nullptr},
        FailureCase{"IntNumber", [] { throw int(2595); }, 0, "Error number = 2595"},
        FailureCase{"OtherException", [] { throw std::runtime_error("broken"); }, 0, "broken"}),
    DescribedCaseName());

class MenuBarTest : public AppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuBarTest, HasTheClassicMenusAndTheErrorLogOnlyWhileLogging) {
    // The bar is built once and asks at that moment whether logging is on, so this has to come
    // before MakeMenuBar.
    if (GetParam()) CReportError::InitErrorReporting();
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    ASSERT_NE(bar, nullptr);
    std::vector<ResIDT> ids;
    for (LMenu* menu : bar->Menus())
        ids.push_back(menu->GetMenuID());
    // The order is part of the check, with 133 ahead of 132. The error log's menu goes after 145
    // and before the submenus, which are installed last.
    std::vector<ResIDT> expected{128, 129, 130, 131, 133, 132, 134, 144, 145};
    if (GetParam()) expected.push_back(1152);
    expected.push_back(148); // the recent documents, a submenu
    expected.push_back(149); // Select Special, a submenu
    expected.push_back(150); // Send, a submenu
    // The Object menu's Effect, Shape, Align Text and Colors submenus.
    expected.insert(expected.end(), {142, 143, 146, 140});
    EXPECT_EQ(ids, expected);
    // Quit and Preferences are ordinary items of the File and Edit menus.
    ResIDT menuID = 0;
    MenuRef menu = nullptr;
    SInt16 item = 0;
    // A successful search fills in the menu's ID, its handle and the item's position. The ID alone
    // is enough here to tell File from Edit.
    ASSERT_TRUE(bar->FindMenuItem(cmd_Quit, menuID, menu, item));
    EXPECT_EQ(menuID, 129);
    ASSERT_TRUE(bar->FindMenuItem(cmd_Preferences, menuID, menu, item));
    EXPECT_EQ(menuID, 130);
    // The clipboard's commands, Paste Into after Paste.
    SInt16 pasteItem = 0;
    // The order of this list matters: 14 comes before 1231, so the position of Paste is known when
    // the item that must follow it is looked up.
    for (CommandT command : {12, 13, 14, 1231, 15}) {
        ASSERT_TRUE(bar->FindMenuItem(command, menuID, menu, item)) << command;
        EXPECT_EQ(menuID, 130) << command;
        if (command == 14) pasteItem = item;
        if (command == 1231) {
            EXPECT_EQ(item, pasteItem + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Logging, MenuBarTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// With the scripts folder beside the program, the Scripts menu follows the bar's own menus,
// before the error log's, with the folder's script between its first and last items; the
// application answers its items.
TEST_F(AppTest, TheScriptsMenuFollowsTheBarsMenusWhenItsFolderIsBesideTheProgram) {
    // Logging is on so that the error log's menu is in the bar and the Scripts menu's place ahead
    // of it can be checked.
    CReportError::InitErrorReporting();
    const std::filesystem::path scripts = mHome->Home() / "Scripts";
    std::filesystem::create_directories(scripts);
    std::ofstream(scripts / "go.sh") << "#!/bin/sh\n";
    // The script gets the owner's run permission, as a script meant to be started from a menu
    // would have.
    std::filesystem::permissions(scripts / "go.sh", std::filesystem::perms::owner_all);
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    ASSERT_NE(bar, nullptr);
    std::vector<ResIDT> ids;
    for (LMenu* menu : bar->Menus())
        ids.push_back(menu->GetMenuID());
    // Menu 135 stands between 145, the last of the bar's own menus, and 1152, the error log's. The
    // submenus keep their places behind it.
    EXPECT_EQ(ids, (std::vector<ResIDT>{128, 129, 130, 131, 133, 132, 134, 144, 145, 135, 1152, 148,
                                        149, 150, 142, 143, 146, 140}));
    LMenu* menu = bar->FetchMenu(135);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> items;
    for (SInt16 item = 1; item <= menu->CountItems(); ++item) {
        Str255 text{};
        GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(item), text);
        // Item texts come back as Pascal strings, with the length in byte 0.
        items.emplace_back(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    // The folder's one script sits between two separator lines, giving four items in all. The last
    // byte, C9, is the ellipsis in the Mac Roman encoding.
    EXPECT_EQ(items, (std::vector<std::string>{"-", "go.sh", "-", "Add Script\xC9"}));
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    // Script items have no command number of their own. The framework makes one from menu and
    // item, here for item 2, "go.sh", and the application has to enable that number.
    mApp->ProcessCommandStatus(LCommander::SyntheticCommandForMenuItem(135, 2), enabled, usesMark,
                               mark, name);
    EXPECT_TRUE(enabled);
}

// The Help menu ends the bar, after the error log's: the system's item, then Tutorial, Tips &
// Shortcuts and the web page; each of the program's items reaches its command through the
// synthetic command of its item, and the system's item opens the book without the program.
TEST_F(AppTest, TheHelpMenuEndsTheBarAndItsItemsReachTheirCommands) {
    CReportError::InitErrorReporting();
    const std::filesystem::path folder = mHome->Root() / "Help";
    std::filesystem::create_directories(folder / "Brindlemark Help");
    // The book needs a start page on disk, since opening it leads to this file's address.
    std::ofstream(folder / "Brindlemark Help" / "index.html") << "<html></html>";
    AHRegisterHelpFolder(folder.string());
    // The help folder says where books lie and this key says which one is the program's. Both are
    // set before the menu bar is made, so that the system's item can carry the book's name.
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         CFSTR("Brindlemark Help"));
    std::vector<std::string> pages, web;
    // Both openers are replaced by ones that write the address down, so no browser starts and the
    // test can compare the addresses. The setters return the previous opener, which is kept to be
    // put back.
    AHURIOpener helpBefore = AHSetURIOpener([&](const std::string& uri) {
        pages.push_back(uri);
        return OSStatus(noErr);
    });
    CInternetConfig::URIOpener webBefore =
        CInternetConfig::SetURIOpener([&](const std::string& uri) {
            web.push_back(uri);
            return OSStatus(noErr);
        });
    CInternetConfig::SetServiceAvailable(true);

    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(MenuBarMenus().size(), 2u);
    // The error log's menu is the last but one, so the Help menu has to come after it in the bar.
    EXPECT_EQ(GetMenuID(MenuBarMenus().end()[-2]), 1152);
    MenuRef help = MenuBarMenus().back();
    ASSERT_EQ(GetMenuID(help), kHMHelpMenuID);
    std::vector<std::string> texts;
    for (SInt16 item = 1; item <= CountMenuItems(help); ++item) {
        Str255 text;
        GetMenuItemText(help, MenuItemIndex(item), text);
        texts.emplace_back(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Brindlemark Help", "Tutorial", "Tips & Shortcuts",
                                               "Brindlemark on the Web"}));

    LCommander::SwitchTarget(mApp.get());
    // Starts at item 2, because item 1 belongs to the system and has no command in the program.
    for (SInt16 item = 2; item <= 4; ++item) {
        // Packs the choice as the Menu Manager returns it, with the menu's ID in the high word and
        // the item in the low word. The same value goes along as the command's parameter.
        SInt32 choice = SInt32(UInt32(UInt16(kHMHelpMenuID)) << 16 | UInt16(item));
        const CommandT command = bar->FindCommand(choice);
        EXPECT_EQ(command, LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, item));
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        mApp->ProcessCommandStatus(command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << "item " << item;
        EXPECT_TRUE(mApp->ProcessCommand(command, &choice)) << "item " << item;
    }
    const std::string book = "file://" + folder.string() + "/Brindlemark%20Help/index.html";
    // Items 2 and 3 open the book at their own anchors and item 4 goes to the web opener, so there
    // are two help pages and one web page. The space in the folder's name appears as %20.
    EXPECT_EQ(pages, (std::vector<std::string>{book + "#tutorial", book + "#tips"}));
    EXPECT_EQ(web, std::vector<std::string>{"https://www.example.com/brindlemark/"});
    // A false result means that the system has dealt with the choice and nothing is left for the
    // program to do. The page added to the list is the book itself, without an anchor.
    EXPECT_FALSE(MenuChosen(kHMHelpMenuID, 1));
    EXPECT_EQ(pages.back(), book);

    // The openers, the help folder and the bundle key are global, so all are put back here. A null
    // value takes the key out again.
    CInternetConfig::SetURIOpener(webBefore);
    AHSetURIOpener(helpBefore);
    AHRegisterHelpFolder("");
    CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                         nullptr);
}

// Keeps an event waiting for the splash screen for ten seconds.
class EventStream : public LPeriodical {
public:
    // Sixty ticks make a second, so 600 ticks are the ten seconds.
    EventStream() : mEnd(TickCount() + 600) {}
    void SpendTime(const EventRecord&) override {
        // Stops topping up while more than four events wait. The queue then stays filled without
        // growing as long as the splash screen keeps drawing from it.
        if (TickCount() > mEnd || EventsQueueLength() > 4) return;
        EventRecord event{};
        event.what = keyUp;
        event.when = TickCount();
        EventsInject(event);
    }

private:
    UInt32 mEnd;
};

TEST_F(AppTest, TheSplashScreenDrawsFromPendingEventsForABoundedTimeThenCloses) {
    EventStream stream;
    stream.StartRepeating();
    // One call by hand puts an event into the queue before the splash screen first looks at it.
    // Otherwise it could find nothing pending.
    stream.SpendTime(EventRecord{});
    const UInt32 start = TickCount();
    mApp->ShowSplashScreen();
    const UInt32 spent = TickCount() - start;
    EXPECT_GE(spent, 60u); // the splash window's own time
    // The wait for pending events is capped, and the extra 60 ticks allow for the splash window's
    // own second. Without the cap, the stream of events would hold up the start.
    EXPECT_LT(spent, SBrindlemarkApp::kSplashPendingEventTicks + 60);
    EXPECT_EQ(GetWindowList(), nullptr);
}

TEST_F(AppTest, AFailingSplashScreenIsLoggedAndClosedAndStartUpGoesOn) {
    CReportError::InitErrorReporting();
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    // Run first, because it makes the data folder that is taken away again below and shows the
    // splash screen once without trouble.
    mApp->Initialize();
    // The data folder is gone when the splash screen looks into it.
    std::filesystem::remove_all(mHome->Home() / "Brindlemark Data");
    const std::string before = Log();
    EXPECT_NO_THROW(mApp->ShowSplashScreen());
    // The search starts where the log ended before the call, so an entry written during Initialize
    // cannot pass for this failure. The code -43 is the Mac's "file not found".
    EXPECT_NE(Log().find("Error number = -43", before.size()), std::string::npos) << Log();
    for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
        EXPECT_NE(LWindow::FetchWindowObject(w)->GetPaneID(), SBrindlemarkApp::kSplashLayoutID);
}

// Chooses Quit on its first turn in the event loop (not in the splash screen's).
class Quitter : public LPeriodical {
public:
    void SpendTime(const EventRecord&) override {
        // Periodicals also get time while the splash screen runs. The application is not yet
        // processing events at that point, and this turn is then passed over.
        if (LApplication::GetApplication()->GetState() != programState_ProcessingEvents) return;
        // Stopping comes before the command, so Quit is sent once even if more turns follow.
        StopRepeating();
        LCommander::GetTarget()->ProcessCommand(cmd_Quit);
    }
};

TEST_F(AppTest, RunGoesFromTheMenuBarThroughStartUpToQuit) {
    Quitter quitter;
    // Has to be started before Run, which does not return until Quit has been chosen.
    quitter.StartRepeating();
    mApp->Run();
    EXPECT_EQ(mApp->GetState(), programState_Quitting);
    ASSERT_NE(LMenuBar::GetCurrentMenuBar(), nullptr);
    EXPECT_NE(LMenuBar::GetCurrentMenuBar()->FetchMenu(145), nullptr);
    EXPECT_EQ(mApp->GetPaletteWindows().size(), 2u);
    // Launched without documents: started up.
    EXPECT_NE(std::find(gSteps.begin(), gSteps.end(), "startup"), gSteps.end());
}

class PreferencesTest : public AppTest, public ::testing::WithParamInterface<bool> {};

// Quitting saves the preferences, but only once start-up restored them: one that ended
// earlier leaves the stored record as it was.
TEST_P(PreferencesTest, AreSavedAtQuitOnlyAfterTheyWereRestored) {
    const bool initialised = GetParam();
    // The test makes the preferences object itself, on the fixture's file. Initialize then
    // restores this object, as WasRestored shows, and the application's destructor saves it.
    SPreferences preferences(SPreferences::kPreferencesID, mPrefs);
    if (initialised) {
        mApp->MakeMenuBar();
        mApp->Initialize();
        EXPECT_TRUE(preferences.WasRestored());
    }
    // Deleting the application is what saves here, so the record is looked for after this line.
    mApp.reset();
    // Get1Resource searches the current resource file and no other, so the preferences file has to
    // be selected first. Otherwise a record in it would go unnoticed.
    UseResFile(mPrefs);
    Handle record = Get1Resource(SPreferences::sResType, SPreferences::kPreferencesID);
    EXPECT_EQ(record != nullptr, initialised);
    if (record) ReleaseResource(record);
}

INSTANTIATE_TEST_SUITE_P(StartUp, PreferencesTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "Initialised" : "EndedEarly";
});

// The welcome screen at start-up and the click sounds are settings the application holds:
// restored from the record before start-up asks for them, and saved as they stand at quit.
TEST_F(AppTest, TheSettingsTheApplicationHoldsComeFromTheRecordAndGoBackToIt) {
    SPreferences preferences(SPreferences::kPreferencesID, mPrefs);
    // Both settings start opposite to what the record will say. They can end up as recorded only
    // if Initialize takes them from the record.
    SBrindlemarkApp::sNewOnStartup = true;
    SPlaySoundsCommandAttachment::SetPlaySounds(false);
    // Filled in to build the stored record: no welcome screen, sounds on.
    preferences.Kept().newOnStartup = 0;
    preferences.Kept().playSounds = 1;
    {
        // A record that says no welcome screen, and sounds.
        const std::vector<UInt8> stored = preferences.BuildRecord();
        UseResFile(mPrefs);
        Handle record = NewHandle(Size(stored.size()));
        std::copy(stored.begin(), stored.end(), *record);
        // From here on the handle belongs to the resource file, so the test does not dispose of
        // it.
        AddResource(record, SPreferences::sResType, SPreferences::kPreferencesID, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
    // The copy in memory is turned round after the record is stored. The values 0 and 1 can now
    // come only from reading the resource, not from what the object still held.
    preferences.Kept().newOnStartup = 1;
    preferences.Kept().playSounds = 0;
    mApp->MakeMenuBar();
    mApp->Initialize();
    EXPECT_FALSE(SBrindlemarkApp::sNewOnStartup);
    EXPECT_TRUE(SPlaySoundsCommandAttachment::GetPlaySounds());
    // Changed while running (the preferences dialog, the Play Sounds command), they are saved
    // as they stand.
    SBrindlemarkApp::sNewOnStartup = true;
    SPlaySoundsCommandAttachment::SetPlaySounds(false);
    // The changed settings, welcome screen on and sounds off, are collected and written while the
    // application is destroyed.
    mApp.reset();
    // Turned round once more, so that the 1 and the 0 checked at the end must come from the saved
    // record through ApplyRecord.
    preferences.Kept().newOnStartup = 0;
    preferences.Kept().playSounds = 1;
    UseResFile(mPrefs);
    Handle saved = Get1Resource(SPreferences::sResType, SPreferences::kPreferencesID);
    ASSERT_NE(saved, nullptr);
    preferences.ApplyRecord(reinterpret_cast<const UInt8*>(*saved), size_t(GetHandleSize(saved)));
    EXPECT_EQ(preferences.Kept().newOnStartup, 1);
    EXPECT_EQ(preferences.Kept().playSounds, 0);
}

TEST_F(AppTest, TheDrawingQueueRunsAQueuedTaskOnItsThreadAsTheLoopTurnsUntilTheTeardown) {
    struct Noting : SDrawingTask {
        void* Run() override {
            // Noted while the task runs, as the current thread tells nothing afterwards.
            onDrawingThread = !LThread::GetCurrentThread()->IsMainThread();
            // The task reports its own end. Without this state IsDone would stay false and the
            // loop below would use up all its passes.
            SetState(kCompleted);
            return nullptr;
        }
        bool onDrawingThread = false;
    };
    EXPECT_EQ(SDrawingTaskQueue::TheSingleton(), nullptr);
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    SDrawingTaskQueue* queue = SDrawingTaskQueue::TheSingleton();
    ASSERT_NE(queue, nullptr);
    // The plain pointer keeps access to the test's own field, while the reference below keeps the
    // task alive after the queue is done with it.
    auto* noting = new Noting;
    HORef<SDrawingTask> task = noting;
    queue->QueueTaskAsync(task);
    // The drawing thread gets its time when the event loop turns, so passes are made until the
    // task is done. The limit of five turns a stuck queue into a failed check and not an endless
    // loop.
    for (int pass = 0; pass < 5 && !task->IsDone(); ++pass)
        mApp->ProcessNextEvent();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(noting->onDrawingThread);
    // Counted while the queue still exists, so that the loss of exactly one thread can be checked
    // after the teardown.
    const UInt32 threads = LThread::CountThreads();
    mApp.reset();
    EXPECT_EQ(SDrawingTaskQueue::TheSingleton(), nullptr);
    EXPECT_EQ(LThread::CountThreads(), threads - 1) << "the drawing thread ends with the queue";
}

// Kept outside the test because the observer is a lambda without captures and can reach only names
// at this level.
std::vector<std::string> gTeardown;

TEST_F(AppTest, TeardownClosesTheCacheAndReleasesTheRegistriesInReverseOrder) {
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    gTeardown.clear();
    // Set after Initialize and before the application is deleted. The observer is static, and the
    // fixture's TearDown removes it.
    SBrindlemarkApp::SetTeardownObserver([](const char* step) { gTeardown.push_back(step); });
    mApp.reset();
    // What uses other parts goes before them: the drawing queue comes first and the drawing
    // library last. A step put in a new place shows up here as a changed list.
    EXPECT_EQ(gTeardown,
              (std::vector<std::string>{"drawing queue", "preferences", "glyph cache", "mailer",
                                        "print registry", "window registry", "shape registry",
                                        "colour registry", "effect registry", "font registry",
                                        "file registry", "graphic registry", "drawing library"}));
    // The accessors must return null after the teardown. An old pointer left in one of them would
    // lead later callers to a deleted registry.
    EXPECT_EQ(SFileRegistry::Registry(), nullptr);
    EXPECT_EQ(SGraphicRegistry::TheGraphicRegistry(), nullptr);
    EXPECT_EQ(SFontRegistry::Registry(), nullptr);
    EXPECT_EQ(SEffectRegistry::Registry(), nullptr);
    EXPECT_EQ(SColorRegistry::Registry(), nullptr);
    EXPECT_EQ(SShapeRegistry::Registry(), nullptr);
    EXPECT_EQ(SWindowRegistry::Registry(), nullptr);
    EXPECT_EQ(GetGlyphMan(), nullptr);
}

// Hears the appearance, display and graphic-file notices the application passes on.
class NoticeJournal : public SAppearanceListener, public SDisplayManagerListener, public LListener {
public:
    void OnAppearanceChanged(const AEDesc&) override { gSteps.push_back("appearance"); }
    void OnSystemFontChanged(const AEDesc&) override { gSteps.push_back("system font"); }
    void OnSmallSystemFontChanged(const AEDesc&) override { gSteps.push_back("small font"); }
    void OnViewsFontChanged(const AEDesc&) override { gSteps.push_back("views font"); }
    // The event's number goes into the entry, which shows that it is passed through to the
    // listener unchanged.
    void OnDisplayManagerEvent(const AEDesc&, long id) override {
        gSteps.push_back("display " + std::to_string(id));
    }
    void ListenToMessage(MessageT message, void* param) override {
        // The parameter is an FSSpec for this message alone, so other messages have to be turned
        // away before the cast.
        if (message != msg_GraphicFileModified) return;
        const FSSpec& file = *static_cast<const FSSpec*>(param);
        gSteps.push_back("graphic " +
                         std::string(reinterpret_cast<const char*>(file.name + 1), file.name[0]));
    }
};

class NotedHandler : public SAppleEventHandler {
public:
    // The number in the entry tells a handled event from one that went on to the listeners.
    void HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long number) override {
        gSteps.push_back("handler " + std::to_string(number));
    }
};

struct RoutingCase {
    const char* name;
    SInt32 number;
    bool registered; // a handler registered under the number first
    std::vector<std::string> heard;
};

class AppEventRouting : public AppTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(AppEventRouting, GoesToTheDispatcherThenTheListenersThenTheFramework) {
    const RoutingCase& c = GetParam();
    NoticeJournal journal;
    // Registering is what changes the route: 5001 reaches the appearance listener by default, but
    // with a handler in place the log holds "handler 5001" and no "appearance".
    if (c.registered) mApp->GetDispatcher().RegisterHandler(c.number, new NotedHandler);
    // Empty descriptors are enough, because the route depends on the number and the journal does
    // not look into the event.
    StAEDescriptor event, reply, result;
    mApp->HandleAppleEvent(event, reply, result, c.number);
    EXPECT_EQ(gSteps, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    SBrindlemarkApp, AppEventRouting,
    ::testing::Values(RoutingCase{"appearance", 5001, false, {"appearance"}},
                      RoutingCase{"system font", 5002, false, {"system font"}},
                      RoutingCase{"small system font", 5003, false, {"small font"}},
                      RoutingCase{"views font", 5004, false, {"views font"}},
                      RoutingCase{"display", 1006, false, {"display 1006"}},
                      RoutingCase{"a registered handler comes first", 5001, true, {"handler 5001"}},
                      RoutingCase{"a registered number of its own", 3003, true, {"handler 3003"}},
                      // The framework's own: the open-application event starts up.
                      RoutingCase{"the framework s event", 1001, false, {"startup"}}),
    DescribedCaseName());

TEST_F(AppTest, AChangedDisplayReachesTheDisplayListenersOnceThroughTheApplicationsEvent) {
    CReportError::InitErrorReporting();
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    // In these tests the notice travels as an Apple event that the application sends to itself.
    // The model director is made so that the event is received, unlike in the routing cases, which
    // call HandleAppleEvent directly.
    mApp->MakeModelDirector();
    mApp->Initialize();
    NoticeJournal journal;
    // Initialize has logged steps by now, and just the notices after this point are of interest.
    gSteps.clear();
    // Rectangles are top, left, bottom, right: the first screen is 800 wide and 600 high, and the
    // second adjoins it from 800 to 1400.
    const QDScreenFacts two[] = {{{0, 0, 600, 800}, 32}, {{0, 800, 600, 1400}, 32}};
    WindowsChangeScreens(two, 2);
    // One entry for the whole change, although it concerns two screens.
    EXPECT_EQ(gSteps, std::vector<std::string>{"display 1006"});

    // Once the application is gone, a change sends nothing (which would fail, and be logged).
    mApp.reset();
    gSteps.clear();
    const std::string before = Log();
    // Going from two screens to one is a real change again, so the silence comes from the
    // application being gone and not from nothing having changed.
    WindowsChangeScreens(two, 1);
    EXPECT_TRUE(gSteps.empty());
    EXPECT_EQ(Log(), before);
    // The screens are global and are put back for the tests that follow.
    QDResetScreens();
}

TEST_F(AppTest, TheDesktopsThemeAndFontReachTheAppearanceListenersThroughTheApplicationsEvents) {
    CReportError::InitErrorReporting();
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->MakeModelDirector();
    mApp->Initialize();
    NoticeJournal journal;
    gSteps.clear();
    WindowsChangeDesktopAppearance(DesktopAppearanceChange::InterfaceFont);
    // A changed interface font arrives as the views-font notice alone. The theme below arrives as
    // the appearance notice alone.
    EXPECT_EQ(gSteps, std::vector<std::string>{"views font"});
    gSteps.clear();
    WindowsChangeDesktopAppearance(DesktopAppearanceChange::Theme);
    EXPECT_EQ(gSteps, std::vector<std::string>{"appearance"});

    // Once the application is gone, a change sends nothing (which would fail, and be logged).
    mApp.reset();
    gSteps.clear();
    const std::string before = Log();
    WindowsChangeDesktopAppearance(DesktopAppearanceChange::InterfaceFont);
    EXPECT_TRUE(gSteps.empty());
    EXPECT_EQ(Log(), before);
}

TEST_F(AppTest, AnEventNobodyHandlesIsRefusedToTheSender) {
    NoticeJournal journal;
    StAEDescriptor event, reply, result;
    // With no handler, listener or framework case for the number, the refusal is thrown as an
    // error code, which is how the sender learns of it.
    EXPECT_THROWS_CODE(mApp->HandleAppleEvent(event, reply, result, 5005), errAEEventNotHandled);
    EXPECT_TRUE(gSteps.empty());
}

// An event of changed graphic files whose direct object is the descriptor made by fill.
void SendGraphicsChanged(NotingApp& app, const std::function<void(AEDesc&)>& fill) {
    // These descriptors release their contents when they go out of scope, also when one of the
    // calls below throws.
    StAEDescriptor target, event, reply, result, direct;
    ProcessSerialNumber self{0, kCurrentProcess};
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent('BMrk', 'grch', &target, kAutoGenerateReturnID,
                                                kAnyTransactionID, &event));
    fill(direct);
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyDirectObject, &direct));
    // Delivered by a direct call and not through AESend, so an error thrown while the event is
    // handled comes straight back to the test, which checks its code.
    app.HandleAppleEvent(event, reply, result, SBrindlemarkApp::ae_GraphicFilesChanged);
}

FSSpec FileNamed(const std::string& name) {
    // Volume and folder stay zero, because the journal reads just the name. The name has to fit
    // the record's Pascal string; "rose.pct" gets the length byte 8.
    FSSpec file{};
    file.name[0] = UInt8(name.size());
    std::copy(name.begin(), name.end(), file.name + 1);
    return file;
}

TEST_F(AppTest, ChangedGraphicFilesAreAnnouncedOneByOneThroughTheGraphicRegistry) {
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    NoticeJournal journal;
    SGraphicRegistry::TheGraphicRegistry()->AddListener(&journal);
    gSteps.clear();
    SendGraphicsChanged(*mApp, [](AEDesc& list) {
        ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
        for (const char* name : {"rose.pct", "tulip.pct"}) {
            const FSSpec file = FileNamed(name);
            // Index 0 appends to the list, so the files keep the order of the names and are
            // announced in it.
            ASSERT_EQ(AEPutPtr(&list, 0, typeFSS, &file, sizeof file), noErr);
        }
    });
    EXPECT_EQ(gSteps, (std::vector<std::string>{"graphic rose.pct", "graphic tulip.pct"}));

    // Not a list: refused with the error of reading it, nothing announced.
    gSteps.clear();
    // The direct object is plain text here, which cannot be read as the list of files. The error
    // is raised before the first announcement, so the journal stays empty.
    EXPECT_THROWS_CODE(SendGraphicsChanged(*mApp,
                                           [](AEDesc& text) {
                                               ASSERT_EQ(AECreateDesc(typeChar, "rose", 4, &text),
                                                         noErr);
                                           }),
                       errAECoercionFail);
    EXPECT_TRUE(gSteps.empty());
    SGraphicRegistry::TheGraphicRegistry()->RemoveListener(&journal);
}

TEST_F(AppTest, InitializeMapsTheApplicationsEventsAndRegistersThePreferencesHandler) {
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    // An event is known by its class and ID outside and by one number inside. These pairs must be
    // mapped, or the dispatcher would not see the numbers it has handlers for.
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('aevt', 'pref'), SBrindlemarkApp::ae_Preferences);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('appr', 'thme'), 5001);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('appr', 'vfnt'), 5004);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('BMrk', 'dspl'), SBrindlemarkApp::ae_DisplayChanged);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('BMrk', 'grch'),
              SBrindlemarkApp::ae_GraphicFilesChanged);
    // The clipboard's events reach the documents under their numbers.
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('misc', 'copy'), 3003);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('misc', 'cut '), 3005);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber('misc', 'past'), 3012);
    EXPECT_TRUE(mApp->GetDispatcher().HasHandler(SBrindlemarkApp::ae_Preferences));
    EXPECT_TRUE(URegistrar::ClassIsRegistered(SForeignWindowAttachment::class_ID));
}

// The clipboard commands' redo and undo texts (items 1 and 2) and their stop alerts.
TEST_F(AppTest, TheClipboardCommandsResourcesAreThere) {
    for (SInt16 list : {1211, 1213, 1214, 1231})
        for (SInt16 index : {1, 2}) {
            // The text starts empty and stays so when the list or the item does not exist, so a
            // length above 0 shows that the string was found.
            Str255 text = {};
            GetIndString(text, list, index);
            EXPECT_GT(text[0], 0) << list << " item " << index;
        }
    for (SInt16 alert : {1213, 1214}) {
        // An alert needs both its ALRT resource and the DITL item list of the same number, so both
        // are looked up.
        EXPECT_NE(GetResource(FourCC("ALRT"), alert), nullptr) << alert;
        EXPECT_NE(GetResource(FourCC("DITL"), alert), nullptr) << alert;
    }
}

// The Font menu after start-up: the type styles, then the fonts the registry lists in its
// order, the default the one the program's resources name; the font commands' texts are there.
TEST_F(AppTest, TheFontMenuListsTheStylesThenTheFontsInOrderWithTheDefault) {
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    const SFontRegistry* registry = SFontRegistry::Registry();
    ASSERT_NE(registry, nullptr);
    LMenu* fonts = LMenuBar::GetCurrentMenuBar()->FetchMenu(144);
    ASSERT_NE(fonts, nullptr);
    const CommandT styles[] = {401, 402, 403, 3413, 3414, 3415};
    // There is one fixed item more than there are styles, so 7 items precede the first font.
    ASSERT_EQ(registry->GetFixedItemCount(), std::size(styles) + 1);
    for (size_t i = 0; i < std::size(styles); ++i)
        EXPECT_EQ(fonts->CommandFromIndex(SInt16(i + 1)), styles[i]);
    ASSERT_GT(registry->CountFonts(), 0);
    // Fixed items plus fonts must make up the whole menu. A font's place in the menu is then its
    // place in the registry moved by the fixed count.
    EXPECT_EQ(fonts->CountItems(), SInt16(registry->GetFixedItemCount() + registry->CountFonts()));
    // The accessor of the table is not a const one. The cast is for reading the order and nothing
    // is changed through it.
    FontTable& table = const_cast<SFontRegistry*>(registry)->GetFontTable();
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), SFontRegistry::ComparePolyfontNames));
    UInt16 kind = 0;
    EXPECT_STREQ(registry->GetDefaultFontName(kind), "DejaVu Sans");

    for (SInt16 list : {303, 401, 402, 403, 3402, 3413, 3414, 3415, 3430, 3431})
        for (SInt16 index : {1, 2}) {
            Str255 text = {};
            GetIndString(text, list, index);
            EXPECT_GT(text[0], 0) << list << " item " << index;
        }
}

// Ends the dialog on duty with its Cancel message, noting its layout.
class DialogCanceller : public LPeriodical {
public:
    // Starts itself, so it must be created before the command that opens the dialog.
    DialogCanceller() { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        // Climbs from the current target towards the application until it meets a dialog handler.
        // With no dialog open it finds none, and the turn passes without an entry.
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander())
            if (auto* handler = dynamic_cast<StDialogHandler*>(c)) {
                gSteps.push_back("dialog " + std::to_string(handler->GetDialog()->GetPaneID()));
                // Sent to the handler as if its Cancel button had been pressed. The search ends
                // right after it, so one dialog is answered per turn.
                handler->ListenToMessage(901, nullptr);
                return;
            }
    }
};

TEST_F(AppTest, ThePreferencesCommandReachesThePreferencesDialogThroughTheEvent) {
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    mApp->MakeModelDirector();
    LCommander::SwitchTarget(mApp.get());
    gSteps.clear();
    DialogCanceller canceller;
    // The call does not return until the dialog is closed, which the canceller does from within
    // the dialog's loop. The single entry also shows that the dialog opened once.
    EXPECT_TRUE(mApp->ProcessCommand(SBrindlemarkApp::cmd_Preferences));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"dialog 1200"}));
}

TEST_F(AppTest, TheApplicationsPreferencesPropertyIsThePreferencesObject) {
    // The property comes back as a new object that the caller must delete, hence the owning
    // pointer.
    std::unique_ptr<LModelObject> prefs(
        mApp->GetModelProperty(SPreferencesModelObject::pPreferences));
    EXPECT_NE(dynamic_cast<SPreferencesModelObject*>(prefs.get()), nullptr);
    EXPECT_EQ(prefs->GetSuperModel(), mApp.get());
    // A different property must not yield the preferences object. The cast gives null for another
    // kind of object and for a null result alike.
    std::unique_ptr<LModelObject> other(mApp->GetModelProperty(pClass));
    EXPECT_EQ(dynamic_cast<SPreferencesModelObject*>(other.get()), nullptr);
}

class NotedPseudoMenu : public SPseudoMenu {
public:
    void UpdateCommands() override { gSteps.push_back("pseudo-menu"); }
};

TEST_F(AppTest, UpdatingTheMenusRefreshesThePseudoMenus) {
    // Existing is enough to be on the list of pseudo-menus; the test registers it nowhere.
    NotedPseudoMenu palette;
    mApp->UpdateMenus();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"menus", "pseudo-menu"}));
}

TEST_F(AppTest, TheStartUpFlagGoesFromThePreferencesToTheApplicationAndBack) {
    SPreferences preferences(SPreferences::kPreferencesID, mPrefs);
    preferences.Kept().newOnStartup = 1;
    preferences.Restore();
    // Set against the expected value, so that Initialize has to turn it on.
    SBrindlemarkApp::sNewOnStartup = false;
    delete LMenuBar::GetCurrentMenuBar();
    mApp->MakeMenuBar();
    mApp->Initialize();
    // Nothing stored: the record's default (a new project at start-up) holds.
    EXPECT_TRUE(SBrindlemarkApp::sNewOnStartup);
    EXPECT_TRUE(SPreferencesModelObject::GetNewOnStartup());
    // The setter must reach the application's own flag, as that is the one saved at quit. The copy
    // in the preferences object changes from 1 to 0 when the application is destroyed.
    SPreferencesModelObject::SetNewOnStartup(false);
    EXPECT_FALSE(SBrindlemarkApp::sNewOnStartup);
    mApp.reset();
    EXPECT_EQ(preferences.Kept().newOnStartup, 0);
}

} // namespace
