// The bounds of every kind of site against the pixels it draws: each site of the reference
// card's front drawn alone through the offscreen device leaves no pixel outside its cached
// bounds.

#include "ReferencePanel.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "TrueTypeGlue/TableGlyphCache.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using namespace reference_panel;

constexpr Rect kCardPort = {0, 0, 336, 256};

struct BoundsCase {
    const char* name;
    int index;   // in the panel's site list
    int members; // the sites after it that a group holds
};

constexpr BoundsCase kCases[] = {{"text in an effect", 0, 0},
                                 {"clip art graphic", 1, 0},
                                 {"shape", 2, 0},
                                 {"picture", 3, 0},
                                 {"group", 4, 2}};
constexpr int kPicture = 3;

// Every kind through Quartz, as the session draws, and through QuickDraw, where pictures held
// as Quartz images are not drawn.
std::vector<std::tuple<BoundsCase, bool>> Cases() {
    std::vector<std::tuple<BoundsCase, bool>> cases;
    for (const BoundsCase& c : kCases) {
        cases.emplace_back(c, true);
        if (c.index != kPicture) cases.emplace_back(c, false);
    }
    return cases;
}

class ReferenceSites : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        mLibrary = std::make_unique<PanelLibrary>(mCache);
    }
    void TearDown() override {
        mLibrary.reset();
        ScreenDeviceTest::TearDown();
    }

    TrueTypeTest::TableGlyphCache mCache;
    std::unique_ptr<PanelLibrary> mLibrary;
};

class SiteBounds : public ReferenceSites,
                   public testing::WithParamInterface<std::tuple<BoundsCase, bool>> {};

TEST_P(SiteBounds, HoldEveryPixelTheSiteDraws) {
    const auto& [c, quartz] = GetParam();
    ScreenDeviceFlags flags = {0, 0, 0, 32};
    DeviceWorld& world = Open(kOffscreenDevice, kCardPort,
                              quartz ? DeviceWorld::kQuartz : DeviceWorld::kQuickDraw, &flags);
    std::unique_ptr<SPanel> panel(NewReferencePanel(kCardPort));
    const Mapping mapping = panel->GetMapping();
    SiteList& sites = panel->GetSiteList();
    SSite& site = **std::next(sites.begin(), c.index);
    site.CalcBoundingRect(mapping, nullptr);
    const Rect bounds = site.Bounds();
    ASSERT_LT(bounds.left, bounds.right);
    ASSERT_LT(bounds.top, bounds.bottom);

    // A group draws through its members.
    auto first = std::next(sites.begin(), c.index + (c.members != 0 ? 1 : 0));
    for (auto it = first; it != std::next(sites.begin(), c.index + c.members + 1); ++it)
        (*it)->Draw(nullptr, 1, mapping, 0, 0, nullptr, nullptr);

    int inside = 0, outside = 0;
    std::ostringstream strays;
    for (SInt16 y = kCardPort.top; y < kCardPort.bottom; ++y)
        for (SInt16 x = kCardPort.left; x < kCardPort.right; ++x) {
            if (world.At(x, y) == 0xFFFFFF) continue;
            const bool in =
                x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
            ++(in ? inside : outside);
            if (!in && outside <= 5) strays << " (" << x << ", " << y << ")";
        }
    EXPECT_GT(inside, 20) << "the site drew something";
    EXPECT_EQ(outside, 0) << "bounds " << bounds.left << ", " << bounds.top << " to "
                          << bounds.right << ", " << bounds.bottom << "; strays" << strays.str();
}

// The card's text, fitted to its words and sized by pre-charting, through the library.
TEST_F(ReferenceSites, ATextFrameIsFittedToItsText) {
    std::unique_ptr<SPanel> panel(NewReferencePanel(kCardPort));
    SSite& text = **panel->GetSiteList().begin();
    ASSERT_EQ(text.SiteType(), kTextSite);
    EXPECT_GT(text.CalcPrechartPointSize(nullptr), 0);
    const Placement before = text.GetPlacement();
    text.FitFrameToText(nullptr);
    const Placement& after = text.GetPlacement();
    EXPECT_LT(after.length, before.length) << "five letters need less than the whole width";
    EXPECT_GT(after.length, 0);
    EXPECT_GT(after.breadth, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SiteBounds, testing::ValuesIn(Cases()), [](const auto& info) {
    return CaseNames::FromDescription(std::get<0>(info.param).name) +
           (std::get<1>(info.param) ? "_Quartz" : "_QuickDraw");
});

} // namespace
