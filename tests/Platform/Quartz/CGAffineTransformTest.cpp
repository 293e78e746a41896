/*
 * Checks how transforms are combined, inverted and compared, mostly by sending a point through
 * them and looking at where it lands. Order matters throughout, since scaling and then moving
 * gives a different point from moving and then scaling.
 */
#include "Platform/Quartz/CGAffineTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPoint(CGPoint p, CGFloat x, CGFloat y) {
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
}

TEST(CGAffineTransform, ConcatAppliesTheFirstTransformFirst) {
    CGAffineTransform scale = CGAffineTransformMakeScale(2, 3);
    CGAffineTransform move = CGAffineTransformMakeTranslation(1, 1);
    // Scaling takes 1, 1 to 2, 3 and the move then gives 3, 4; in the other order it goes to 2, 2
    // and then 4, 6.
    ExpectPoint(CGPointApplyAffineTransform({1, 1}, CGAffineTransformConcat(scale, move)), 3, 4);
    ExpectPoint(CGPointApplyAffineTransform({1, 1}, CGAffineTransformConcat(move, scale)), 4, 6);
    // Translate, Scale and Rotate put their operation before the given transform.
    ExpectPoint(CGPointApplyAffineTransform({1, 1}, CGAffineTransformTranslate(scale, 1, 1)), 4, 6);
    ExpectPoint(CGPointApplyAffineTransform({1, 1}, CGAffineTransformScale(move, 2, 3)), 3, 4);
}

TEST(CGAffineTransform, RotationTurnsXTowardsY) {
    CGAffineTransform quarter = CGAffineTransformMakeRotation(float(M_PI / 2));
    ExpectPoint(CGPointApplyAffineTransform({1, 0}, quarter), 0, 1);
    ExpectPoint(
        CGPointApplyAffineTransform({1, 0}, CGAffineTransformRotate(quarter, float(M_PI / 2))), -1,
        0);
}

TEST(CGAffineTransform, InvertUndoesAndSingularTransformsStay) {
    CGAffineTransform t = CGAffineTransformConcat(CGAffineTransformMakeScale(2, 4),
                                                  CGAffineTransformMakeTranslation(3, -1));
    CGAffineTransform inverse = CGAffineTransformInvert(t);
    // The point 5, 7 goes to 2 * 5 + 3 = 13 and 4 * 7 - 1 = 27, and the inverse must bring it
    // back.
    ExpectPoint(CGPointApplyAffineTransform(CGPointApplyAffineTransform({5, 7}, t), inverse), 5, 7);
    CGAffineTransform flat = CGAffineTransformMakeScale(0, 1);
    // A scale of 0 loses x, so no inverse exists and the same transform comes back.
    EXPECT_TRUE(CGAffineTransformEqualToTransform(CGAffineTransformInvert(flat), flat));
    EXPECT_TRUE(CGAffineTransformIsIdentity(CGAffineTransformIdentity));
    EXPECT_FALSE(CGAffineTransformIsIdentity(t));
}

} // namespace
