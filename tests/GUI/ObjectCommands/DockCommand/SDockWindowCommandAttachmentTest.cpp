// The dock command over a palette that docks at every edge: its status as a table of the
// palette's states, docking and floating by the command, and the docked state put back by
// events only where palettes can dock.

#include "GUI/ObjectCommands/DockCommand/SDockWindowCommandAttachment.h"

#include "GUI/Panes/DialogMenu/PaletteTestSupport.h"

#include "Platform/Framework/UEnvironment.h"
#include "Support/CaseNames.h"

using namespace PaletteTest;

namespace {

// The tests put the command on mTarget, read its menu state through Status(), choose it through
// ProcessCommand, and check the palette the fixture made. SendEvent goes to the command directly.
// Each test builds its own command, because the palette's dock state at that moment matters: the
// remembered state can be read back before any status request. The docking feature is a static
// setting, so the test that switches it off depends on TearDown to restore it.
constexpr CommandT kDockCommand = 3622;

// The first byte holds the length and the characters follow it, so "Dock Palette" is read as 12
// bytes from text + 1.
std::string Text(const Str255 text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

class DockCommand : public PaletteFixture, public ::testing::Test {
protected:
    void SetUp() override {
        SetUpPalettes();
        mPalette = MakePalette(kEveryEdge);
        ASSERT_NE(mPalette, nullptr);
    }
    // The feature comes back on even after a test that failed early, and the palette goes before
    // the support that SetUpPalettes put up.
    void TearDown() override {
        UEnvironment::SetFeature(UEnvironment::env_PalettesCanDock, true);
        mPalette.reset();
        TearDownPalettes();
    }

    SDockWindowCommandAttachment* MakeCommand(SDialogMenu* palette) {
        return new SDockWindowCommandAttachment(kDockCommand, &mTarget, palette);
    }

    // No test expects usesMark true or mark 99, so an output the call never wrote fails the checks
    // on it. The true in enabled shows this only where the command should be disabled.
    struct Answer {
        Boolean enabled = true;
        Boolean usesMark = true;
        UInt16 mark = 99;
        std::string name;
    };
    Answer Status() {
        Answer answer;
        Str255 name{};
        mTarget.ProcessCommandStatus(kDockCommand, answer.enabled, answer.usesMark, answer.mark,
                                     name);
        answer.name = Text(name);
        return answer;
    }

    // The null event carries no click or key, so a palette that moves was moved by the command's
    // own handling of events.
    static Boolean SendEvent(SDockWindowCommandAttachment* command) {
        EventRecord event{};
        event.what = nullEvent;
        return command->Execute(msg_Event, &event);
    }

    std::unique_ptr<SDialogMenu> mPalette;
};

// The text names what choosing the command would do, not the present state: a docked palette reads
// "Float Palette". Hiding changes only enabled.
struct StatusCase {
    const char* name;
    bool docked;
    bool visible;
    bool enabled;
    const char* text;
};

class DockStatus : public DockCommand, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(DockStatus, IsEnabledWhileShownAndTellsTheState) {
    const StatusCase& c = GetParam();
    MakeCommand(mPalette.get());
    // The command already exists here, so the docked cases pass only if the text follows the
    // palette's state when asked, not when the command was made.
    if (c.docked) mPalette->SetDockState(SDockable::dock_Left);
    if (!c.visible) mPalette->Hide();
    const Answer answer = Status();
    EXPECT_EQ(answer.enabled, c.enabled);
    EXPECT_FALSE(answer.usesMark);
    EXPECT_EQ(answer.mark, 0);
    EXPECT_EQ(answer.name, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    SDockWindowCommandAttachment, DockStatus,
    ::testing::Values(StatusCase{"floating", false, true, true, "Dock Palette"},
                      StatusCase{"docked", true, true, true, "Float Palette"},
                      StatusCase{"hidden floating", false, false, false, "Dock Palette"},
                      StatusCase{"hidden docked", true, false, false, "Float Palette"}),
    DescribedCaseName());

TEST_F(DockCommand, WithoutAPaletteLeavesTheStatusAndDoesNothing) {
    MakeCommand(nullptr);
    const Point before = TopLeft(mPalette.get());
    const Answer answer = Status();
    EXPECT_FALSE(answer.enabled);
    EXPECT_FALSE(answer.usesMark);
    EXPECT_EQ(answer.name, "");
    // Even with no palette the command counts as handled. The fixture's own palette, never given
    // to the command, must stay where it was.
    EXPECT_TRUE(mTarget.ProcessCommand(kDockCommand));
    EXPECT_EQ(Where(TopLeft(mPalette.get())), Where(before));
}

TEST_F(DockCommand, ChosenTwiceGivesTheFirstStateAgain) {
    for (const bool startDocked : {false, true}) {
        SCOPED_TRACE(startDocked ? "docked first" : "floating first");
        // The docked pass starts at the top because that is the edge docking picks, so none, top,
        // none and top, none, top both end where they began.
        mPalette->SetDockState(startDocked ? SDockable::dock_Top : SDockable::dock_None);
        const SDockable::DockType first = mPalette->GetDockState();
        // Deleting the command after each pass keeps the next pass from having two commands for
        // the same number on mTarget.
        const std::unique_ptr<SDockWindowCommandAttachment> command(MakeCommand(mPalette.get()));
        // Cleared first, so that finding it set afterwards proves that choosing the command asked
        // for a menu update.
        LCommander::SetUpdateCommandStatus(false);
        ASSERT_TRUE(mTarget.ProcessCommand(kDockCommand));
        // Docking takes the first edge of the dock type, the top.
        EXPECT_EQ(mPalette->GetDockState(),
                  startDocked ? SDockable::dock_None : SDockable::dock_Top);
        EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
        ASSERT_TRUE(mTarget.ProcessCommand(kDockCommand));
        EXPECT_EQ(mPalette->GetDockState(), first);
        // The target obeyed none of them itself.
        EXPECT_TRUE(mTarget.Commands().empty());
    }
}

TEST_F(DockCommand, EventsPutADockedPaletteBackWherePalettesCanDock) {
    mPalette->SetDockState(SDockable::dock_Bottom);
    SDockWindowCommandAttachment* command = MakeCommand(mPalette.get());
    ASSERT_TRUE(command->SupportsDocking());
    EXPECT_EQ(command->GetRememberedState(), SDockable::dock_Bottom);
    const Point home = TopLeft(mPalette.get());
    mPalette->DoSetPosition({300, 400});
    // The event goes on to the host.
    EXPECT_TRUE(SendEvent(command));
    EXPECT_EQ(Where(TopLeft(mPalette.get())), Where(home));

    // Floated by the command, the next status request remembers it floating, and events leave
    // it where it is moved.
    ASSERT_TRUE(mTarget.ProcessCommand(kDockCommand));
    Status();
    EXPECT_EQ(command->GetRememberedState(), SDockable::dock_None);
    mPalette->DoSetPosition({300, 400});
    SendEvent(command);
    EXPECT_EQ(Where(TopLeft(mPalette.get())), Where(Point{300, 400}));
}

TEST_F(DockCommand, WithoutTheDockingFeatureEventsChangeNothingButTheCommandStillDocks) {
    UEnvironment::SetFeature(UEnvironment::env_PalettesCanDock, false);
    mPalette->SetDockState(SDockable::dock_Top);
    SDockWindowCommandAttachment* command = MakeCommand(mPalette.get());
    EXPECT_FALSE(command->SupportsDocking());
    // The palette was docked at the top before the command was made, yet without the feature
    // nothing is remembered, so the event below has no place to restore.
    EXPECT_EQ(command->GetRememberedState(), SDockable::dock_None);
    Status();
    mPalette->DoSetPosition({300, 400});
    EXPECT_TRUE(SendEvent(command));
    EXPECT_EQ(Where(TopLeft(mPalette.get())), Where(Point{300, 400}));

    // The command switches between docked and floating, so docking on this first choice means the
    // palette counts as floating by now.
    ASSERT_TRUE(mTarget.ProcessCommand(kDockCommand));
    EXPECT_EQ(mPalette->GetDockState(), SDockable::dock_Top);
    EXPECT_EQ(Status().name, "Float Palette");
    ASSERT_TRUE(mTarget.ProcessCommand(kDockCommand));
    EXPECT_EQ(mPalette->GetDockState(), SDockable::dock_None);
}

} // namespace
