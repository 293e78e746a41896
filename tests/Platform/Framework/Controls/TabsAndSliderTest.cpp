// The tabs control choosing the panel of a multi-panel view, the view's panels made from their
// layouts when wanted and replaced, and the slider's clicks and drags.

#include "ControlTestSupport.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LSlider.h"
#include "Platform/Framework/Controls/LTabsControl.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ControlTestSupport;

namespace {

constexpr MessageT kTabsMessage = 1100;
constexpr MessageT kSliderMessage = 1101;

// The messages heard, with the value of value messages (0 for the others, whose parameter is
// the control).
class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override {
        const bool valued = message == kTabsMessage || message == kSliderMessage;
        messages.emplace_back(message, valued ? *static_cast<SInt32*>(ioParam) : 0);
    }
    std::vector<std::pair<MessageT, SInt32>> messages;
};

class TabsAndSlider : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        RegisterClasses();
        TRegistrar<LMultiPanelView>::Register();
        OpenLayouts();
        window.reset(LWindow::CreateWindow(310, nullptr));
        ASSERT_NE(window, nullptr);
        window->Show();
        window->Select();
        tabs = &Find<LTabsControl>(*window, 'Tabs');
        view = &Find<LMultiPanelView>(*window, 'Tbvw');
        slider = &Find<LSlider>(*window, 'Slid');
        tabs->AddListener(view);
        tabs->AddListener(&heard);
        slider->AddListener(&heard);
    }
    void TearDown() override {
        window.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        MenusHeadless::Reset();
    }

    Point TabPoint(SInt16 tab) {
        Rect r;
        EXPECT_TRUE(tabs->CalcTabRect(tab, r));
        return {SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    }
    // A point of the slider's track, h pixels from its left.
    Point SliderPoint(SInt16 h) {
        Rect frame;
        slider->CalcLocalFrameRect(frame);
        return {SInt16((frame.top + frame.bottom) / 2), SInt16(frame.left + h)};
    }

    std::unique_ptr<LWindow> window;
    LTabsControl* tabs = nullptr;
    LMultiPanelView* view = nullptr;
    LSlider* slider = nullptr;
    Heard heard;
};

TEST_F(TabsAndSlider, TheFirstPanelIsMadeAndShownAndTheOthersWaitUntilWanted) {
    EXPECT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->GetTabTitle(2), "Second");
    EXPECT_EQ(tabs->GetMaxValue(), 2);
    EXPECT_EQ(view->GetPanelCount(), 2);
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(view->GetCurrentPanelID(), PaneIDT('pnl1'));
    ASSERT_NE(view->GetPanel(1), nullptr);
    EXPECT_TRUE(view->GetPanel(1)->IsVisible());
    EXPECT_EQ(view->GetPanel(1)->GetSuperView(), view);
    EXPECT_EQ(view->GetPanel(2), nullptr);
    EXPECT_NE(window->FindPaneByID('chk1'), nullptr);
    EXPECT_EQ(window->FindPaneByID('chk2'), nullptr);
}

TEST_F(TabsAndSlider, AClickOnATabChoosesItsPanel) {
    Click(*tabs, TabPoint(2));
    EXPECT_EQ(tabs->GetValue(), 2);
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(view->GetCurrentPanelID(), PaneIDT('pnl2'));
    EXPECT_FALSE(view->GetPanel(1)->IsVisible());
    EXPECT_TRUE(view->GetPanel(2)->IsVisible());
    // The second panel's check box takes clicks now.
    auto& box = Find<LStdCheckBox>(*window, 'chk2');
    Click(box, Middle(box));
    EXPECT_EQ(box.GetValue(), 1);
    // The chosen tab again says nothing; the first one switches back.
    Click(*tabs, TabPoint(2));
    Click(*tabs, TabPoint(1));
    EXPECT_EQ(view->GetCurrentPanelID(), PaneIDT('pnl1'));
    const std::vector<std::pair<MessageT, SInt32>> expected = {{kTabsMessage, 2},
                                                               {kTabsMessage, 1}};
    EXPECT_EQ(heard.messages, expected);
}

