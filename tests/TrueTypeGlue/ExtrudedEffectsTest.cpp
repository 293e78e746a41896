// The extruded type effects drawn in DejaVu Sans through the offscreen device: reference renders
// of "Hello" in the block and perspective effects, straight, slanted and on an arc.

#include "TrueTypeGlue/HelloRenderTestSupport.h"

#include "Support/CaseNames.h"

namespace {

using namespace hello_render;

class ExtrudedReference : public HelloRenderTest, public testing::WithParamInterface<HelloCase> {};

TEST_P(ExtrudedReference, MatchesItsReferenceImage) {
    const HelloCase& c = GetParam();
    ASSERT_EQ(DrawHello(c.effectCode, c.placing), 0);
    EXPECT_EQ(mRecord.doLevel, 0);
    Compare(c.name);
}

// Six stages towards the lower right.
INSTANTIATE_TEST_SUITE_P(
    Block, ExtrudedReference,
    testing::Values(HelloCase{"hello_block_straight", 0x5094, Placing::kStraight},
                    HelloCase{"hello_block_slanted", 0x5094, Placing::kSlanted},
                    HelloCase{"hello_block_arc", 0x5094, Placing::kArc}),
    DescribedCaseName());

// Solid sides in two stages towards the middle of the right edge, or the arc's centre.
INSTANTIATE_TEST_SUITE_P(
    Perspective, ExtrudedReference,
    testing::Values(HelloCase{"hello_perspective_straight", 0x6043, Placing::kStraight},
                    HelloCase{"hello_perspective_slanted", 0x6043, Placing::kSlanted},
                    HelloCase{"hello_perspective_arc", 0x6049, Placing::kArc}),
    DescribedCaseName());

} // namespace
