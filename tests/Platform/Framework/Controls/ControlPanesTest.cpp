#include "ControlTestSupport.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Controls/UTextClipboard.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Scrap/ScrapTesting.h"
#include "Platform/Scrap/UScrap.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ControlTestSupport;

namespace {

class ControlPanes : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.reset(OpenOptionsDialog());
        ASSERT_NE(dialog, nullptr);
        for (PaneIDT id : {'OKbt', 'Cncl', 'Chek', 'Unit', 'Name', 'Note'})
            dynamic_cast<LBroadcaster*>(dialog->FindPaneByID(id))->AddListener(&heard);
    }
    void TearDown() override {
        dialog.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        MenusHeadless::Reset();
        EXPECT_EQ(LCommander::GetTarget(), nullptr);
    }

    std::unique_ptr<LDialogBox> dialog;
    Recorder heard;
};

TEST_F(ControlPanes, ADialogFromALayoutHasItsControls) {
    auto& ok = Find<LStdButton>(*dialog, 'OKbt');
    Rect frame;
    ok.CalcPortFrameRect(frame);
    EXPECT_EQ(frame.left, 250);
    EXPECT_EQ(frame.top, 160);
    EXPECT_TRUE(ok.IsDefaultButton());
    EXPECT_FALSE(Find<LStdButton>(*dialog, 'Cncl').IsDefaultButton());
    auto& popup = Find<LPopupButton>(*dialog, 'Unit');
    EXPECT_EQ(popup.GetValue(), 1);
    EXPECT_EQ(popup.GetMaxValue(), 3);
    EXPECT_EQ(Find<LEditText>(*dialog, 'Name').GetText(), "Untitled");
    Str255 title;
    Find<LStdCheckBox>(*dialog, 'Chek').GetDescriptor(title);
    EXPECT_EQ(ControlText::Of(title), "Show rulers");
}

TEST_F(ControlPanes, AButtonBroadcastsOnlyWhenReleasedInside) {
    auto& ok = Find<LStdButton>(*dialog, 'OKbt');
    Click(ok, Middle(ok), {-20, -20});
    EXPECT_TRUE(heard.heard.empty());
    Click(ok, Middle(ok));
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].first, 900);
    EXPECT_FALSE(ok.IsPressed());
    // A disabled button takes no click.
    ok.Disable();
    Click(ok, Middle(ok));
    EXPECT_EQ(heard.heard.size(), 1u);
}

TEST_F(ControlPanes, ACheckBoxTogglesAndAPopupTakesTheItemChosen) {
    auto& box = Find<LStdCheckBox>(*dialog, 'Chek');
    Click(box, Middle(box));
    Click(box, Middle(box));
    auto& popup = Find<LPopupButton>(*dialog, 'Unit');
    Rect frame;
    popup.CalcLocalFrameRect(frame);
    const Point onButton{SInt16(frame.top + 10), SInt16(frame.left + 150)};
    const Point onTitle{SInt16(frame.top + 10), SInt16(frame.left + 5)};
    MenusHeadless::QueuePopUpChoice(3);
    Click(popup, onButton);
    // No choice (the menu closed) changes nothing; a click on the title pops nothing up.
    Click(popup, onButton);
    MenusHeadless::QueuePopUpChoice(2);
    Click(popup, onTitle);
    const std::vector<std::pair<MessageT, SInt32>> expected = {{1001, 1}, {1001, 0}, {1002, 3}};
    EXPECT_EQ(heard.heard, expected);
    EXPECT_EQ(popup.GetValue(), 3);
    EXPECT_EQ(MenusHeadless::LastPopUp().item, 3);
    // Items appended to the menu can be chosen at once.
    const unsigned char picas[] = "\x05Picas";
    AppendMenu(popup.GetMacMenuH(), picas);
    popup.SetValue(4);
    EXPECT_EQ(popup.GetValue(), 4);
    popup.SetValue(9);
    EXPECT_EQ(popup.GetValue(), 4);
}

