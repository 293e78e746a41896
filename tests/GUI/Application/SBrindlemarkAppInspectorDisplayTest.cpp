// The application's text inspector on the virtual display: made at start-up from the program's
// interface file, shown and hidden by the Window menu's command, brought up to date by the
// menu update, told of a canvas's selection and of its going, and gone with the application.

#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"
#include "GUI/Application/ProgramFileSupport.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/CanvasTestSupport.h"
#include "GUI/Panes/ColorChipBrowser/SColorChipBrowser.h"
#include "GUI/Panes/TextInspector/STextInspector.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/HIView/Nibs.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Starts a whole application for each test and checks its text inspector through the static
// pointer SBrindlemarkApp::mpTextInspector. The fixture opens the resources, a preferences fork
// and a temporary home first, then builds the application, its menu bar and its start-up state in
// that order, and undoes them with the application going first. StartedApp makes the start-up
// calls public, so that the fixture can make them one at a time. Events, windows, menus and the
// current command target are shared by the whole process, so they are reset around each test or
// put back within it.
class StartedApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::Initialize;
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::SBrindlemarkApp;
};

// Answers the radial gradient command checked.
class GradientTarget : public LCommander {
public:
    GradientTarget() : LCommander(nullptr) {}
    // Commands other than 3643 leave the arguments as the caller set them and are not passed on.
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr) override {
        if (command != 3643) return;
        enabled = usesMark = true;
        mark = 18;
    }
};

class AppInspector : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest still runs TearDown after this skip; mApp is null then, so TearDown returns
        // at once.
        if (!DisplayTestSupport::OpenDisplay()) GTEST_SKIP() << "no display";
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        // The callback accepts the fork's bytes and drops them, reporting success, so it writes no
        // preferences to disk.
        mPrefs = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPrefs, -1);
        mHome = std::make_unique<TemporaryHome>("bm-app-inspector");
        CReportError::InitErrorReporting();
        SRegisterPPClasses();
        mAppFile = MakeProgramFile(mHome->Home());
        ASSERT_NE(mAppFile, nullptr);
        NibsSetInterfaceFolder(BM_INTERFACE_FOLDER);
        mApp = std::make_unique<StartedApp>(*mAppFile, *mAppFile, mPrefs);
        SBrindlemarkApp::sNewOnStartup = false;
        // A bar left over from earlier goes before the application makes its own; deleting null
        // does nothing.
        delete LMenuBar::GetCurrentMenuBar();
        mApp->MakeMenuBar();
        mApp->Initialize();
    }
    void TearDown() override {
        if (mApp == nullptr) return;
        // The application goes while the home folder, error reporting and both resource files it
        // was started with are still there.
        mApp.reset();
        // The current bar is asked for again only now, after the application's destructor has had
        // its chance to change it.
        if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar()) delete bar;
        NibsSetInterfaceFolder("");
        CReportError::TerminateErrorReporting();
        mHome.reset();
        CloseResFile(mPrefs);
        CloseResFile(mResources);
        MenusHeadless::Reset();
        WindowsReset();
        EventsReset();
    }

    std::string Log() const { return mHome->ErrorLogText(); }
    // Asks for the command's status without carrying it out, and returns whether it is enabled and
    // its mark. A mark of 0 also results when nothing sets one.
    std::pair<bool, UInt16> Toggle() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        mApp->ProcessCommandStatus(SBrindlemarkApp::cmd_ToggleInspector, enabled, usesMark, mark,
                                   name);
        return {enabled != 0, mark};
    }

    SInt16 mResources = -1;
    SInt16 mPrefs = -1;
    std::unique_ptr<TemporaryHome> mHome;
    std::unique_ptr<MFileSpec> mAppFile;
    std::unique_ptr<StartedApp> mApp;
};

TEST_F(AppInspector, StartUpShowsTheInspectorWhichTheWindowMenuHides) {
    STextInspector* inspector = SBrindlemarkApp::mpTextInspector;
    ASSERT_NE(inspector, nullptr) << Log();
    EXPECT_EQ(Log().find("Error number = 2584"), std::string::npos) << Log();
    // The display may show the window late, so the test waits before reading the mark: 18 while
    // shown, 0 once hidden.
    ASSERT_TRUE(DisplayTestSupport::WaitShown(inspector->GetWindow()));
    EXPECT_EQ(Toggle(), (std::pair<bool, UInt16>{true, 18}));
    mApp->ProcessCommand(SBrindlemarkApp::cmd_ToggleInspector);
    EXPECT_FALSE(IsWindowVisible(inspector->GetWindow()));
    EXPECT_EQ(Toggle(), (std::pair<bool, UInt16>{true, 0}));
}

TEST_F(AppInspector, TheMenuUpdateBringsTheChipsUpToDate) {
    ASSERT_NE(SBrindlemarkApp::mpTextInspector, nullptr) << Log();
    GradientTarget target;
    // The target is a local object, so it is taken out again straight after the update. Its mark
    // of 18 for command 3643 has to reach the chips' registry as kRadialGradientFill.
    LCommander::SwitchTarget(&target);
    mApp->UpdateMenus();
    LCommander::SwitchTarget(nullptr);
    ASSERT_NE(SColorChipBrowser::Registry(), nullptr);
    EXPECT_EQ(SColorChipBrowser::Registry()->GetGradientType(), kRadialGradientFill);
}

TEST_F(AppInspector, ACanvasTellsTheInspectorOfItsSelectionAndItsGoing) {
    STextInspector* inspector = SBrindlemarkApp::mpTextInspector;
    ASSERT_NE(inspector, nullptr) << Log();
    // Rect runs top, left, bottom, right, so this window is 300 wide and 200 high, the size of the
    // pane.
    auto window = std::make_unique<LWindow>(mApp.get(), Rect{100, 100, 300, 400}, nullptr,
                                            documentProc, windAttr_Enabled | windAttr_Targetable);
    // A pane built while this default view is set is placed inside the window, which then owns it;
    // hence the bare pointer.
    LPane::SetDefaultView(window.get());
    auto* pane =
        new SQuilloryPane(CanvasTest::FillingPane('qlpn', 300, 200), CanvasTest::ImageOf(300, 200));
    LPane::SetDefaultView(nullptr);
    pane->SetModel(new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0));
    HORef<SSite> text = new SSite(kTextSite, 0, {0, 0}, 300, 120, 1, "Times");
    // The site joins the panel's list before it is selected, so the selection names a site that
    // the model holds.
    pane->Model()->Panel()->GetSiteList().push_back(text);
    pane->SetSelection(text);
    EXPECT_EQ(inspector->GetPane(), pane);
    // Destroys the pane along with its window. From here the pane pointer dangles, so the last
    // check compares with null instead.
    window.reset();
    EXPECT_EQ(inspector->GetPane(), nullptr);
}

} // namespace
