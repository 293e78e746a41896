/*
 * Checks how moves, lines and curves in caller units become 16-bit vertices and command bytes.
 * Origin and extents set the scale. A segment stores its points at once but only raises the count
 * in pendingCommand; that byte is written to the commands when the run changes kind or fills up, a
 * new contour starts or the path ends. In a command byte 0x80 marks the last command, 0x40 a new
 * contour and 0x20 lines rather than curves, and the low five bits count segments.
 */
#include "Drawlib/d_path.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <memory>
#include <vector>

namespace {

class PathTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        // One caller unit is 16 design units.
        BuildPathOrigin(0, 0);
        BuildPathExtents(4096, 4096);
        BuildPathStart(&o);
    }

    std::vector<UInt8> Commands() const {
        return std::vector<UInt8>(o.commands, o.commands + o.commandCount);
    }

    Outline o;
};

struct FrameCase {
    const char* what;
    SInt16 originX, width, x;
    UInt16 stored;
};

// The stored value is (x - origin) * 65536 / extent, pinned to 0..0xFFFF: 500 / 1000 gives 0x8000.
// A negative extent measures leftwards, so x = -400 gives -500 / -1000, again 0x8000. A zero
// extent gives 0.
TEST_F(PathTest, PointsBecomeFractionsOfTheFrame) {
    const FrameCase cases[] = {
        {"at the origin", 100, 1000, 100, 0},
        {"half way", 100, 1000, 600, 0x8000},
        {"left of the origin", 100, 1000, 99, 0},
        {"at the extent", 100, 1000, 1100, 0xFFFF},
        {"beyond the extent", 100, 1000, 30000, 0xFFFF},
        {"last point inside", 0, 0x4000, 0x3FFF, 0xFFFC},
        {"negative extent counts the other way", 100, -1000, -400, 0x8000},
        {"negative extent, wrong side", 100, -1000, 101, 0},
        {"zero extent", 100, 0, 500, 0},
    };
    for (const auto& c : cases) {
        BuildPathOrigin(c.originX, 0);
        BuildPathExtents(c.width, 100);
        BuildPathStart(&o);
        ASSERT_EQ(BuildPathVertex(&o, c.x, 0), 0) << c.what;
        EXPECT_EQ(o.xs[0], c.stored) << c.what;
    }
}

TEST_F(PathTest, StartEmptiesTheOutline) {
    o.vertexCount = o.contourCount = o.commandCount = 7;
    o.pendingCommand = 0x42;
    o.closed = 0;
    o.orientation = -1;
    EXPECT_EQ(BuildPathStart(&o), &o);
    EXPECT_EQ(o.vertexCount + o.contourCount + o.commandCount + o.pendingCommand, 0);
    EXPECT_EQ(o.closed, 1);
    EXPECT_EQ(o.orientation, 0);
}

TEST_F(PathTest, CommandBytesAndVertices) {
    // A triangle, then a contour of a line, two curves and a line.
    ASSERT_EQ(BuildPathMoveTo(&o, 10, 10), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 100, 10, 0), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 100, 100, 0), 0);
    ASSERT_EQ(BuildPathMoveTo(&o, 200, 200), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 300, 200, 0), 0);
    ASSERT_EQ(BuildPathCurveTo(&o, 350, 200, 400, 250, 400, 300), 0);
    ASSERT_EQ(BuildPathCurveTo(&o, 400, 350, 350, 400, 300, 400), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 200, 400, 0), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    // 0x62 is a new contour of two lines, 0x61 a new contour of one, 0x02 two curves in that same
    // contour, and 0xA1 one more line with the last-command bit.
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0x62, 0x61, 0x02, 0xA1}));
    EXPECT_EQ(o.vertexCount, 3 + 2 + 6 + 1);
    EXPECT_EQ(o.contourCount, 2);
    EXPECT_EQ(o.xs[4], 300 * 16);
    EXPECT_EQ(o.ys[10], 400 * 16);
    EXPECT_EQ(o.ys[11], 400 * 16);
}

