// Text messages in DejaVu Sans drawn through the offscreen device: reference renders of "Hello"
// in the type effects, straight, slanted and on an arc.

#include "TrueTypeGlue/HelloRenderTestSupport.h"

#include "Support/CaseNames.h"

#include <vector>

namespace {

using namespace hello_render;

class HelloReference : public HelloRenderTest, public testing::WithParamInterface<HelloCase> {};

TEST_P(HelloReference, MatchesItsReferenceImage) {
    const HelloCase& c = GetParam();
    ASSERT_EQ(DrawHello(c.effectCode, c.placing), 0);
    EXPECT_EQ(mRecord.doLevel, 0);
    Compare(c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, HelloReference,
    testing::Values(HelloCase{"hello_plain_straight", kPlainEffects, Placing::kStraight},
                    HelloCase{"hello_plain_slanted", kPlainEffects, Placing::kSlanted},
                    HelloCase{"hello_plain_arc", kPlainEffects, Placing::kArc}),
    DescribedCaseName());

// The screen device covers the same pixels with QuickDraw regions as with a Quartz context:
// where the region's pixel and all its neighbours are inked, Quartz inks it too, and where they
// are all blank, Quartz leaves it blank; only the antialiased edges may differ.
TEST_F(HelloRenderTest, RegionAndQuartzModesCoverTheSamePixels) {
    static const UInt32 black[23] = {0, 0, kBlack};
    const int width = kCanvas.right - kCanvas.left, height = kCanvas.bottom - kCanvas.top;
    for (Placing placing : {Placing::kStraight, Placing::kArc}) {
        std::vector<double> darkness[2];
        for (int mode = 0; mode < 2; ++mode) {
            DeviceWorld& world = OpenCanvas(kScreenDevice, mode == 0 ? DeviceWorld::kQuickDraw
                                                                     : DeviceWorld::kQuartz);
            if (mRecord.chart != nullptr) DisposeHandle(mRecord.chart);
            SetHello(kPlainEffects, placing, black);
            ASSERT_EQ(DrawRecord(), 0);
            for (SInt16 v = 0; v < height; ++v)
                for (SInt16 h = 0; h < width; ++h)
                    darkness[mode].push_back(Darkness(world.At(h, v)));
        }
        auto region = [&](int h, int v) { return darkness[0][size_t(v) * width + h] > 0.5; };
        auto settled = [&](int h, int v, bool inked) {
            for (int dv = -1; dv <= 1; ++dv)
                for (int dh = -1; dh <= 1; ++dh)
                    if (region(h + dh, v + dv) != inked) return false;
            return true;
        };
        int inside = 0;
        for (int v = 1; v < height - 1; ++v) {
            for (int h = 1; h < width - 1; ++h) {
                const double quartz = darkness[1][size_t(v) * width + h];
                if (settled(h, v, true)) {
                    ++inside;
                    ASSERT_GT(quartz, 0.75) << NameOf(placing) << " " << h << "," << v;
                } else if (settled(h, v, false)) {
                    ASSERT_LT(quartz, 0.25) << NameOf(placing) << " " << h << "," << v;
                }
            }
        }
        EXPECT_GT(inside, 100) << NameOf(placing);
    }
}

// Three rings around the face.
INSTANTIATE_TEST_SUITE_P(
    Outlines, HelloReference,
    testing::Values(HelloCase{"hello_outlines_straight", 0x7002, Placing::kStraight},
                    HelloCase{"hello_outlines_slanted", 0x7002, Placing::kSlanted},
                    HelloCase{"hello_outlines_arc", 0x7002, Placing::kArc}),
    DescribedCaseName());

// Two layers behind the face, towards the lower right.
INSTANTIATE_TEST_SUITE_P(
    Layer, HelloReference,
    testing::Values(HelloCase{"hello_layer_straight", 0x4054, Placing::kStraight},
                    HelloCase{"hello_layer_slanted", 0x4054, Placing::kSlanted},
                    HelloCase{"hello_layer_arc", 0x4054, Placing::kArc}),
    DescribedCaseName());

// Balloons in turn of the six balloon fills, with their strings and highlights.
INSTANTIATE_TEST_SUITE_P(
    Balloon, HelloReference,
    testing::Values(HelloCase{"hello_balloon_straight", kBalloonEffects, Placing::kStraight},
                    HelloCase{"hello_balloon_slanted", kBalloonEffects, Placing::kSlanted},
                    HelloCase{"hello_balloon_arc", kBalloonEffects, Placing::kArc}),
    DescribedCaseName());

// Each letter's shadow on the ground towards the lower right, in two bands.
INSTANTIATE_TEST_SUITE_P(
    AnchoredShadow, HelloReference,
    testing::Values(HelloCase{"hello_anchored_shadow_straight", 0x3064, Placing::kStraight},
                    HelloCase{"hello_anchored_shadow_slanted", 0x3064, Placing::kSlanted},
                    HelloCase{"hello_anchored_shadow_arc", 0x3064, Placing::kArc}),
    DescribedCaseName());

// The whole message's shadow below the frame, fading in six bands.
INSTANTIATE_TEST_SUITE_P(
    FloatingShadow, HelloReference,
    testing::Values(HelloCase{"hello_floating_shadow_straight", 0x3193, Placing::kStraight},
                    HelloCase{"hello_floating_shadow_slanted", 0x3193, Placing::kSlanted},
                    HelloCase{"hello_floating_shadow_arc", 0x3193, Placing::kArc}),
    DescribedCaseName());

// Four bands of the face colours in each letter, framed in the outline colour: upright bands
// across the whole word, level bands down it, upright bands in each letter, and bands fitted to
// each letter's ink and cut both ways.
INSTANTIATE_TEST_SUITE_P(
    Strata, HelloReference,
    testing::Values(HelloCase{"hello_strata_straight", 0x1050, Placing::kStraight},
                    HelloCase{"hello_strata_slanted", 0x1250, Placing::kSlanted},
                    HelloCase{"hello_strata_arc", 0x1040, Placing::kArc},
                    HelloCase{"hello_strata_cut_both_ways", 0x1140, Placing::kStraight}),
    DescribedCaseName());

// A block of six stages towards the lower right.
INSTANTIATE_TEST_SUITE_P(
    Block, HelloReference,
    testing::Values(HelloCase{"hello_block_straight", 0x5094, Placing::kStraight},
                    HelloCase{"hello_block_slanted", 0x5094, Placing::kSlanted},
                    HelloCase{"hello_block_arc", 0x5094, Placing::kArc}),
    DescribedCaseName());

// Solid sides in two stages towards the middle of the right edge, or the arc's centre.
INSTANTIATE_TEST_SUITE_P(
    Perspective, HelloReference,
    testing::Values(HelloCase{"hello_perspective_straight", 0x6043, Placing::kStraight},
                    HelloCase{"hello_perspective_slanted", 0x6043, Placing::kSlanted},
                    HelloCase{"hello_perspective_arc", 0x6049, Placing::kArc}),
    DescribedCaseName());

} // namespace
