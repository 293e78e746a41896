/*
 * Checks the list of screens and what is derived from it: the main device, the desktop region, the
 * deepest screen under a rectangle and the display IDs. The list is shared by the whole process:
 * QDSetScreens replaces it, later queries read it, and the fixture restores the default after each
 * test so that no test sees another's screens. Handles are followed with GetDeviceList and
 * GetNextDevice until null, and the first screen set serves as the main one.
 */
#include "Platform/QuickDraw/QDScreens.h"

#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScreenList {
    std::vector<Rect> rects;
    std::vector<SInt16> depths;
};

// Copies the rectangle and depth of each screen in list order, so tests can compare plain values
// and index them.
ScreenList Walk() {
    ScreenList list;
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        list.rects.push_back((*gd)->gdRect);
        list.depths.push_back(GetPixDepth((*gd)->gdPMap));
    }
    return list;
}

class QDScreens : public ::testing::Test {
protected:
    void TearDown() override { QDResetScreens(); }
};

TEST_F(QDScreens, HeadlessListHasOneScreenOf32Bits) {
    ScreenList list = Walk();
    ASSERT_EQ(list.rects.size(), 1u);
    EXPECT_EQ(list.rects[0], (Rect{0, 0, 768, 1024}));
    EXPECT_EQ(list.depths[0], 32);
    EXPECT_EQ(GetMainDevice(), GetDeviceList());
    // The headless screen has a size and a depth but no pixels in memory.
    EXPECT_EQ(GetPixBaseAddr((*GetMainDevice())->gdPMap), nullptr);
}

TEST_F(QDScreens, TestsCanSetScreensOfMixedDepths) {
    const QDScreenFacts screens[] = {{{0, 0, 600, 800}, 8}, {{0, 800, 600, 1400}, 32}};
    QDSetScreens(screens, 2);
    ScreenList list = Walk();
    ASSERT_EQ(list.rects.size(), 2u);
    EXPECT_EQ(list.rects[1], (Rect{0, 800, 600, 1400}));
    EXPECT_EQ(list.depths, (std::vector<SInt16>{8, 32}));

    // Depth 0 worlds take the main screen's depth.
    GWorldPtr world;
    // The main screen is the 8-bit one, so the depth below is 8 although a deeper screen is in the
    // list.
    const Rect r = {0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&world, 0, &r, nullptr, nullptr, 0), noErr);
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(world)), 8);
    DisposeGWorld(world);

    // A count of zero must leave the two screens in place instead of emptying the list.
    QDSetScreens(screens, 0); // refused
    EXPECT_EQ(Walk().rects.size(), 2u);
}

// An 8-bit main screen with a 32-bit one to its right, and a second 32-bit one below both.
constexpr QDScreenFacts kThreeScreens[] = {
    {{0, 0, 600, 800}, 8}, {{0, 800, 600, 1400}, 32}, {{600, 0, 1000, 1400}, 32}};

// The screen's place in the list, -1 for null.
int IndexOf(GDHandle device) {
    // The loop stops at null before comparing it, so a null device falls through to -1, as does
    // one that is not in the list.
    int index = 0;
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd), ++index)
        if (gd == device) return index;
    return -1;
}

TEST_F(QDScreens, TheDesktopIsEveryScreenAndFollowsTheList) {
    RgnHandle gray = GetGrayRgn();
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(EqualRgn(gray, TestRgn(Rect{0, 0, 768, 1024})));
    const QDScreenFacts apart[] = {{{0, 0, 600, 800}, 8}, {{100, 900, 500, 1300}, 32}};
    QDSetScreens(apart, 2);
    // The handle taken before the change stays valid and shows the new shape, so a caller may keep
    // it across changes of the screens.
    EXPECT_EQ(GetGrayRgn(), gray) << "the same region, brought up to date";
    EXPECT_TRUE(EqualRgn(gray, TestRgn({Rect{0, 0, 600, 800}, Rect{100, 900, 500, 1300}})));
    QDResetScreens();
    EXPECT_TRUE(EqualRgn(gray, TestRgn(Rect{0, 0, 768, 1024})));
}

TEST_F(QDScreens, TheMaxDeviceIsTheDeepestScreenTheRectangleMeets) {
    QDSetScreens(kThreeScreens, 3);
    struct Case {
        const char* name;
        Rect rect;
        int screen; // -1: none
    };
    // The deepest screen wins and the earlier one wins a tie: rows 500 to 699 over columns 900 to
    // 999 meet both 32-bit screens and give index 1. Bottom and right edges are exclusive, so a
    // rectangle starting at row 600, column 800 misses the two upper screens and lies on the lower
    // one.
    const Case cases[] = {
        {"on the main screen only", {10, 10, 100, 100}, 0},
        {"across the main and a deeper one", {10, 700, 100, 900}, 1},
        {"across both deeper ones: the first", {500, 900, 700, 1000}, 1},
        {"on the lower one only", {700, 10, 800, 100}, 2},
        {"touching an edge only", {600, 800, 610, 810}, 2},
        {"off every screen", {-200, -200, -100, -100}, -1},
        {"empty", {10, 10, 10, 10}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexOf(GetMaxDevice(&c.rect)), c.screen) << c.name;
    EXPECT_EQ(GetMaxDevice(nullptr), nullptr);
}

TEST_F(QDScreens, DisplayIdsAreTheScreensPlacesAndOthersFailOrFallToTheMain) {
    QDSetScreens(kThreeScreens, 3);
    std::vector<DisplayIDType> ids;
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        DisplayIDType id = 0;
        EXPECT_EQ(DMGetDisplayIDByGDevice(gd, id, false), noErr);
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<DisplayIDType>{1, 2, 3}));

    // The address of this null pointer has the type of a device handle but matches no screen in
    // the list.
    GDPtr stranger = nullptr;
    DisplayIDType id = 99;
    EXPECT_EQ(DMGetDisplayIDByGDevice(&stranger, id, false), kDMDisplayNotFoundErr);
    // A failed lookup leaves the caller's ID alone, which the start value 99 makes visible.
    EXPECT_EQ(id, 99u);
    // With true as the last argument an unknown device gets the main screen's ID, 1, and no error.
    EXPECT_EQ(DMGetDisplayIDByGDevice(&stranger, id, true), noErr);
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(DMGetDisplayIDByGDevice(nullptr, id, false), kDMDisplayNotFoundErr);
}

} // namespace
