// The tools palette from the program's interface file on the virtual display: each button's
// click issues its tool command to the target, another command id issues 0, a command the
// target does not handle leaves the event unhandled, and a palette whose file is missing has no
// window.

#include "GUI/Panes/ToolsPalette/SToolsPalette.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/HIView/Nibs.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace DisplayTestSupport;

// Stands as the command target and notes each command it is given. It has no commander above it
// and does not call the inherited ObeyCommand, so a refused command goes no further.
class ProbeTarget : public LCommander {
public:
    ProbeTarget() : LCommander(nullptr) {}
    Boolean ObeyCommand(CommandT command, void*) override {
        commands.push_back(command);
        // The command is noted before the answer is given, so a refused one is still in the list.
        return handles;
    }
    std::vector<CommandT> commands;
    bool handles = true;
};

class ToolsPaletteOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        NibsSetInterfaceFolder(BM_INTERFACE_FOLDER);
        // Commands go to the current target, so the probe has to be in place before a button is
        // clicked.
        LCommander::SwitchTarget(&mTarget);
        // The application only travels to the window's handler as its user data.
        mPalette = std::make_unique<SToolsPalette>(CFSTR("ToolsPalette"), CFSTR("ToolsWin"),
                                                   reinterpret_cast<SBrindlemarkApp*>(&mTarget));
        ASSERT_NE(mPalette->GetWindow(), nullptr);
        ASSERT_TRUE(WaitShown(mPalette->GetWindow()));
        // The condition is never true, so this pumps events for the whole interval and lets the
        // new window settle.
        PumpUntil([] { return false; }, 100);
    }
    // Also runs when SetUp stopped early, so mPalette may still be null. The target is cleared
    // first, because mTarget dies with the fixture.
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        // Fetched before the palette is destroyed, since afterwards there is nothing left to ask
        // for it.
        WindowRef window = mPalette != nullptr ? mPalette->GetWindow() : nullptr;
        // The palette leaves its window in place.
        mPalette.reset();
        if (window != nullptr) {
            EXPECT_TRUE(IsWindowVisible(window));
            DisposeWindowWithViews(window);
        }
        NibsSetInterfaceFolder("");
    }

    // A failed lookup is reported but does not stop the test; the caller then gets null.
    ControlRef Button(const ControlID& id) {
        ControlRef button = nullptr;
        EXPECT_EQ(GetControlByID(mPalette->GetWindow(), &id, &button), noErr);
        return button;
    }
    // Sends a command event straight to the window's event target, without a widget. The handler
    // has run by the time the call returns, so the target's list can be checked at once, and the
    // status is the handler's own answer.
    OSStatus SendCommand(UInt32 commandID) {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &event);
        HICommand command{};
        command.attributes = kHICommandFromControl;
        command.commandID = commandID;
        SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command);
        const OSStatus status =
            SendEventToEventTarget(event, GetWindowEventTarget(mPalette->GetWindow()));
        // CreateEvent gave this function a reference, which it drops once the status is known.
        ReleaseEvent(event);
        return status;
    }

    ProbeTarget mTarget;
    std::unique_ptr<SToolsPalette> mPalette;
};

TEST_F(ToolsPaletteOnDisplay, EachButtonIssuesItsToolCommand) {
    const CommandT expected[] = {2301, 2302, 2303, 2304, 2305, 2311, 2312, 2313};
    // The expected commands are matched to the palette's items by index, so the two lists must be
    // equally long and in the same order.
    ASSERT_EQ(std::size(expected), stToolPaletteItems.size());
    for (size_t i = 0; i < stToolPaletteItems.size(); ++i) {
        SCOPED_TRACE(i);
        // Emptied on each pass, so that the wait below ends on this button's command and not on an
        // earlier one.
        mTarget.commands.clear();
        GtkWidget* widget = NibControlWidget(Button(stToolPaletteItems[i].id));
        ASSERT_TRUE(GTK_IS_BUTTON(widget));
        EXPECT_EQ(gtk_button_get_image(GTK_BUTTON(widget)), nullptr);
        ClickWidget(widget);
        // The click arrives through the event loop, so the test pumps until the command shows up
        // or the time is over.
        PumpUntil([&] { return !mTarget.commands.empty(); }, 1000);
        EXPECT_EQ(mTarget.commands, std::vector<CommandT>{expected[i]});
    }
}

TEST_F(ToolsPaletteOnDisplay, AnotherCommandIdReachesTheTargetAsZero) {
    // The probe accepts what it gets, so even an unknown id counts as handled; only the command
    // number falls to 0.
    EXPECT_EQ(SendCommand('zzzz'), noErr);
    EXPECT_EQ(SendCommand(0), noErr);
    EXPECT_EQ(mTarget.commands, (std::vector<CommandT>{0, 0}));
}

TEST_F(ToolsPaletteOnDisplay, ACommandTheTargetLeavesLeavesTheEventUnhandled) {
    mTarget.handles = false;
    // The target's refusal becomes the event's status, although 'crop' was translated and
    // delivered as 2304.
    EXPECT_EQ(SendCommand('crop'), eventNotHandledErr);
    EXPECT_EQ(mTarget.commands, std::vector<CommandT>{2304});
    // With no target at all the event is unhandled as well, and the probe's list stays at one
    // entry.
    LCommander::SwitchTarget(nullptr);
    EXPECT_EQ(SendCommand('pntr'), eventNotHandledErr);
    EXPECT_EQ(mTarget.commands.size(), 1u);
}

// Each palette lacks one thing: the interface file, the window in it, or the application. All
// three end with a null window.
TEST_F(ToolsPaletteOnDisplay, APaletteWithoutItsFileOrArgumentsHasNoWindow) {
    SToolsPalette missing(CFSTR("NoSuchPalette"), CFSTR("ToolsWin"),
                          reinterpret_cast<SBrindlemarkApp*>(&mTarget));
    EXPECT_EQ(missing.GetWindow(), nullptr);
    SToolsPalette wrongWindow(CFSTR("ToolsPalette"), CFSTR("NoSuchWin"),
                              reinterpret_cast<SBrindlemarkApp*>(&mTarget));
    EXPECT_EQ(wrongWindow.GetWindow(), nullptr);
    SToolsPalette noApplication(CFSTR("ToolsPalette"), CFSTR("ToolsWin"), nullptr);
    EXPECT_EQ(noApplication.GetWindow(), nullptr);
    // Show and Hide return true even without a window.
    EXPECT_TRUE(missing.Show());
    EXPECT_TRUE(missing.Hide());
}

} // namespace