TEST_F(PathTest, CurveRightAfterAMoveTo) {
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    ASSERT_EQ(BuildPathCurveTo(&o, 1, 1, 2, 2, 3, 3), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0xC1}));
    EXPECT_EQ(o.vertexCount, 4);
}

TEST_F(PathTest, EmptyPathsEndWithOneCommand) {
    // Even an empty path needs a command to carry the last-command bit, here with neither contour
    // nor segments.
    ASSERT_EQ(BuildPathEnd(&o), 0);
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0x80}));

    // A move-to with nothing after it gives its vertex back.
    BuildPathStart(&o);
    ASSERT_EQ(BuildPathMoveTo(&o, 5, 5), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0x80}));
    EXPECT_EQ(o.vertexCount, 0);
    EXPECT_EQ(o.contourCount, 0);
}

TEST_F(PathTest, ConsecutiveMoveTosKeepTheLast) {
    ASSERT_EQ(BuildPathMoveTo(&o, 1, 2), 0);
    // While no segment follows it, the start point is overwritten in place, so (1, 2) leaves no
    // vertex behind.
    ASSERT_EQ(BuildPathMoveTo(&o, 3, 4), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 5, 6, 0), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    EXPECT_EQ(o.vertexCount, 2);
    EXPECT_EQ(o.xs[0], 3 * 16);
    EXPECT_EQ(o.ys[0], 4 * 16);
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0xE1}));
}

TEST_F(PathTest, SegmentsNeedAContour) {
    EXPECT_EQ(BuildPathLineTo(&o, 1, 1, 0), kPathMalformed);
    EXPECT_EQ(BuildPathCurveTo(&o, 1, 1, 2, 2, 3, 3), kPathMalformed);
    EXPECT_EQ(o.vertexCount, 0);
}

TEST_F(PathTest, The32ndLineStartsAContinuationRun) {
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    for (SInt16 i = 1; i <= 32; ++i)
        ASSERT_EQ(BuildPathLineTo(&o, i, SInt16(i % 2), 0), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    // Five bits count at most 31 segments, which fills 0x7F. The 32nd line opens a run without the
    // 0x40 bit, so contourCount stays 1.
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0x7F, 0xA1}));
    EXPECT_EQ(o.vertexCount, 33);
    EXPECT_EQ(o.contourCount, 1);
}

TEST_F(PathTest, LinesAfterThreeSegmentsMergeWithinTheTolerance) {
    // Tolerance 5 makes cells of 32 design units: 2 caller units.
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 100, 0, 5), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 100, 100, 5), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 0, 100, 5), 0);
    // Within the first three segments nothing merges, even an exact repeat.
    EXPECT_EQ(o.vertexCount, 4);
    ASSERT_EQ(BuildPathLineTo(&o, 1, 100, 5), 0); // same cell as (0, 100): not yet compared
    // The last vertex is replaced when the last two stored vertices share a cell; the incoming
    // point is not compared. Here x is 0 and 16 design units, both in the first cell of 32, so the
    // count stays 5.
    ASSERT_EQ(BuildPathLineTo(&o, 0, 50, 5), 0);  // now (1, 100) gives way to (0, 50)
    EXPECT_EQ(o.vertexCount, 5);
    EXPECT_EQ(o.pendingCommand, 0x64);
    EXPECT_EQ(o.xs[4], 0);
    EXPECT_EQ(o.ys[4], 50 * 16);
    ASSERT_EQ(BuildPathLineTo(&o, 0, 10, 5), 0); // a different cell: kept
    EXPECT_EQ(o.vertexCount, 6);

    // Tolerance 0 merges only exact repeats.
    ASSERT_EQ(BuildPathLineTo(&o, 0, 10, 0), 0);
    // (0, 10) is now stored twice, so (7, 7) takes the place of the repeat.
    ASSERT_EQ(BuildPathLineTo(&o, 7, 7, 0), 0);
    EXPECT_EQ(o.vertexCount, 7);
    EXPECT_EQ(o.xs[6], 7 * 16);
}

