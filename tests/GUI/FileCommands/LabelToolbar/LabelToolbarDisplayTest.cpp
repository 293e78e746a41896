// The program's label toolbar (its own layout) on the virtual display over a label project
// whose canvas is the target, with the label commands on it: the slider shows the labels from
// 1 and is off with one label, a click on its track shows the label chosen, the buttons and
// texts follow the commands' status, and the status pass itself issues no command.

#include "GUI/FileCommands/LabelToolbar/SLabelToolbar.h"

#include "GUI/FileCommands/LabelCommands/LabelSheetFixture.h"
#include "GUI/Utility/SWindowPosition.h"
#include "Platform/Framework/Panes/ProgramEventsSupport.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Platform/Framework/Controls/LSlider.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LTextButton.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LabelSheetTest;

// Each test builds a label sheet, hangs a counting attachment on its canvas and makes the canvas
// the target, so that the status pass and the slider both work on that canvas. The tests then
// compare the slider, buttons and captions with the model, which counts labels from 0 while the
// toolbar shows them from 1. Sheet has to run before UpdatePass, as it makes the probe whose count
// is read there.
constexpr ResIDT kToolbarLayout = 2100;

// Counts the label commands that reach the canvas, letting them through.
class LabelCommandProbe : public LAttachment {
public:
    // Listening for msg_AnyMessage brings every message of the canvas to ExecuteSelf; the true
    // lets the canvas go on handling the message afterwards.
    LabelCommandProbe() : LAttachment(msg_AnyMessage, true) {}
    int count = 0;

protected:
    void ExecuteSelf(MessageT message, void*) override {
        // cmd_ResetLabel (1250) lies apart from the run 2102 to 2115 and needs its own comparison.
        // A status query comes in as msg_CommandStatus with the command in its parameter, so it is
        // not counted.
        if (message == cmd_ResetLabel || (message >= cmd_NewLabel && message <= cmd_RandomLabel))
            ++count;
    }
};

class LabelToolbarOnSheet : public LabelSheetFixture {
protected:
    void SetUp() override {
        // The skip leaves SetUp here, but googletest still calls TearDown, which finds mPositions
        // at -1 and returns.
        if (!DisplayTestSupport::OpenDisplay()) GTEST_SKIP() << "needs a display";
        LabelSheetFixture::SetUp();
        OSErr err = noErr;
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
        ASSERT_NE(mPositions, -1) << err;
        SWindowPosition::SetDefaultResFile(mPositions);
        // The window is built from a layout resource that names its panes by class, so the classes
        // must be registered before CreateWindow.
        TRegistrar<LStdButton>::Register();
        TRegistrar<LTextButton>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LSlider>::Register();
        TRegistrar<SLabelToolbar>::Register();
        mToolbar.reset(dynamic_cast<SLabelToolbar*>(LWindow::CreateWindow(kToolbarLayout, &mApp)));
        ASSERT_NE(mToolbar, nullptr);
        // Borrowed from the toolbar, which owns it: the pointer is good until mToolbar is reset.
        slider = dynamic_cast<LSlider*>(mToolbar->GetSlider());
        ASSERT_NE(slider, nullptr);
        mToolbar->Show();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mToolbar->GetMacWindow()));
    }
    void TearDown() override {
        if (mPositions == -1) return;
        LCommander::SwitchTarget(nullptr);
        mToolbar.reset();
        SWindowPosition::SetDefaultResFile(-1);
        LabelSheetFixture::TearDown();
    }

    // The sheet, its canvas the target.
    void Sheet(UInt16 labels, UInt16 current) {
        // The current label is counted from 0. Inside this class the name Sheet means this method
        // and hides the struct that Now() returns.
        MakeSheet(labels, current);
        mProbe = new LabelCommandProbe;
        Pane().AddAttachment(mProbe);
        ASSERT_TRUE(LCommander::SwitchTarget(&Pane()));
    }

    // The application's pass over its pseudo-menus, which the toolbar is one of.
    void UpdatePass() {
        const int before = mProbe->count;
        SPseudoMenu::UpdateAll();
        EXPECT_EQ(mProbe->count, before) << "the status pass issued a command";
    }

    // The id must have four characters, spaces included, the first one in the top byte: "del "
    // becomes 0x64656C20. The cast to UInt8 keeps a negative char from spreading its sign over the
    // other bytes.
    LControl* Control(const char* id) {
        auto* control = dynamic_cast<LControl*>(mToolbar->FindPaneByID(
            PaneIDT(UInt8(id[0]) << 24 | UInt8(id[1]) << 16 | UInt8(id[2]) << 8 | UInt8(id[3]))));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    std::string Title(const char* id) {
        Str255 title{};
        Control(id)->GetDescriptor(title);
        return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
    }

    // Clicks the slider's track where its value is the one given, as the X server would send it.
    void ClickSliderAt(SInt32 value) {
        Rect frame;
        ASSERT_TRUE(slider->CalcLocalFrameRect(frame));
        // Walks right from the left edge at mid-height until ValueAt gives the value, so the click
        // needs no knowledge of the track's geometry. With no such pixel the loop stops at the
        // right edge and the assertion below ends the click.
        Point at{SInt16((frame.top + frame.bottom) / 2), frame.left};
        while (at.h < frame.right && slider->ValueAt(at) != value)
            ++at.h;
        ASSERT_EQ(slider->ValueAt(at), value);
        slider->LocalToPortPoint(at);
        DisplayTestSupport::SendButton(mToolbar->GetMacWindow(), at, 1, true);
        DisplayTestSupport::SendButton(mToolbar->GetMacWindow(), at, 1, false);
        ProgramEventsSupport::RunEvents(300);
    }

    SInt16 mPositions = -1;
    std::unique_ptr<SLabelToolbar> mToolbar;
    LSlider* slider = nullptr;
    LabelCommandProbe* mProbe = nullptr;
};

