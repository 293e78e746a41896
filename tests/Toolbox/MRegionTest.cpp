/*
 * Checks the region wrappers by their shapes and by the number of regions alive. MRegion works on
 * a handle that stays the caller's, while MNewRegion disposes of its handle at the end. Assignment
 * copies the shape into the region already held, so an object keeps its handle, and the set
 * operations store their result in the object they are called on.
 */
#include "Toolbox/MNewRegion.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MRect.h"
#include "Toolbox/RectPrinting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the regions alive, so each test can tell what it created and disposed of.
class MRegionTest : public testing::Test {
protected:
    SInt32 Created() const { return QDCountRegions() - mBefore; }

private:
    // Read when the fixture is built, before the test body, so regions that existed earlier do not
    // count.
    SInt32 mBefore = QDCountRegions();
};

TEST_F(MRegionTest, NullHandleThrowsNilPointer) {
    for (bool owning : {false, true}) {
        try {
            if (owning) {
                MNewRegion rgn(nullptr);
            } else {
                MRegion rgn(nullptr);
            }
            // Reached only if the constructor accepted the null handle.
            FAIL() << "no exception";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
            EXPECT_EQ(e.GetErrorCode(), 0x6E696C50);
        }
    }
}

TEST_F(MRegionTest, WrapperLeavesItsRegionAlone) {
    RgnHandle handle = NewRgn();
    {
        MRegion rgn(handle);
        rgn = MRect(0, 0, 10, 10);
        EXPECT_EQ(static_cast<RgnHandle>(rgn), handle);
    }
    // The wrapper is gone but the region is not, so the test has to dispose of it.
    EXPECT_EQ(Created(), 1);
    EXPECT_FALSE(EmptyRgn(handle));
    DisposeRgn(handle);
    EXPECT_EQ(Created(), 0);
}

TEST_F(MRegionTest, OwnerDisposesOfItsRegion) {
    {
        MNewRegion rgn(NewRgn());
        EXPECT_EQ(Created(), 1);
        // Held through a pointer to the base, as shared regions are.
        std::unique_ptr<MRegion> shared = std::make_unique<MNewRegion>(NewRgn());
        EXPECT_EQ(Created(), 2);
    }
    // Reaching zero also needs a virtual destructor in MRegion, since the second region is deleted
    // through a base pointer.
    EXPECT_EQ(Created(), 0);
}

TEST_F(MRegionTest, AssignmentCopiesTheShapeNotTheHandle) {
    {
        MNewRegion a(NewRgn()), b(NewRgn());
        RgnHandle aHandle = a, bHandle = b;
        a = MRect(0, 0, 10, 10);
        // Were the handle copied instead, both owners would dispose of one region and the other
        // would leak.
        b = a;
        EXPECT_EQ(static_cast<RgnHandle>(a), aHandle);
        EXPECT_EQ(static_cast<RgnHandle>(b), bHandle);
        EXPECT_TRUE(EqualRgn(a, b));
        // The shapes are independent afterwards.
        a.Offset(100, 0);
        EXPECT_EQ(b.Bounds(), MRect(0, 0, 10, 10));
        MRegion& base = b;
        // Assigning through the base must copy the shape too; b goes on owning the same handle.
        base = a;
        EXPECT_EQ(b.Bounds(), MRect(0, 100, 10, 110));
        EXPECT_EQ(static_cast<RgnHandle>(b), bHandle);
        EXPECT_EQ(Created(), 2);
    }
    EXPECT_EQ(Created(), 0);
}

TEST_F(MRegionTest, Algebra) {
    MNewRegion a(NewRgn()), b(NewRgn()), result(NewRgn());
    a.SetRect(MRect(0, 0, 10, 10));
    b = MRect(5, 5, 15, 15);
    result.Intersect(a, b);
    EXPECT_EQ(result.Bounds(), MRect(5, 5, 10, 10));
    result.Union(a, b);
    EXPECT_EQ(result.Bounds(), MRect(0, 0, 15, 15));
    // The bounds of a union also cover corners that belong to neither square: v 12, h 2 is below a
    // and left of b.
    EXPECT_FALSE(PtInRgn({12, 2}, result));
    result.Difference(a, b);
    // Only the lower right corner is cut away, so the remaining L shape still reaches all four
    // sides and the bounds do not change.
    EXPECT_EQ(result.Bounds(), MRect(0, 0, 10, 10));
    EXPECT_FALSE(PtInRgn({7, 7}, result));
    // This region as an operand.
    result.Union(result, b);
    EXPECT_EQ(result.Bounds(), MRect(0, 0, 15, 15));
    EXPECT_TRUE(PtInRgn({7, 7}, result));
    result.Inset(2, 2);
    EXPECT_EQ(result.Bounds(), MRect(2, 2, 13, 13));
    result.Inset(-2, -2);
    result.SetRegion(a);
    EXPECT_TRUE(EqualRgn(result, a));
    result.SetEmpty();
    EXPECT_TRUE(result.Empty());
    EXPECT_EQ(result.Bounds(), MRect());
}

} // namespace
