// The number field's range and digits, the radio group view's value (shown without the buttons'
// messages, chosen with them) and the popup that may show no item, from a layout.

#include "ControlTestSupport.h"

#include "Platform/Framework/Controls/LNumberField.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/UReanimator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ControlTestSupport;

namespace {

// Reads layout 320 into a view of its own for each test, with no window around it; the tests then
// find their controls in it by pane ID.
class RangedControls : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        // The classes must be registered and the layouts open before ReadObjects can build the
        // view from them.
        RegisterClasses();
        OpenLayouts();
        SLayoutObject made = UReanimator::ReadObjects('PPob', 320);
        // The dynamic cast gives null if the layout's top object is not a view, and the assertion
        // then stops the test before a control is looked up.
        view.reset(dynamic_cast<LView*>(static_cast<LAttachable*>(made.attachable)));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        view.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    std::unique_ptr<LView> view;
};

TEST_F(RangedControls, ANumberFieldHasItsRangeAndTakesDigitsOnly) {
    auto& field = Find<LNumberField>(*view, 'Numb');
    EXPECT_EQ(field.GetMinValue(), 0);
    EXPECT_EQ(field.GetMaxValue(), 359);
    EXPECT_EQ(field.GetValue(), 45);
    struct Case {
        UInt8 key;
        const char* text;
    };
    // With the old "45" selected, the first key replaces it; otherwise the 7 would join the digits
    // already there.
    field.SelectAll();
    LCommander::SwitchTarget(&field);
    // The keys build on each other: x and the minus sign leave "7" alone, and the 2 then makes it
    // "72".
    for (const Case& c : {Case{'7', "7"}, Case{'x', "7"}, Case{'-', "7"}, Case{'2', "72"}}) {
        Key(c.key);
        EXPECT_EQ(field.GetText(), c.text) << c.key;
    }
    // A typed number past the range stays as typed; its users clamp it.
    Key('0');
    EXPECT_EQ(field.GetValue(), 720);
    // The field gives up the target here, so that the target does not point to it once TearDown
    // deletes the view.
    LCommander::SwitchTarget(nullptr);
}

TEST_F(RangedControls, ARadioGroupsValueIsItsButtonOnShownQuietlyOrChosenAloud) {
    auto& group = Find<LRadioGroupView>(*view, 'Grup');
    auto& third = Find<LStdRadioButton>(*view, 'Thre');
    Recorder heard;
    // The recorder listens to the buttons and not to the group, because it is their messages that
    // SetValue must hold back.
    for (PaneIDT id : {'One ', 'Two ', 'Thre'})
        Find<LStdRadioButton>(*view, id).AddListener(&heard);
    EXPECT_EQ(group.GetValue(), 2) << "the layout's first";
    struct Case {
        SInt32 set;
        SInt32 value;
        SInt32 on[3];
    };
    // Values are button positions from 1. Both 0 and 4, which has no button, turn every button off
    // and read back as 0. The last case turns one on again from none and leaves 'Two ' on for the
    // step after the loop.
    for (const Case& c : {Case{1, 1, {1, 0, 0}}, Case{3, 3, {0, 0, 1}}, Case{0, 0, {0, 0, 0}},
                          Case{4, 0, {0, 0, 0}}, Case{2, 2, {0, 1, 0}}}) {
        group.SetValue(c.set);
        EXPECT_EQ(group.GetValue(), c.value) << c.set;
        int i = 0;
        for (PaneIDT id : {'One ', 'Two ', 'Thre'})
            EXPECT_EQ(Find<LStdRadioButton>(*view, id).GetValue(), c.on[i++]) << c.set;
    }
    EXPECT_TRUE(heard.heard.empty()) << "a value shown tells no one";
    // A button turned on by the user tells, and the group follows.
    third.SetValue(1);
    EXPECT_EQ(group.GetValue(), 3);
    // 'Two ' was on until now, so this shows that the group turned it off when the third went on.
    EXPECT_EQ(Find<LStdRadioButton>(*view, 'Two ').GetValue(), 0);
    EXPECT_FALSE(heard.heard.empty());
}

TEST_F(RangedControls, APopupShowsNoItemOnlyWhenItMay) {
    auto& popup = Find<LPopupButton>(*view, 'Popu');
    popup.SetValue(0);
    // Without leave to show no item, 0 becomes 1, the first item.
    EXPECT_EQ(popup.GetValue(), 1);
    popup.SetMayShowNoItem(true);
    popup.SetValue(0);
    EXPECT_EQ(popup.GetValue(), 0);
    popup.SetValue(2);
    EXPECT_EQ(popup.GetValue(), 2);
}

} // namespace
