#include "Drawlib/v_side_array.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/PolylistTestSupport.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/d_wrap.h"
#include "Support/CaseNames.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace polylist_test;

namespace {

std::vector<std::pair<int, int>> Sides() {
    std::vector<std::pair<int, int>> out;
    for (UInt16 k = 0; k < theSideCount; ++k)
        out.push_back({theSideArray[k].startVertex, theSideArray[k].endVertex});
    return out;
}

// The polylist's wrap table, walking clockwise; the polylist is its own alternate.
void LinkPolylist() {
    CopyPolylistToAlternate();
    BuildSafeWrapTable(&ThePathOutline());
    TurnWrapTableClockwise(ThePathOutline(), false);
}

// The edges that the splitting test below accepts, by their first vertex.
std::set<int> acceptedEdges;
bool Accepted(SInt16 e, SInt16) {
    return acceptedEdges.count(e) != 0;
}

// The block effect's test in its turned frame, where the extrusion runs towards growing y.
bool XNotIncreasing(SInt16 i, SInt16 j) {
    return ThePolylist().xs[i] >= ThePolylist().xs[j];
}

struct SplitCase {
    const char* name;
    Contour polygon; // clockwise on the screen, so that the walk runs in index order
    std::set<int> accepted;
    std::vector<std::pair<int, int>> sides;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

const Contour kSquare = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
// The square with its second corner repeated: the edge 1-2 has no length.
const Contour kRepeat = {{100, 100}, {200, 100}, {200, 100}, {200, 200}, {100, 200}};

const SplitCase kSplitCases[] = {
    {"every edge accepted runs round the polygon", kSquare, {0, 1, 2, 3}, {{0, 0}}},
    {"no edge accepted gives no side", kSquare, {}, {}},
    {"a first accepted edge joins the run open at the end", kSquare, {0, 3}, {{3, 1}}},
    {"a first accepted edge alone ends at the first rejected one", kSquare, {0}, {{0, 1}}},
    {"a rejected first edge starts nothing", kSquare, {1}, {{1, 2}}},
    {"a zero-length edge does not break a run", kRepeat, {0, 2}, {{0, 3}}},
    {"a zero-length edge opens no run", kRepeat, {1}, {}},
};

class SplitTest : public DrawlibTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, SidesAreTheRunsOfAcceptedEdges) {
    const SplitCase& c = GetParam();
    LoadPolylist({c.polygon});
    LinkPolylist();
    acceptedEdges = c.accepted;
    BuildTheSideArray(&Accepted);
    EXPECT_EQ(Sides(), c.sides);
}

INSTANTIATE_TEST_SUITE_P(Polygons, SplitTest, ::testing::ValuesIn(kSplitCases),
                         DescribedCaseName());

class SideArrayTest : public DrawlibTest {};

TEST_F(SideArrayTest, EachPolygonIsSplitInTurn) {
    LoadPolylist({kSquare, {{300, 100}, {400, 100}, {400, 200}}});
    LinkPolylist();
    acceptedEdges = {1, 5};
    BuildTheSideArray(&Accepted);
    EXPECT_EQ(Sides(), (std::vector<std::pair<int, int>>{{1, 2}, {5, 6}}));
}

TEST_F(SideArrayTest, SidesBeyondTheArrayAreDropped) {
    // A sawtooth bottom edge: one side for each tooth.
    Contour comb = {{0, 0}, {2100, 0}, {2100, 100}};
    for (int k = 0; k < 100; ++k) {
        comb.push_back({2100 - 20 * k - 15, 120});
        comb.push_back({2100 - 20 * k - 10, 100});
    }
    comb.push_back({0, 100});
    LoadPolylist({comb});
    LinkPolylist();
    BuildTheSideArray(&XNotIncreasing);
    EXPECT_EQ(theSideCount, kSideArrayLimit);
}

TEST_F(SideArrayTest, LinksOutOfThePolylistEndTheWalk) {
    LoadPolylist({kSquare});
    LinkPolylist();
    vectorWorkspace.wrap.next[2] = 1700;
    acceptedEdges = {0, 1, 2, 3};
    BuildTheSideArray(&Accepted);
    EXPECT_EQ(theSideCount, 0);
    // A table that loops without coming back to the start.
    vectorWorkspace.wrap.next[2] = 1;
    BuildTheSideArray(&Accepted);
    EXPECT_EQ(theSideCount, 0);
}

TEST_F(SideArrayTest, SidesApartInXDoNotCompareAndKeepTheirOrder) {
    LoadPolylist({kSquare, {{300, 150}, {400, 150}, {400, 250}, {300, 250}}});
    LinkPolylist();
    BuildTheSideArray(&XNotIncreasing);
    ASSERT_EQ(theSideCount, 2);
    const std::vector<std::pair<int, int>> before = Sides();
    EXPECT_EQ(CompareSides(theSideArray[0], theSideArray[1]), 0);
    EXPECT_EQ(CompareSides(theSideArray[1], theSideArray[0]), 0);
    SortTheSideArray();
    EXPECT_EQ(Sides(), before);
}

TEST_F(SideArrayTest, SegmentToPointMeasuresDownwards) {
    LoadPolylist({{{100, 100}, {200, 200}, {150, 130}, {150, 90}, {150, 300}, {100, 150}}});
    EXPECT_EQ(CompareSegmentToPoint(0, 1, 2), 20);  // the segment lies 20 below the point
    EXPECT_EQ(CompareSegmentToPoint(1, 0, 2), 20);  // either way along it
    EXPECT_EQ(CompareSegmentToPoint(0, 1, 3), 1);   // wholly below
    EXPECT_EQ(CompareSegmentToPoint(0, 1, 4), -1);  // wholly above
    EXPECT_EQ(CompareSegmentToPoint(0, 1, 5), -50); // at the segment's own x
}

// Block letters seen from each quadrant: the letter turned as the block effect turns it, so
// that its extrusion runs towards growing y.
struct Quadrant {
    const char* name;
    UInt16 extrusion; // direction of the extrusion before the turn
};

void PrintTo(const Quadrant& q, std::ostream* os) {
    *os << q.name;
}

const Quadrant kQuadrants[] = {{"down right", 0x2000},    {"down left", 0x6000},
                               {"up left", 0xA000},       {"up right", 0xE000},
                               {"straight down", 0x4000}, {"slightly off down", 0x4400}};

const Contours kLetterE = {{{100, 100},
                            {220, 100},
                            {220, 130},
                            {140, 130},
                            {140, 175},
                            {200, 175},
                            {200, 205},
                            {140, 205},
                            {140, 250},
                            {220, 250},
                            {220, 280},
                            {100, 280}}};
const Contours kLetterO = {{{100, 100}, {250, 100}, {250, 250}, {100, 250}},
                           {{140, 140}, {140, 210}, {210, 210}, {210, 140}}};
const Contours kLetterU = {{{100, 100},
                            {140, 100},
                            {140, 220},
                            {190, 220},
                            {190, 100},
                            {230, 100},
                            {230, 260},
                            {100, 260}}};

class BlockSidesTest : public DrawlibTest, public ::testing::WithParamInterface<Quadrant> {
protected:
    // Loads the letter and turns the polylist (not its alternate) as the block effect does.
    void TurnLetter(const Contours& letter) {
        LoadPolylist(letter);
        LinkPolylist();
        Outline& p = ThePolylist();
        const UInt16 n = p.vertexCount;
        auto* xs = reinterpret_cast<SInt16*>(p.xs);
        auto* ys = reinterpret_cast<SInt16*>(p.ys);
        RotateVertices(xs, ys, n, UInt16(0x4000 - GetParam().extrusion), 175, 190);
        for (UInt16 i = 0; i < n; ++i) {
            p.xs[i] = UInt16(p.xs[i] - 175 + 0x8000);
            p.ys[i] = UInt16(p.ys[i] - 190 + 0x8000);
        }
    }

