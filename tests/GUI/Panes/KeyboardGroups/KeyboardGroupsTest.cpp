// The keyboard radio group as a table of keys over groups of several sizes and column counts,
// and the arrow keys stepping a control through its attachment.

#include "GUI/Panes/KeyboardGroups/SArrowKeyControlAttachment.h"
#include "GUI/Panes/KeyboardGroups/SKeyboardRadioGroup.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/Panes/LView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Big-endian layout data, field by field.
class Bytes {
public:
    Bytes& Long(SInt32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            mBytes.push_back(UInt8(UInt32(v) >> shift));
        return *this;
    }
    Bytes& Short(SInt16 v) {
        mBytes.push_back(UInt8(UInt16(v) >> 8));
        mBytes.push_back(UInt8(v));
        return *this;
    }
    Bytes& Byte(UInt8 v) {
        mBytes.push_back(v);
        return *this;
    }
    // A pane record of the size at (0, 0), shown and enabled, in no view.
    Bytes& Pane(PaneIDT id, SInt16 width, SInt16 height) {
        Long(SInt32(id)).Short(width).Short(height).Byte(1).Byte(1);
        return Long(0).Long(0).Long(0).Long(0).Long(0);
    }
    LDataStream Stream() const { return LDataStream(mBytes.data(), SInt32(mBytes.size())); }

private:
    std::vector<UInt8> mBytes;
};

// A radio button as the group sees one: on or off, and telling the group when it turns on.
class Radio : public LControl {
public:
    explicit Radio(PaneIDT id)
        : LControl(SPaneInfo{id, 10, 10, true, true, {}, 0, 0, 0, 0}, msg_Nothing, 0, 0, 1) {}
    void SetValue(SInt32 value) override {
        const SInt32 before = mValue;
        LControl::SetValue(value);
        if (mValue != before && mValue == 1) BroadcastMessage(msg_ControlClicked, this);
    }
};

// A group of the buttons numbered 1..count, in columns.
std::unique_ptr<SKeyboardRadioGroup> Group(int count, SInt32 columns, PaneIDT firstOn = 0) {
    Bytes data;
    data.Pane('Grup', 200, 200).Long(200).Long(200).Long(0).Long(0).Long(1).Long(1).Short(0);
    data.Long(SInt32(firstOn)).Long(columns);
    LDataStream stream = data.Stream();
    auto group = std::make_unique<SKeyboardRadioGroup>(&stream);
    for (int i = 1; i <= count; ++i)
        (new Radio(PaneIDT(i)))->PutInside(group.get(), false);
    group->FinishCreate();
    return group;
}

EventRecord Key(UInt8 ch, EventModifiers modifiers = 0) {
    return {keyDown, EventMessage(ch), 0, {0, 0}, modifiers};
}

struct KeyCase {
    const char* name;
    int buttons;
    SInt32 columns;
    PaneIDT current; // 0: none on
    UInt8 key;
    EventModifiers modifiers;
    Boolean handled;
    PaneIDT after;
};

class KeyboardGroupKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardGroupKeys, MoveTheButtonThatIsOn) {
    const KeyCase& c = GetParam();
    auto group = Group(c.buttons, c.columns);
    if (c.current != 0) group->SetCurrentRadioID(c.current);
    EXPECT_EQ(group->HandleKeyPress(Key(c.key, c.modifiers)), c.handled);
    EXPECT_EQ(group->GetCurrentRadioID(), c.after);
    int on = 0;
    for (LControl* radio : group->GetRadios())
        on += radio->GetValue();
    EXPECT_EQ(on, c.after == 0 ? 0 : 1);
}

