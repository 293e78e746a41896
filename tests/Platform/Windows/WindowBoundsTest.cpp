/*
 * Checks how a window's content and structure rectangles follow from each other without a display,
 * which requests are refused, and which area of a screen windows may take. The parameterized cases
 * set one region and read back both.
 */
#include "Platform/Windows/WindowBounds.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

class WindowBounds : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so neither windows nor a replaced screen list reach the
    // next test.
    void TearDown() override {
        WindowsReset();
        QDResetScreens();
    }
};

// The rectangle set is read as the region named; the other two are what both regions must be
// afterwards.
struct RegionCase {
    const char* name;
    SInt16 procID;
    WindowRegionCode region;
    Rect set;
    Rect content;
    Rect structure;
};

class Regions : public WindowBounds, public ::testing::WithParamInterface<RegionCase> {};

// In memory a titled window's structure has a title bar of 20 above the content.
TEST_P(Regions, SettingARegionPlacesTheContentWithinTheFrame) {
    const RegionCase& c = GetParam();
    // Differs from every rectangle the cases set, so a call that did nothing would fail.
    const Rect bounds{100, 100, 200, 300};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, c.procID, kWindowInFront, false, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SetWindowBounds(window, c.region, &c.set), noErr);
    Rect content, structure;
    EXPECT_EQ(GetWindowBounds(window, kWindowContentRgn, &content), noErr);
    EXPECT_EQ(GetWindowBounds(window, kWindowStructureRgn, &structure), noErr);
    EXPECT_TRUE(EqualRect(&content, &c.content));
    EXPECT_TRUE(EqualRect(&structure, &c.structure));
}

// Only the top edge differs between the regions. Content set at top 50 puts the structure at 50 -
// 20 = 30; a structure set at top 50 puts the content at 50 + 20 = 70. A plainDBox window has no
// frame here, so both are the same.
INSTANTIATE_TEST_SUITE_P(WindowBounds, Regions,
                         ::testing::Values(RegionCase{"TitledContent",
                                                      documentProc,
                                                      kWindowContentRgn,
                                                      {50, 60, 150, 260},
                                                      {50, 60, 150, 260},
                                                      {30, 60, 150, 260}},
                                           RegionCase{"TitledStructure",
                                                      documentProc,
                                                      kWindowStructureRgn,
                                                      {50, 60, 150, 260},
                                                      {70, 60, 150, 260},
                                                      {50, 60, 150, 260}},
                                           RegionCase{"PlainStructure",
                                                      plainDBox,
                                                      kWindowStructureRgn,
                                                      {50, 60, 150, 260},
                                                      {50, 60, 150, 260},
                                                      {50, 60, 150, 260}}),
                         DescribedCaseName());

TEST_F(WindowBounds, BadRequestsAreRefused) {
    const Rect bounds{100, 100, 200, 300};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, false, 0);
    Rect r;
    // 99 is no region code, and a null window is refused in the same way.
    EXPECT_EQ(GetWindowBounds(window, 99, &r), paramErr);
    EXPECT_EQ(GetWindowBounds(nullptr, kWindowContentRgn, &r), paramErr);
    // From 50 to 65 is 15 high, less than the title bar's 20, so the content would end above its
    // own top.
    const Rect noContent{50, 60, 65, 260};
    EXPECT_EQ(SetWindowBounds(window, kWindowStructureRgn, &noContent), paramErr)
        << "a structure no taller than the title bar";
    // The address of a rectangle stands for a device that is not in the screen list; it is
    // answered with an error.
    EXPECT_EQ(GetAvailableWindowPositioningBounds(reinterpret_cast<GDHandle>(&r), &r), paramErr);
}

TEST_F(WindowBounds, WithoutADisplayWindowsMayTakeTheWholeScreen) {
    EXPECT_EQ(GetMBarHeight(), 0);
    // Two screens of different size side by side, so that an answer for the wrong one shows.
    const QDScreenFacts screens[] = {{{0, 0, 768, 1024}, 32}, {{0, 1024, 600, 1824}, 32}};
    QDSetScreens(screens, 2);
    Rect r;
    // A null device means the main screen, here the first. With no menu bar height and no work
    // area to take off, the answer is the screen's full bounds.
    ASSERT_EQ(GetAvailableWindowPositioningBounds(nullptr, &r), noErr);
    EXPECT_TRUE(EqualRect(&r, &screens[0].bounds));
    ASSERT_EQ(GetAvailableWindowPositioningBounds(GetNextDevice(GetMainDevice()), &r), noErr);
    EXPECT_TRUE(EqualRect(&r, &screens[1].bounds));
}

} // namespace
