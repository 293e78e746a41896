/*
 * Checks that a packed path is appended to an outline in one call, whole or not at all. Its count,
 * vertices and commands must agree with each other and fit the outline's limits; positions then
 * widen from 12 to 16 bits and the commands follow those already there. Success clears the
 * last-command bit of an earlier path, while a refusal leaves that bit and the counts as they
 * were.
 */
#include "Drawlib/d_path.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <vector>

namespace {

// A packed path: count, 3-byte vertices (12 bits a coordinate), command bytes.
std::vector<UInt8> Packed(const std::vector<std::pair<UInt16, UInt16>>& vertices,
                          const std::vector<UInt8>& commands) {
    std::vector<UInt8> out;
    UInt16 n = UInt16(vertices.size());
    out.push_back(UInt8(n & 0xFF));
    out.push_back(UInt8(n >> 8));
    for (auto [x, y] : vertices) {
        out.push_back(UInt8(x >> 8));
        out.push_back(UInt8(y >> 8));
        // The third byte holds the low nibbles, x in the upper half: (0x240, 0xFF90) packs as 02
        // FF 49. The low four bits of each coordinate are dropped.
        out.push_back(UInt8((x & 0xF0) | ((y >> 4) & 0x0F)));
    }
    out.insert(out.end(), commands.begin(), commands.end());
    return out;
}

// Both steps are multiples of 16, so packing loses nothing. From i = 228 on x wraps in the cast;
// the tests with that many vertices look only at codes and counts.
std::vector<std::pair<UInt16, UInt16>> Vertices(int n) {
    std::vector<std::pair<UInt16, UInt16>> v;
    for (int i = 0; i < n; ++i)
        v.push_back({UInt16(i * 0x120), UInt16(0xFFF0 - i * 0x30)});
    return v;
}

class PathVexTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        BuildPathStart(&o);
    }

    UInt16 Append(const std::vector<UInt8>& bytes) {
        // An exact heap copy, so that reading past the data is caught.
        buffer.assign(bytes.begin(), bytes.end());
        // A shorter path could otherwise sit in the larger allocation of an earlier one, where a
        // read past its end would go unnoticed.
        buffer.shrink_to_fit();
        return BuildPathVexTo(&o, buffer.data(), UInt32(buffer.size()));
    }

    Outline o;
    std::vector<UInt8> buffer;
};

TEST_F(PathVexTest, AppendsVerticesAndCommands) {
    // A triangle and a contour of one curve.
    ASSERT_EQ(Append(Packed(Vertices(7), {0x62, 0xC1})), 0);
    EXPECT_EQ(o.vertexCount, 7);
    EXPECT_EQ(o.contourCount, 2);
    ASSERT_EQ(o.commandCount, 2);
    EXPECT_EQ(o.commands[0], 0x62);
    EXPECT_EQ(o.commands[1], 0xC1);
    // Positions widen to the middle of their 16-unit cells.
    EXPECT_EQ(o.xs[2], 0x240 + 8);
    EXPECT_EQ(o.ys[2], 0xFFF0 - 0x60 + 8);
    // The commands go straight into the outline, so no run is left for BuildPathEnd to write.
    EXPECT_EQ(o.pendingCommand, 0);
}

TEST_F(PathVexTest, ASecondPathContinuesTheFirst) {
    ASSERT_EQ(Append(Packed(Vertices(3), {0xE2})), 0);
    ASSERT_EQ(Append(Packed(Vertices(4), {0xC1})), 0);
    EXPECT_EQ(o.vertexCount, 7);
    EXPECT_EQ(o.contourCount, 2);
    ASSERT_EQ(o.commandCount, 2);
    EXPECT_EQ(o.commands[0], 0x62); // no longer the last
    EXPECT_EQ(o.commands[1], 0xC1);
    EXPECT_EQ(o.xs[3], 8);
}

struct BadPath {
    const char* what;
    std::vector<UInt8> bytes;
    UInt16 code;
};

TEST_F(PathVexTest, MalformedPathsAreRefused) {
    std::vector<UInt8> noVertices = Packed(Vertices(5), {0x62});
    // Leaves the count of 5 with only two whole vertices, 8 bytes in all, and no command byte.
    noVertices.resize(2 + 3 * 2);
    // A contour bit brings one vertex, a line one and a curve three: 0xE2 tallies 3 against a
    // count of 4, and 0xE3 tallies 4 against 3. The 1801 case has no commands either but gives 11,
    // so the capacity error comes first.
    const BadPath cases[] = {
        {"commands tally fewer vertices than the count", Packed(Vertices(4), {0xE2}), 8},
        {"commands tally more vertices than the count", Packed(Vertices(3), {0xE3}), 8},
        {"segments before any contour", Packed(Vertices(3), {0x22, 0xC0}), 8},
        {"a byte with neither contour nor segments", Packed(Vertices(3), {0x62, 0x20, 0x80}), 8},
        {"no last command", Packed(Vertices(3), {0x62}), 8},
        {"vertices cut short", noVertices, 8},
        {"no count", {0x01}, 8},
        {"more vertices than the outline holds", Packed(Vertices(1801), {}), 11},
    };
    for (const auto& c : cases) {
        BuildPathStart(&o);
        EXPECT_EQ(Append(c.bytes), c.code) << c.what;
        EXPECT_EQ(o.vertexCount, 0) << c.what;
        EXPECT_EQ(o.commandCount, 0) << c.what;
        EXPECT_EQ(o.contourCount, 0) << c.what;
    }
}

TEST_F(PathVexTest, AFailureGivesThePathItsEndBack) {
    ASSERT_EQ(Append(Packed(Vertices(3), {0xE2})), 0);
    EXPECT_EQ(Append(Packed(Vertices(3), {0x62})), kPathMalformed);
    EXPECT_EQ(o.commandCount, 1);
    EXPECT_EQ(o.commands[0], 0xE2);
    EXPECT_EQ(o.vertexCount, 3);
    EXPECT_EQ(o.contourCount, 1);
}

TEST_F(PathVexTest, TheOutlinesLimitsHold) {
    // 1800 vertices fit exactly; one more is refused.
    std::vector<UInt8> commands;
    for (int i = 0; i < 59; ++i) // 1 + 59 * 30 = 1771 vertices
        commands.push_back(i == 0 ? 0x7E : 0x3E);
    commands.push_back(0xBD); // + 29 = 1800
    ASSERT_EQ(Append(Packed(Vertices(1800), commands)), 0);
    EXPECT_EQ(o.vertexCount, 1800);
    EXPECT_EQ(Append(Packed(Vertices(1), {0xC0})), kPathVerticesFull);

    // 181 contours of one point each.
    BuildPathStart(&o);
    // 181 vertices and 181 commands are within their own limits, so only the contour limit can
    // refuse this.
    std::vector<UInt8> lone(181, 0x40);
    lone.back() = 0xC0;
    EXPECT_EQ(Append(Packed(Vertices(181), lone)), kPathContoursFull);
    EXPECT_EQ(o.contourCount, 0);

    // 363 command bytes.
    BuildPathStart(&o);
    // One contour of 363 single lines tallies 364 vertices, so here only the limit of 362 command
    // bytes is exceeded.
    std::vector<UInt8> many(363, 0x21);
    many.front() = 0x61;
    many.back() = 0xA1;
    EXPECT_EQ(Append(Packed(Vertices(364), many)), kPathCommandsFull);
    EXPECT_EQ(o.commandCount, 0);
}

} // namespace
