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
    const Rect r = {0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&world, 0, &r, nullptr, nullptr, 0), noErr);
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(world)), 8);
    DisposeGWorld(world);

    QDSetScreens(screens, 0); // refused
    EXPECT_EQ(Walk().rects.size(), 2u);
}

} // namespace
