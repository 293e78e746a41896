// Bevel buttons in the options dialog: what a click does to the value by the behaviour, the
// menu of a bevel button with one, and a picture handle drawn as the content.

#include "ControlTestSupport.h"

#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/UKeyFilters.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ControlTestSupport;

namespace {

constexpr MessageT kBevelMessage = 5000;

SPaneInfo BevelPane() {
    // A free corner of the options dialog.
    return {
        'Bevl', 60, 40, true, true, {false, false, false, false}, 260, 10, 0, kEnclosingSuperView};
}

class BevelButtons : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.reset(OpenOptionsDialog());
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        dialog.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        MenusHeadless::Reset();
    }
    LBevelButton& Add(LBevelButton* bevel) {
        bevel->PutInside(dialog.get(), false);
        bevel->AddListener(&heard);
        return *bevel;
    }
    LBevelButton& AddButton(SInt16 behavior, SInt16 contentType, SInt32 value) {
        return Add(new LBevelButton(BevelPane(), kBevelMessage, kControlBevelButtonNormalBevelProc,
                                    behavior, contentType, 0, 0, nullptr, value, 0, 0, 0, 0, {0, 0},
                                    false));
    }

    // The black pixels of the button drawn, in the room of a menu's arrow clear of the frame.
    int DarkPixelsAtTheRight(LBevelButton& bevel) {
        EXPECT_TRUE(bevel.FocusDraw());
        bevel.Draw(nullptr);
        Rect frame;
        bevel.CalcPortFrameRect(frame);
        int dark = 0;
        for (SInt16 v = SInt16(frame.top + 3); v < frame.bottom - 3; ++v)
            for (SInt16 h = SInt16(frame.right - 12); h < frame.right - 3; ++h)
                dark += WindowTestSupport::PixelAt(dialog->GetMacWindow(), h, v) == 0 ? 1 : 0;
        return dark;
    }

    std::unique_ptr<LDialogBox> dialog;
    Recorder heard;
};

struct BehaviorCase {
    const char* name;
    SInt16 behavior;
    SInt32 before;
    SInt32 after;
    std::vector<std::pair<MessageT, SInt32>> heard;
};

class BevelBehaviors : public BevelButtons, public ::testing::WithParamInterface<BehaviorCase> {};

TEST_P(BevelBehaviors, AClickReleasedInsideDoesWhatTheBehaviourSays) {
    const BehaviorCase& c = GetParam();
    LBevelButton& bevel = AddButton(c.behavior, kControlContentTextOnly, c.before);
    ASSERT_FALSE(bevel.IsMenuButton());
    // Released outside, a click does nothing.
    Click(bevel, Middle(bevel), {SInt16(Middle(bevel).v + 100), Middle(bevel).h});
    EXPECT_TRUE(heard.heard.empty());
    Click(bevel, Middle(bevel));
    EXPECT_EQ(bevel.GetValue(), c.after);
    EXPECT_EQ(heard.heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BevelBehaviors,
    ::testing::Values(
        BehaviorCase{"PushKeepsItsValue", kControlBehaviorPushbutton, 0, 0, {{kBevelMessage, 0}}},
        BehaviorCase{"TogglesOn", kControlBehaviorToggles, 0, 1, {{kBevelMessage, 1}}},
        BehaviorCase{"TogglesOff", kControlBehaviorToggles, 1, 0, {{kBevelMessage, 0}}},
        BehaviorCase{"StickyTurnsOn", kControlBehaviorSticky, 0, 1, {{kBevelMessage, 1}}},
        BehaviorCase{"StickyStaysOn", kControlBehaviorSticky, 1, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a menu, a click pops it up: the item chosen becomes the value; no choice, nothing.
TEST_F(BevelButtons, AMenuButtonTakesTheItemChosen) {
    LBevelButton& bevel = Add(new LBevelButton(
        BevelPane(), kBevelMessage, kControlBevelButtonNormalBevelProc, kControlBehaviorPushbutton,
        kControlContentTextOnly, 0, 0, nullptr, 1, 300, 0));
    ASSERT_TRUE(bevel.IsMenuButton());
    EXPECT_EQ(bevel.GetValue(), 1);
    EXPECT_EQ(bevel.GetMaxValue(), 3);
    MenusHeadless::QueuePopUpChoice(3);
    Click(bevel, Middle(bevel));
    EXPECT_EQ(MenusHeadless::LastPopUp().menuID, 300);
    EXPECT_EQ(bevel.GetCurrentMenuItem(), 3);
    EXPECT_EQ(heard.heard, (std::vector<std::pair<MessageT, SInt32>>{{kBevelMessage, 3}}));
    Click(bevel, Middle(bevel));
    EXPECT_EQ(bevel.GetValue(), 3);
    EXPECT_EQ(heard.heard.size(), 1u);
    // Its arrow is drawn at the right, inside the bevel; a button without a menu has none.
    EXPECT_GT(DarkPixelsAtTheRight(bevel), 0);
    EXPECT_EQ(
        DarkPixelsAtTheRight(AddButton(kControlBehaviorPushbutton, kControlContentTextOnly, 0)), 0);
    // A menu id without a menu makes a plain button.
    EXPECT_FALSE(LBevelButton(BevelPane(), 0, kControlBevelButtonNormalBevelProc, 0, 0, 0, 0,
                              nullptr, 0, 999, 0)
                     .IsMenuButton());
}

// A picture handle is drawn inside the bevel; with none given the button shows only itself.
TEST_F(BevelButtons, APictureHandleIsDrawnInsideTheBevel) {
    LBevelButton& bevel = AddButton(kControlBehaviorToggles, kControlContentPictHandle, 0);
    ASSERT_TRUE(bevel.FocusDraw());
    const Rect pictureFrame{0, 0, 10, 10};
    PicHandle picture = OpenPicture(&pictureFrame);
    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    PaintRect(&pictureFrame);
    ClosePicture();
    Rect frame;
    bevel.CalcPortFrameRect(frame);
    const SInt16 h = SInt16((frame.left + frame.right) / 2),
                 v = SInt16((frame.top + frame.bottom) / 2);
    bevel.Draw(nullptr);
    EXPECT_NE(WindowTestSupport::PixelAt(dialog->GetMacWindow(), h, v), 0xFF0000u);
    ControlButtonContentInfo content;
    bevel.GetContentInfo(content);
    content.u.picture = picture;
    bevel.SetContentInfo(content);
    bevel.Draw(nullptr);
    EXPECT_EQ(WindowTestSupport::PixelAt(dialog->GetMacWindow(), h, v), 0xFF0000u);
    // The bevel keeps clear of the picture's edge.
    EXPECT_NE(WindowTestSupport::PixelAt(dialog->GetMacWindow(), SInt16(frame.left + 1), v),
              0xFF0000u);
    KillPicture(picture);
}

// The keys that move a selection.
TEST(KeyFilters, NavigationKeysAreHomeEndPagesAndArrows) {
    for (UInt16 ch = 0; ch < 256; ++ch) {
        const bool navigation =
            ch == 1 || ch == 4 || ch == 11 || ch == 12 || (ch >= 28 && ch <= 31);
        EXPECT_EQ(UKeyFilters::IsNavigationKey(ch), navigation) << ch;
    }
}

} // namespace
