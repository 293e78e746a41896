/*
 * Feeds text lines to the parser of marked PostScript reports and checks its three answers: a
 * report, a marked line it cannot read, and a line that is none of its business. The first test
 * goes through the well-formed kinds and reuses one report object, so a field is checked right
 * after the line that set it. The second is a table of lines at or past the edges of the format.
 */
#include "Platform/PostScript/PSReports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Marked(const std::string& body) {
    return std::string(kPSReportMarker) + body;
}

TEST(PSReports, ParsesEachFormWithItsFields) {
    PSReport r;
    // After the word come the rule, three colour numbers, the point count and then a letter with
    // two coordinates for each point. The last x is the largest signed 32-bit value, which must
    // still pass; one more is refused in the table below.
    ASSERT_EQ(ParsePSReportLine(Marked("fill 1 255 0 7 3 m 10 -20 l 30 40 l 2147483647 0"), r),
              PSLineResult::Report);
    EXPECT_EQ(r.kind, PSReportKind::Fill);
    EXPECT_EQ(r.rule, 1);
    EXPECT_EQ(r.color[0], 255);
    EXPECT_EQ(r.color[2], 7);
    ASSERT_EQ(r.points.size(), 3u);
    EXPECT_EQ(r.points[0].y, -20);
    EXPECT_EQ(r.points[2].x, 2147483647);
    // A move is stored as 0 and a line as 1, so m, l, l gives 0, 1, 1.
    EXPECT_EQ(r.commands, (std::vector<UInt8>{0, 1, 1}));

    ASSERT_EQ(ParsePSReportLine(Marked("stroke 4 1414 1 2 3 2 m 0 0 l 5 5"), r),
              PSLineResult::Report);
    EXPECT_EQ(r.kind, PSReportKind::Stroke);
    EXPECT_EQ(r.width, 4);
    // The miter limit travels as a whole number of thousandths: 1414 becomes 1.414.
    EXPECT_FLOAT_EQ(r.miterLimit, 1.414f);

    ASSERT_EQ(ParsePSReportLine(Marked("clip 1 2 3 4"), r), PSLineResult::Report);
    EXPECT_EQ(r.kind, PSReportKind::Clip);
    EXPECT_EQ(r.box[3], 4);

    // The last eight numbers are four corners in pairs: (0,0), (2,0), (0,3) and (2,3), so corner 3
    // is x 2, y 3.
    ASSERT_EQ(ParsePSReportLine(Marked("image 1 2 3 0 0 2 0 0 3 2 3"), r), PSLineResult::Report);
    EXPECT_EQ(r.kind, PSReportKind::Image);
    EXPECT_EQ(r.columns, 2);
    EXPECT_EQ(r.corners[3].x, 2);
    EXPECT_EQ(r.corners[3].y, 3);

    // Kind 0 carries a colour, three more numbers after the corners; kind 1 must not have them.
    ASSERT_EQ(ParsePSReportLine(Marked("image 0 2 3 0 0 2 0 0 3 2 3 9 8 7"), r),
              PSLineResult::Report);
    EXPECT_EQ(r.imageKind, 0);
    EXPECT_EQ(r.color[0], 9);
    EXPECT_EQ(r.color[2], 7);

    ASSERT_EQ(ParsePSReportLine(Marked("row 00ffA0"), r), PSLineResult::Report);
    EXPECT_EQ(r.samples, (std::vector<UInt8>{0x00, 0xFF, 0xA0}));

    ASSERT_EQ(ParsePSReportLine(Marked("end"), r), PSLineResult::Report);
    EXPECT_EQ(r.kind, PSReportKind::End);
}

TEST(PSReports, TellsOtherLinesFromMarkedLinesThatDoNotParse) {
    // Bad lines mostly differ from a good one in a single point. The long row has 98306 valid hex
    // digits, an even number, so only its length can refuse it: it is one byte over three bytes
    // for each of 16384 columns.
    const struct {
        std::string line;
        PSLineResult result;
    } cases[] = {
        {"hello from the PostScript", PSLineResult::Other},
        {"", PSLineResult::Other},
        {"%%BMR", PSLineResult::Other}, // the marker is the word and its space
        {" " + Marked("end"), PSLineResult::Other},
        {Marked(""), PSLineResult::Malformed},
        {Marked("paint 1 2"), PSLineResult::Malformed},
        {Marked("end "), PSLineResult::Malformed},
        {Marked("clip 1 2 3"), PSLineResult::Malformed},
        {Marked("clip 1 2 3 4 5"), PSLineResult::Malformed},
        {Marked("clip 1  2 3 4"), PSLineResult::Malformed},
        {Marked("clip 1 2 3 2147483648"), PSLineResult::Malformed},
        {Marked("clip 1 2 3 -2147483649"), PSLineResult::Malformed},
        {Marked("clip 1 2 3 +4"), PSLineResult::Malformed},
        {Marked("clip 1 2 3 4.5"), PSLineResult::Malformed},
        {Marked("clip 1 2 3 -"), PSLineResult::Malformed},
        {Marked("fill 0 256 0 0 1 m 0 0"), PSLineResult::Malformed},
        {Marked("fill 2 0 0 0 1 m 0 0"), PSLineResult::Malformed},
        {Marked("fill 0 0 0 0 0"), PSLineResult::Malformed},
        {Marked("fill 0 0 0 0 2 m 0 0"), PSLineResult::Malformed},
        {Marked("fill 0 0 0 0 1 m 0 0 l 1 1"), PSLineResult::Malformed},
        {Marked("fill 0 0 0 0 1 l 0 0"), PSLineResult::Malformed}, // a path starts with a move
        {Marked("fill 0 0 0 0 1 c 0 0"), PSLineResult::Malformed},
        {Marked("fill 0 0 0 0 1048577 m 0 0"), PSLineResult::Malformed},
        {Marked("stroke 65536 0 0 0 0 1 m 0 0"), PSLineResult::Malformed},
        {Marked("image 2 1 1 0 0 1 0 0 1 1 1"), PSLineResult::Malformed},
        {Marked("image 0 1 1 0 0 1 0 0 1 1 1"), PSLineResult::Malformed}, // a mask's colour
        {Marked("image 1 1 1 0 0 1 0 0 1 1 1 0 0 0"), PSLineResult::Malformed},
        {Marked("image 1 0 1 0 0 1 0 0 1 1 1"), PSLineResult::Malformed},
        {Marked("image 1 16385 1 0 0 1 0 0 1 1 1"), PSLineResult::Malformed},
        {Marked("row"), PSLineResult::Malformed},
        {Marked("row 0"), PSLineResult::Malformed},
        {Marked("row 0g"), PSLineResult::Malformed},
        {Marked("row " + std::string(6 * 16384 + 2, 'a')), PSLineResult::Malformed},
    };
    for (const auto& c : cases) {
        PSReport r;
        // The line is cut to 60 characters because the longest case would flood the failure
        // message.
        EXPECT_EQ(ParsePSReportLine(c.line, r), c.result) << c.line.substr(0, 60);
    }
}

} // namespace