TEST_F(ControlPanes, AnEditFieldTakesTheTargetAndTheKeys) {
    auto& name = Find<LEditText>(*dialog, 'Name');
    auto& note = Find<LEditText>(*dialog, 'Note');
    heard.valued = false;
    Click(name, Middle(name));
    EXPECT_TRUE(name.IsTarget());
    Key('a', cmdKey); // select all
    Type("Box");
    Key(0x08);
    Key(0x01, shiftKey);
    Key('c', cmdKey);
    Key(0x1D);
    Key('v', cmdKey);
    EXPECT_EQ(name.GetText(), "BoBo");
    EXPECT_EQ(UTextClipboard::GetText(), "Bo");
    // Tab moves to the next field of the tab group, Shift-Tab back.
    Key(0x09);
    EXPECT_TRUE(note.IsTarget());
    Type("7");
    Key(0x09, shiftKey);
    EXPECT_TRUE(name.IsTarget());
    EXPECT_EQ(note.GetValue(), 7);
    // Each change the user made was told; moves and the clipboard copy were not.
    size_t changes = 0;
    for (auto [message, value] : heard.heard)
        changes += message == 1003 ? 1 : 0;
    EXPECT_EQ(changes, 5u);
    EXPECT_EQ(heard.heard.back().first, 1004);
}

// The pixels of the pane's frame in its window's port.
std::vector<UInt32> PanePixels(const LPane& pane) {
    Rect frame;
    pane.CalcPortFrameRect(frame);
    std::vector<UInt32> pixels;
    for (SInt16 v = frame.top; v < frame.bottom; ++v)
        for (SInt16 h = frame.left; h < frame.right; ++h)
            pixels.push_back(WindowTestSupport::PixelAt(pane.GetMacWindow(), h, v));
    return pixels;
}

// A pass of the loop that brought no event, at the tick given.
void IdlePass(UInt32 when) {
    EventRecord null{};
    null.what = nullEvent;
    null.when = when;
    LPeriodical::DevoteTimeForPass(null, false);
}

// The edit fields' clipboard is the program's one clipboard: a copy replaces every flavour, and
// the text put there by the rest of the program pastes; one that cannot be read pastes nothing.
TEST(TextClipboard, EditFieldsShareTheScrap) {
    UScrap::SetData(FourCC("Sit#"), "sites", 5);
    UScrap::SetData(FourCC("TEXT"), "from the canvas", 15, false);
    EXPECT_EQ(UTextClipboard::GetText(), "from the canvas");
    UTextClipboard::SetText("x\ry");
    EXPECT_EQ(UScrap::GetData(FourCC("Sit#"), nullptr), 0);
    EXPECT_EQ(UScrap::GetData(FourCC("TEXT"), nullptr), 3);
    ScrapSetReadFailureForTesting(internalScrapErr);
    EXPECT_EQ(UTextClipboard::GetText(), "");
    ScrapSetReadFailureForTesting(noErr);
    EXPECT_EQ(UTextClipboard::GetText(), "x\ry");
    UScrap::ClearData();
}

TEST_F(ControlPanes, OnlyTheTargetFieldsCaretBlinksAndOnlyWhileItsWindowIsActive) {
    auto& name = Find<LEditText>(*dialog, 'Name');
    auto& note = Find<LEditText>(*dialog, 'Note');
    Click(name, Middle(name));
    ASSERT_TRUE(name.IsTarget());
    const UInt32 caret = GetCaretTime();
    const UInt32 start = TickCount();
    const std::vector<UInt32> shown = PanePixels(name), other = PanePixels(note);
    IdlePass(start);
    EXPECT_EQ(PanePixels(name), shown) << "the caret is on for the caret time";
    // Once it turns, the events' ticks alone time it: off for the caret time, on as long.
    const UInt32 turned = start + caret + 5;
    struct Step {
        UInt32 at;
        bool caretShown;
    };
    for (const Step& step :
         {Step{0, false}, Step{caret - 1, false}, Step{caret, true}, Step{2 * caret - 1, true},
          Step{2 * caret, false}, Step{caret, false} /* an event from before the turn */}) {
        IdlePass(turned + step.at);
        EXPECT_EQ(PanePixels(name) == shown, step.caretShown) << "at tick " << step.at;
        EXPECT_EQ(PanePixels(note), other) << "a field that is not the target stays as it is";
    }
    // A key shows the caret steadily again, from the tick it came.
    Key(0x1C);
    Key(0x1D);
    const UInt32 typed = TickCount();
    IdlePass(typed);
    EXPECT_EQ(PanePixels(name), shown);
    IdlePass(typed + caret + 5);
    EXPECT_NE(PanePixels(name), shown);

    // A deactivated window's field neither blinks nor keeps time.
    dialog->Deactivate();
    const std::vector<UInt32> inactive = PanePixels(name);
    for (UInt32 at : {2 * caret + 6, 3 * caret + 6, 4 * caret + 6}) {
        IdlePass(typed + at);
        EXPECT_EQ(PanePixels(name), inactive);
    }
    EXPECT_FALSE(name.IsIdling());
    dialog->Activate();
    EXPECT_TRUE(name.IsIdling());
    // The target moves: the old field stops, the new one blinks.
    Key(0x09);
    ASSERT_TRUE(note.IsTarget());
    EXPECT_FALSE(name.IsIdling());
    EXPECT_TRUE(note.IsIdling());
}

