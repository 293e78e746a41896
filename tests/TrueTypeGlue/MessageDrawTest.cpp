// Text messages in DejaVu Sans drawn through the offscreen device: reference renders of "Hello"
// in the type effects, straight, slanted and on an arc.

#include "TrueTypeGlue/HelloRenderTestSupport.h"

#include "Support/CaseNames.h"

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

} // namespace