TEST_F(LabelToolbarOnSheet, WithOneLabelTheSliderIsOff) {
    Sheet(1, 0);
    UpdatePass();
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_EQ(slider->GetMaxValue(), 1);
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_FALSE(Control("del ")->IsEnabled());
    EXPECT_TRUE(Control("new ")->IsEnabled());
}

TEST_F(LabelToolbarOnSheet, TheSliderMovedToSevenOfEightShowsTheSeventhLabel) {
    Sheet(8, 1);
    UpdatePass();
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_EQ(slider->GetMaxValue(), 8);
    EXPECT_EQ(slider->GetValue(), 2);
    const int commands = mProbe->count;
    ClickSliderAt(7);
    // How many commands one click issues is left open; at least one must reach the canvas.
    EXPECT_GE(mProbe->count, commands + 1);
    // Slider value 7 is label index 6, and the per-label text must turn to its record 6 as well.
    EXPECT_EQ(Model().GetCurrentLabel(), 6);
    EXPECT_EQ(Now().shown, 6);
    EXPECT_FALSE(CanUndo());
    UpdatePass();
    EXPECT_EQ(slider->GetValue(), 7);
    EXPECT_EQ(Title("curr"), "7");
}

TEST_F(LabelToolbarOnSheet, TheButtonsAndTextsFollowTheCommandsAndThePassIssuesNone) {
    Sheet(3, 0);
    struct Case {
        const char* what;
        CommandT step; // issued to the canvas first; 0: none
        UInt16 current;
        std::vector<std::pair<const char*, bool>> enabled;
        const char* count;
    };
    // The cases build on each other: the sheet of three goes from label 0 to 2, a new label makes
    // it four with index 3 current, and the last step returns to 0. Each case lists just the
    // buttons it checks.
    const Case cases[] = {
        {"the first of three",
         0,
         0,
         {{"frst", false},
          {"prev", false},
          {"next", true},
          {"last", true},
          {"new ", true},
          {"del ", true},
          {"rset", false}},
         "3"},
        {"the last of three",
         cmd_LastLabel,
         2,
         {{"frst", true},
          {"prev", true},
          {"next", false},
          {"last", false},
          {"del ", true},
          {"rset", true}},
         "3"},
        {"a new fourth", cmd_NewLabel, 3, {{"next", false}, {"prev", true}}, "4"},
        {"back to one of four", cmd_FirstLabel, 0, {{"frst", false}, {"rset", false}}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.step != 0) Pane().ProcessCommand(c.step);
        UpdatePass();
        for (const auto& [id, enabled] : c.enabled)
            EXPECT_EQ(Control(id)->IsEnabled(), enabled) << id;
        EXPECT_EQ(Title("curr"), std::to_string(c.current + 1));
        EXPECT_EQ(Title("cnt "), c.count);
        EXPECT_EQ(slider->GetValue(), c.current + 1);
        EXPECT_EQ(Model().GetCurrentLabel(), c.current);
    }
}

} // namespace