TEST_F(PathTest, AFullRunCannotTakeAnotherVertexDirectly) {
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    for (SInt16 i = 1; i <= 31; ++i)
        ASSERT_EQ(BuildPathLineTo(&o, i, SInt16(i % 2), 0), 0);
    // This adds to the pending run and never starts a new one, so with 31 segments counted it
    // refuses and changes nothing. BuildPathLineTo would go on in a continuation run.
    EXPECT_EQ(BuildTolPathVertex(&o, 99, 99, 0), kPathMalformed);
    EXPECT_EQ(o.pendingCommand, 0x7F);
    EXPECT_EQ(o.vertexCount, 32);
}

TEST_F(PathTest, TheCommandAreaHolds362Bytes) {
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    // Alternating lines and curves write one command each.
    UInt16 err = 0;
    int runs = 0;
    for (; err == 0 && runs < 400; ++runs) {
        SInt16 x = SInt16(runs % 100);
        err = (runs % 2) ? BuildPathCurveTo(&o, x, 1, x, 2, x, 3) : BuildPathLineTo(&o, x, 0, 0);
    }
    EXPECT_EQ(err, kPathCommandsFull);
    EXPECT_EQ(o.commandCount, kOutlineCommandLimit);
    // Each change of kind writes the run before it: segment 363 writes byte 362 and segment 364
    // fails. The loop counts the failing call too, hence limit + 2.
    EXPECT_EQ(runs, kOutlineCommandLimit + 2); // 362 written, the 363rd refused
    EXPECT_EQ(BuildPathEnd(&o), kPathCommandsFull);
}

TEST_F(PathTest, The181stContourIsRefused) {
    for (int c = 0; c < 180; ++c) {
        ASSERT_EQ(BuildPathMoveTo(&o, 0, SInt16(c)), 0);
        ASSERT_EQ(BuildPathLineTo(&o, 10, SInt16(c), 0), 0);
    }
    // A contour is counted when its command is written, not at its move-to. The 181st is therefore
    // accepted here and refused only when BuildPathEnd or another move-to tries to write it.
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 999), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 10, 999, 0), 0);
    EXPECT_EQ(o.contourCount, 180);
    EXPECT_EQ(BuildPathEnd(&o), kPathContoursFull);
    EXPECT_EQ(BuildPathMoveTo(&o, 5, 5), kPathContoursFull);
    EXPECT_EQ(o.contourCount, 180);
}

TEST_F(PathTest, The1801stVertexIsRefused) {
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    // Neighbouring points differ, so nothing merges at tolerance 0. The 1799 lines take 58 full
    // runs and one of a single line, 59 commands in all, so the vertex limit is reached long
    // before the command limit.
    for (int i = 1; i < 1800; ++i)
        ASSERT_EQ(BuildPathLineTo(&o, SInt16(i % 1000), SInt16(i / 1000), 0), 0) << i;
    EXPECT_EQ(o.vertexCount, 1800);
    EXPECT_EQ(BuildPathLineTo(&o, 5, 5, 0), kPathVerticesFull);
    EXPECT_EQ(BuildPathVertex(&o, 5, 5), kPathVerticesFull);
    // A curve whose points do not fit keeps the segment it counted.
    UInt8 before = o.pendingCommand;
    EXPECT_EQ(BuildPathCurveTo(&o, 1, 1, 2, 2, 3, 3), kPathVerticesFull);
    EXPECT_EQ(o.vertexCount, 1800);
    EXPECT_NE(o.pendingCommand, before);
}

TEST_F(PathTest, RectanglePath) {
    o.orientation = 2;
    EXPECT_EQ(BuildRectanglePath(&o), &o);
    // Three lines after the start make four corners; the fourth side is not stored. The far edges
    // lie at 0xFFFF because 0x10000 does not fit in 16 bits.
    EXPECT_EQ(Commands(), (std::vector<UInt8>{0xE3}));
    EXPECT_EQ(o.vertexCount, 4);
    EXPECT_EQ(o.contourCount, 1);
    EXPECT_EQ(o.orientation, 1); // started afresh, then raised
    const UInt16 xs[4] = {0, 0xFFFF, 0xFFFF, 0};
    const UInt16 ys[4] = {0, 0, 0xFFFF, 0xFFFF};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o.xs[i], xs[i]);
        EXPECT_EQ(o.ys[i], ys[i]);
    }
}

} // namespace