TEST_F(TabsAndSlider, TheTabsShareTheFrameFromItsLeft) {
    Rect frame;
    tabs->CalcLocalFrameRect(frame);
    struct Case {
        SInt16 h, v;
        SInt16 tab;
    };
    // Two tabs of 120 pixels (the most a tab takes) and 24 high.
    const Case cases[] = {{0, 0, 1},    {119, 23, 1}, {120, 0, 2}, {239, 10, 2},
                          {240, 10, 0}, {10, 24, 0},  {10, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.v);
        EXPECT_EQ(tabs->FindHotSpot({SInt16(frame.top + c.v), SInt16(frame.left + c.h)}), c.tab);
    }
}

TEST_F(TabsAndSlider, APanelTakenOutAndAnotherPutInItsPlace) {
    std::unique_ptr<LPane> removed(view->RemovePanel(1));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetPaneID(), PaneIDT('pnl1'));
    EXPECT_EQ(removed->GetSuperView(), nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(view->GetCurrentPanelID(), 0);
    view->InsertPanel(1, 312);
    view->InsertPanel(9, 311); // past the end: nothing
    EXPECT_EQ(view->GetPanelCount(), 2);
    view->CreateAllPanels();
    EXPECT_EQ(view->GetPanel(1)->GetPaneID(), PaneIDT('pnl2'));
    EXPECT_FALSE(view->GetPanel(1)->IsVisible());
    view->SwitchToPanel(1);
    view->SwitchToPanel(3); // no such panel: nothing changes
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_TRUE(view->GetPanel(1)->IsVisible());
    EXPECT_EQ(window->FindPaneByID('chk1'), nullptr);
}

TEST_F(TabsAndSlider, AClickOnTheTrackPutsTheValueThere) {
    // 240 pixels with a thumb of 12: 228 pixels for the values 0 to 10.
    struct Case {
        SInt16 h;
        SInt32 value;
    };
    const Case cases[] = {{239, 10}, {6 + 23, 1}, {6 + 91, 4}, {0, 0}, {6 + 205, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        heard.messages.clear();
        Click(*slider, SliderPoint(c.h));
        EXPECT_EQ(slider->GetValue(), c.value);
        const std::vector<std::pair<MessageT, SInt32>> expected = {{kSliderMessage, c.value},
                                                                   {msg_ControlClicked, 0}};
        EXPECT_EQ(heard.messages, expected);
    }
}

TEST_F(TabsAndSlider, TheThumbDraggedMovesTheValueWithoutJumping) {
    slider->SetValue(4); // the thumb at 91 to 103
    heard.messages.clear();
    Rect thumb;
    ASSERT_TRUE(slider->CalcThumbRect(thumb));
    EXPECT_EQ(slider->FindHotSpot(SliderPoint(99)), LSlider::kThumbPart);
    // Taken 2 pixels right of its middle and let go at 213: its middle at 211, value 9.
    Click(*slider, SliderPoint(99), SliderPoint(213));
    EXPECT_EQ(slider->GetValue(), 9);
    std::vector<std::pair<MessageT, SInt32>> expected = {
        {kSliderMessage, 9}, {msg_ThumbDragged, 0}, {msg_ControlClicked, 0}};
    EXPECT_EQ(heard.messages, expected);
    // Taken and let go where it is: only the click.
    heard.messages.clear();
    ASSERT_TRUE(slider->CalcThumbRect(thumb));
    const SInt16 middle = SInt16((thumb.left + thumb.right) / 2);
    Click(*slider, {SliderPoint(0).v, middle});
    EXPECT_EQ(slider->GetValue(), 9);
    expected = {{msg_ControlClicked, 0}};
    EXPECT_EQ(heard.messages, expected);
}

} // namespace