constexpr UInt8 kTab = 9, kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardGroupKeys,
    ::testing::Values(
        // Six buttons in three columns: two rows, going round.
        KeyCase{"RightFromTheEndOfARow", 6, 3, 3, kRight, 0, true, 1},
        KeyCase{"DownFromTheFirstRow", 6, 3, 3, kDown, 0, true, 6},
        KeyCase{"UpWithNoneOn", 6, 3, 0, kUp, 0, true, 4},
        KeyCase{"LeftWithNoneOn", 6, 3, 0, kLeft, 0, true, 3},
        KeyCase{"TabGoesRound", 6, 3, 6, kTab, 0, true, 1},
        KeyCase{"ShiftTabWithNoneOn", 6, 3, 0, kTab, shiftKey, true, 6},
        KeyCase{"ShiftTabBeforeTheFirst", 6, 3, 1, kTab, shiftKey, true, 6},
        KeyCase{"CommandTabIsNotTheGroups", 6, 3, 2, kTab, cmdKey, false, 2},
        KeyCase{"OptionTabIsNotTheGroups", 6, 3, 2, kTab, optionKey, false, 2},
        // Seven in three: the seventh lies past the full rows.
        KeyCase{"ArrowsStayInTheFullRows", 7, 3, 6, kRight, 0, true, 4},
        KeyCase{"DownStaysInTheFullRows", 7, 3, 6, kDown, 0, true, 3},
        KeyCase{"TabReachesTheSeventh", 7, 3, 6, kTab, 0, true, 7},
        KeyCase{"LeftFromTheSeventhIntoTheFirstRow", 7, 3, 7, kLeft, 0, true, 3},
        KeyCase{"RightFromTheSeventhIntoTheFirstRow", 7, 3, 7, kRight, 0, true, 2},
        KeyCase{"UpFromTheSeventhIntoTheSecondRow", 7, 3, 7, kUp, 0, true, 4},
        KeyCase{"DownFromTheSeventhIntoTheSecondRow", 7, 3, 7, kDown, 0, true, 4},
        // Without columns the arrows go on up the chain; Tab still turns.
        KeyCase{"NoColumnsLeavesTheArrows", 6, 0, 2, kRight, 0, false, 2},
        KeyCase{"NoColumnsStillTabs", 6, 0, 2, kTab, 0, true, 3},
        // Layouts that would divide by no rows or pick a button past the last.
        KeyCase{"MoreColumnsThanButtonsMovesNothing", 3, 4, 2, kRight, 0, true, 2},
        KeyCase{"MoreColumnsThanButtonsWithNoneOn", 3, 4, 0, kUp, 0, true, 0},
        KeyCase{"MoreColumnsThanButtonsStillTabs", 3, 4, 0, kTab, 0, true, 1},
        KeyCase{"NegativeColumnsLeaveTheArrows", 6, -1, 2, kLeft, 0, false, 2},
        KeyCase{"NegativeColumnsStillTab", 6, -1, 2, kTab, 0, true, 3},
        // One button stays as it is.
        KeyCase{"OneButtonDoesNotTurn", 1, 1, 0, kTab, 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardGroup, ANegativeColumnCountIsTakenAsNone) {
    EXPECT_EQ(Group(2, -1)->GetColumns(), 0);
}

// The layout names the button turned on first; an id of no button of the group turns none on.
TEST(KeyboardGroup, TheLayoutsFirstButtonIsOn) {
    EXPECT_EQ(Group(3, 3, 2)->GetCurrentRadioID(), PaneIDT(2));
    EXPECT_EQ(Group(3, 3, 9)->GetCurrentRadioID(), PaneIDT(0));
}

// The arrows step the control of the id in the attachment's host, held in its range.
struct ArrowCase {
    const char* name;
    PaneIDT target;
    MessageT message;
    UInt8 key;
    SInt32 before;
    SInt32 after;
    Boolean hostGoesOn;
};

class ArrowKeyControl : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeyControl, StepsTheControlOrLeavesTheKeyToTheHost) {
    const ArrowCase& c = GetParam();
    LView host(SPaneInfo{'Host', 100, 100, true, true, {}, 0, 0, 0, 0},
               SViewInfo{{100, 100}, {0, 0}, {1, 1}, 0});
    auto* control = new LControl(SPaneInfo{'Ctrl', 10, 10, true, true, {}, 0, 0, 0, 0}, msg_Nothing,
                                 c.before, 0, 10);
    control->PutInside(&host, false);
    Bytes data;
    data.Long(SInt32(c.message)).Byte(1).Byte(1).Long(SInt32(c.target));
    LDataStream stream = data.Stream();
    LAttachable::SetDefaultAttachable(&host);
    new SArrowKeyControlAttachment(&stream);
    LAttachable::SetDefaultAttachable(nullptr);
    EventRecord key = Key(c.key);
    EXPECT_EQ(host.ExecuteAttachments(msg_KeyPress, &key), c.hostGoesOn);
    EXPECT_EQ(control->GetValue(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeyControl,
    ::testing::Values(ArrowCase{"LeftStepsDown", 'Ctrl', msg_KeyPress, kLeft, 5, 4, false},
                      ArrowCase{"RightStepsUp", 'Ctrl', msg_KeyPress, kRight, 5, 6, false},
                      ArrowCase{"UpGoesToTheMinimum", 'Ctrl', msg_KeyPress, kUp, 5, 0, false},
                      ArrowCase{"DownGoesToTheMaximum", 'Ctrl', msg_KeyPress, kDown, 5, 10, false},
                      ArrowCase{"LeftAtTheMinimumStays", 'Ctrl', msg_KeyPress, kLeft, 0, 0, false},
                      ArrowCase{"RightAtTheMaximumStays", 'Ctrl', msg_KeyPress, kRight, 10, 10,
                                false},
                      ArrowCase{"OtherKeysGoOn", 'Ctrl', msg_KeyPress, 'x', 5, 5, true},
                      ArrowCase{"NoSuchControl", 'None', msg_KeyPress, kLeft, 5, 5, true},
                      // Attached for every message, it reads only key presses as keys.
                      ArrowCase{"AnyMessage", 'Ctrl', msg_AnyMessage, kLeft, 5, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrowKeyControl, OtherMessagesAreNotReadAsKeys) {
    LView host(SPaneInfo{'Host', 100, 100, true, true, {}, 0, 0, 0, 0},
               SViewInfo{{100, 100}, {0, 0}, {1, 1}, 0});
    auto* control =
        new LControl(SPaneInfo{'Ctrl', 10, 10, true, true, {}, 0, 0, 0, 0}, msg_Nothing, 5, 0, 10);
    control->PutInside(&host, false);
    Bytes data;
    data.Long(SInt32(msg_AnyMessage)).Byte(1).Byte(1).Long(SInt32('Ctrl'));
    LDataStream stream = data.Stream();
    LAttachable::SetDefaultAttachable(&host);
    new SArrowKeyControlAttachment(&stream);
    LAttachable::SetDefaultAttachable(nullptr);
    EXPECT_TRUE(host.ExecuteAttachments(msg_Click, nullptr));
    SInt32 notAKey = 28;
    EXPECT_TRUE(host.ExecuteAttachments(msg_DrawOrPrint, &notAKey));
    EXPECT_EQ(control->GetValue(), 5);
}

} // namespace