TEST_F(ControlPanes, ReturnAndEscapePressTheDialogsButtons) {
    auto& name = Find<LEditText>(*dialog, 'Name');
    Click(name, Middle(name));
    Key(0x0D);
    Key(0x1B, 0, 0x35);
    Key(0x03);
    const std::vector<std::pair<MessageT, SInt32>> expected = {{900, 0}, {901, 0}, {900, 0}};
    EXPECT_EQ(heard.heard, expected);
    EXPECT_EQ(name.GetText(), "Untitled");
}

TEST(ControlLayouts, RadioGroupsKeepOneButtonOnAndKeysScrollTheView) {
    EventsReset();
    WindowsReset();
    RegisterClasses();
    OpenLayouts();
    SLayoutObject made = UReanimator::ReadObjects('PPob', 301);
    std::unique_ptr<LView> view(dynamic_cast<LView*>(static_cast<LAttachable*>(made.attachable)));
    ASSERT_NE(view, nullptr);
    auto& first = Find<LStdRadioButton>(*view, 'Rad1');
    auto& second = Find<LStdRadioButton>(*view, 'Rad2');
    Recorder heard;
    heard.valued = false;
    first.AddListener(&heard);
    second.AddListener(&heard);
    second.SetValue(1);
    EXPECT_EQ(first.GetValue(), 0);
    first.SetValue(1);
    EXPECT_EQ(second.GetValue(), 0);
    // The first was on from the layout. The group hears each turning on first and turns the
    // other off before the other listeners hear of it.
    const std::vector<MessageT> expected = {2002, 2001, msg_ControlClicked,
                                            2001, 2002, msg_ControlClicked};
    std::vector<MessageT> messages;
    for (auto [message, value] : heard.heard)
        messages.push_back(message);
    EXPECT_EQ(messages, expected);

    // Page Down scrolls by the frame less one unit, End to the bottom; other keys go on.
    EventRecord key{keyDown, 0x0C, 0, {0, 0}, 0};
    EXPECT_FALSE(view->ExecuteAttachments(msg_KeyPress, &key));
    SPoint32 position;
    view->GetScrollPosition(position);
    EXPECT_EQ(position.v, 190);
    key.message = 0x04;
    view->ExecuteAttachments(msg_KeyPress, &key);
    view->GetScrollPosition(position);
    EXPECT_EQ(position.v, 800);
    key.message = 'x';
    EXPECT_TRUE(view->ExecuteAttachments(msg_KeyPress, &key));

    // The list box's items; a click selects, a double click tells, arrows move.
    auto& list = Find<LListBox>(*view, 'List');
    EXPECT_EQ(list.GetItem(2), "Green");
    Recorder told;
    told.valued = false;
    list.AddListener(&told);
    SMouseDownEvent click{};
    click.macEvent = {mouseDown, 0, TickCount(), {0, 0}, 0};
    Rect cell;
    ASSERT_TRUE(list.GetLocalCellRect({3, 1}, cell));
    click.wherePort = {SInt16(cell.top + 2), SInt16(cell.left + 2)};
    list.LocalToPortPoint(click.wherePort);
    list.Click(click);
    EXPECT_EQ(list.GetSelectedRow(), 3u);
    EXPECT_TRUE(told.heard.empty());
    list.Click(click);
    ASSERT_EQ(told.heard.size(), 1u);
    EXPECT_EQ(told.heard[0].first, 2010);
    EXPECT_TRUE(list.ProcessKeyPress({keyDown, 0x1E, 0, {0, 0}, 0}));
    Str255 text;
    EXPECT_EQ(ControlText::Of(list.GetDescriptor(text)), "Green");
    list.RemoveRows(1, 2);
    EXPECT_EQ(list.GetItem(2), "Blue");
    EXPECT_EQ(list.GetSelectedRow(), 0u);
    view.reset();
    MacResources::CloseAll();
    URegistrar::DisposeClassTable();
}

} // namespace
