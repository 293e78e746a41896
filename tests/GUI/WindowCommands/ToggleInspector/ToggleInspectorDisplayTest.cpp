// The Window menu's text inspector command on the virtual display, over the inspector built
// from the program's interface file: its status without an inspector, toggles that hide and
// show the window with the check mark following, and a show that fails keeping the mark.

#include "GUI/WindowCommands/ToggleInspector/SToggleInspectorCommand.h"

#include "GUI/Panes/TextInspector/InspectorTestSupport.h"

namespace {

using namespace InspectorTest;

constexpr CommandT cmd_ToggleInspector = 3622;

// The application's side: the commander that owns the command.
class AppCommander : public LCommander {
public:
    AppCommander() : LCommander(nullptr) {}
};

class ToggleInspector : public InspectorFixture {
protected:
    void SetUp() override {
        InspectorFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        mShown = mInspector.get();
        mToggle = new SToggleInspectorCommandAttachment(cmd_ToggleInspector, &mApp, &mShown);
    }

    Status Toggled() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        mApp.ProcessCommandStatus(cmd_ToggleInspector, enabled, usesMark, mark, name);
        EXPECT_TRUE(usesMark);
        return {enabled != 0, mark};
    }
    void Toggle() {
        EXPECT_TRUE(mApp.ProcessCommand(cmd_ToggleInspector));
        Settle();
    }
    bool Visible() { return IsWindowVisible(Window()); }

    AppCommander mApp;
    STextInspector* mShown = nullptr;
    SToggleInspectorCommandAttachment* mToggle = nullptr;
};

TEST_F(ToggleInspector, TogglingTwiceShowsTheInspectorAgain) {
    EXPECT_EQ(Toggled(), (Status{true, 18}));
    ASSERT_TRUE(Visible());
    Toggle();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Toggled(), (Status{true, 0}));
    Toggle();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Toggled(), (Status{true, 18}));
    // The probe target heard nothing of it.
    EXPECT_TRUE(mProbe.commands.empty());
}

TEST_F(ToggleInspector, WithoutAnInspectorTheCommandIsDisabled) {
    mShown = nullptr;
    EXPECT_EQ(Toggled(), (Status{false, 0}));
    mApp.ProcessCommand(cmd_ToggleInspector);
    EXPECT_TRUE(Visible());
    mShown = mInspector.get();
    EXPECT_EQ(Toggled(), (Status{true, 18}));
}

TEST_F(ToggleInspector, AShowThatFailsKeepsTheOldMark) {
    Toggle();
    ASSERT_EQ(Toggled(), (Status{true, 0}));
    // An inspector whose window could not be built cannot be shown.
    STextInspector broken(nullptr, nullptr, nullptr);
    mShown = &broken;
    Toggle();
    EXPECT_EQ(Toggled(), (Status{true, 0}));
    EXPECT_NE(mHome->ErrorLogText().find("SToggleInspectorCommand"), std::string::npos);
    mShown = mInspector.get();
    Toggle();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Toggled(), (Status{true, 18}));
}

} // namespace
