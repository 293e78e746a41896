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

} // namespace
