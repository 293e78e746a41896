/*
 * Checks window groups through an ordinary window and an overlay: when sharing a group makes the
 * overlay a layer of the window, that overlays stay out of the window order, and how a group's
 * attributes and parent change. The fixture makes both windows afresh for each test, and the tests
 * then put them in groups. No display is opened here.
 */
#include "Platform/Windows/WindowGroups.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsInjection.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

class WindowGroups : public ::testing::Test {
protected:
    // Resets first, so the order tests find no windows but these two in the list.
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const Rect bounds{40, 40, 140, 240};
        mWindow =
            NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
        // Away from the window on purpose: the left and bottom edges can match later only if
        // layering moved the overlay.
        const Rect elsewhere{300, 300, 310, 310};
        mOverlay = NewOverlayWindow(&elsewhere);
        ASSERT_NE(mWindow, nullptr);
        ASSERT_NE(mOverlay, nullptr);
    }
    void TearDown() override { WindowsReset(); }
    WindowRef mWindow = nullptr;
    WindowRef mOverlay = nullptr;
};

// Says when, if at all, the window joins the overlay's group; windowFirst counts only when
// windowInGroup is set.
struct GroupingCase {
    const char* name;
    bool windowFirst;
    bool windowInGroup;
    bool classGroup;
    bool layered;
};

class Grouping : public WindowGroups, public ::testing::WithParamInterface<GroupingCase> {};

TEST_P(Grouping, AnOverlayIsALayerOfTheOtherWindowOfItsGroup) {
    const GroupingCase& c = GetParam();
    // The class's own group is the starting value, and is replaced by a new one unless the case
    // asks for it.
    WindowGroupRef group = GetWindowGroupOfClass(kDocumentWindowClass);
    if (!c.classGroup) {
        ASSERT_EQ(CreateWindowGroup(0, &group), noErr);
    }
    // At most one of this branch and the one after the overlay joins runs, so the same pair is
    // grouped in either order, or the overlay stays alone.
    if (c.windowInGroup && c.windowFirst) {
        EXPECT_EQ(SetWindowGroup(mWindow, group), noErr);
    }
    EXPECT_EQ(SetWindowGroup(mOverlay, group), noErr);
    if (c.windowInGroup && !c.windowFirst) {
        EXPECT_EQ(SetWindowGroup(mWindow, group), noErr);
    }
    EXPECT_EQ(GetWindowGroup(mOverlay), group);
    EXPECT_EQ(GetOverlayParent(mOverlay), c.layered ? mWindow : nullptr);
    Rect overlay, content;
    GetWindowContentBounds(mOverlay, &overlay);
    GetWindowContentBounds(mWindow, &content);
    // Checks both ways: a layered overlay must sit at the bottom left of the window's content, and
    // one that is not layered must not.
    EXPECT_EQ(overlay.left == content.left && overlay.bottom == content.bottom, c.layered);
}

// Joining in either order makes the layer. The last case shares the document class's group, which
// does not, though both are in it.
INSTANTIATE_TEST_SUITE_P(WindowGroups, Grouping,
                         ::testing::Values(GroupingCase{"WindowFirst", true, true, false, true},
                                           GroupingCase{"OverlayFirst", false, true, false, true},
                                           GroupingCase{"OverlayAlone", false, false, false, false},
                                           GroupingCase{"TheClasssGroup", true, true, true, false}),
                         DescribedCaseName());

TEST_F(WindowGroups, OverlaysTakeNoPartInTheWindowsOrder) {
    WindowGroupRef group = nullptr;
    ASSERT_EQ(CreateWindowGroup(0, &group), noErr);
    SetWindowGroup(mWindow, group);
    SetWindowGroup(mOverlay, group);
    ShowWindow(mOverlay);
    EXPECT_TRUE(IsWindowVisible(mOverlay));
    // Even shown and selected, the overlay must not come to the front or into the list, so the
    // window is still first and has nothing after it.
    SelectWindow(mOverlay);
    EXPECT_EQ(FrontWindow(), mWindow);
    EXPECT_EQ(GetWindowList(), mWindow);
    EXPECT_EQ(GetNextWindow(mWindow), nullptr);
    WindowRef hit = nullptr;
    // The point lies in the window's content, which runs from 40 to 140 down and 40 to 240 across.
    EXPECT_EQ(FindWindow({60, 60}, &hit), inContent);
    EXPECT_EQ(hit, mWindow);
    // Left out of the order, the overlay can still be found from its port.
    EXPECT_EQ(GetWindowFromPort(GetWindowPort(mOverlay)), mOverlay);
    // Its window going leaves it whole, a layer of nothing.
    DisposeWindow(mWindow);
    EXPECT_TRUE(IsOverlayWindow(mOverlay));
    EXPECT_EQ(GetOverlayParent(mOverlay), nullptr);
}

TEST_F(WindowGroups, AttributesChangeAndAGroupIsNoParentOfItself) {
    WindowGroupRef group = nullptr, child = nullptr;
    ASSERT_EQ(CreateWindowGroup(kWindowGroupAttrMoveTogether, &group), noErr);
    ASSERT_EQ(CreateWindowGroup(0, &child), noErr);
    // The first set of attributes is turned on and the second off, so a group made with only
    // MoveTogether ends with only SelectAsLayer.
    EXPECT_EQ(ChangeWindowGroupAttributes(group, kWindowGroupAttrSelectAsLayer,
                                          kWindowGroupAttrMoveTogether),
              noErr);
    WindowGroupAttributes attributes = 0;
    EXPECT_EQ(GetWindowGroupAttributes(group, &attributes), noErr);
    EXPECT_EQ(attributes, kWindowGroupAttrSelectAsLayer);
    EXPECT_EQ(SetWindowGroupParent(child, group), noErr);
    EXPECT_EQ(GetWindowGroupParent(child), group);
    // The child already hangs under the group, so this would close a ring; a group as its own
    // parent is the shortest such ring.
    EXPECT_EQ(SetWindowGroupParent(group, child), paramErr);
    EXPECT_EQ(SetWindowGroupParent(group, group), paramErr);
}

} // namespace