    // The vertices of a side, first to last.
    static std::vector<int> Chain(const Side& s) {
        std::vector<int> out = {s.startVertex};
        int v = s.startVertex;
        do {
            v = vectorWorkspace.wrap.next[v];
            out.push_back(v);
        } while (v != s.endVertex && out.size() <= 2000);
        return out;
    }

    static P Vertex(int v) { return {double(ThePolylist().xs[v]), double(ThePolylist().ys[v])}; }

    // The y of the side at x, on a chain whose x does not increase.
    static bool YAt(const std::vector<int>& chain, double x, double* y) {
        for (size_t k = 0; k + 1 < chain.size(); ++k) {
            const P a = Vertex(chain[k]), b = Vertex(chain[k + 1]);
            if (x <= a.x && x >= b.x && a.x > b.x) {
                *y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                return true;
            }
        }
        return false;
    }

    // An edge faces the extrusion when the point just beyond it, towards growing y, is outside.
    static bool FacesExtrusion(const std::vector<Polygon>& letter, int e, int f) {
        const P a = Vertex(e), b = Vertex(f);
        return !Inside(letter, {(a.x + b.x) / 2, (a.y + b.y) / 2 + 0.25});
    }
};

TEST_P(BlockSidesTest, SidesAreTheEdgesFacingTheExtrusion) {
    for (const Contours* letter : {&kLetterE, &kLetterO, &kLetterU}) {
        SCOPED_TRACE(letter == &kLetterE ? "E" : letter == &kLetterO ? "O" : "U");
        TurnLetter(*letter);
        BuildTheSideArray(&XNotIncreasing);
        const std::vector<Polygon> turned = PolylistPolygons();
        std::set<int> inSides;
        for (UInt16 k = 0; k < theSideCount; ++k) {
            const std::vector<int> chain = Chain(theSideArray[k]);
            for (size_t i = 0; i + 1 < chain.size(); ++i)
                inSides.insert(chain[i]);
        }
        for (int e = 0; e < ThePolylist().vertexCount; ++e) {
            const int f = vectorWorkspace.wrap.next[e];
            if (Vertex(e).x == Vertex(f).x) continue; // upright edges face neither way
            EXPECT_EQ(inSides.count(e) != 0, FacesExtrusion(turned, e, f)) << "edge " << e;
        }
    }
}

TEST_P(BlockSidesTest, SidesBehindComeFirst) {
    for (const Contours* letter : {&kLetterE, &kLetterO, &kLetterU}) {
        SCOPED_TRACE(letter == &kLetterE ? "E" : letter == &kLetterO ? "O" : "U");
        TurnLetter(*letter);
        BuildTheSideArray(&XNotIncreasing);
        SortTheSideArray();
        ASSERT_GT(theSideCount, 1);
        for (UInt16 i = 0; i < theSideCount; ++i) {
            const std::vector<int> first = Chain(theSideArray[i]);
            for (UInt16 j = UInt16(i + 1); j < theSideCount; ++j) {
                const std::vector<int> later = Chain(theSideArray[j]);
                const double left = std::max(Vertex(first.back()).x, Vertex(later.back()).x);
                const double right = std::min(Vertex(first.front()).x, Vertex(later.front()).x);
                if (right - left < 2) continue;
                // The later side must not lie wholly above (behind) the earlier one.
                bool laterBehind = true;
                for (int s = 1; s < 16 && laterBehind; ++s) {
                    const double x = left + (right - left) * s / 16;
                    double y1, y2;
                    if (YAt(first, x, &y1) && YAt(later, x, &y2)) laterBehind = y2 < y1 - 0.5;
                }
                EXPECT_FALSE(laterBehind) << "side " << j << " is drawn after side " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Quadrants, BlockSidesTest, ::testing::ValuesIn(kQuadrants),
                         DescribedCaseName());

} // namespace
