/*
 * Checks the text that the EPS device writes, from its header to its closing line. A test opens
 * the device with a set of flags, draws if it needs to, and calls Finished for the collected text,
 * which is then compared whole, searched for pieces or held against a golden file. The creation
 * date is masked first wherever whole texts are compared. Other tests cover the routes without a
 * text procedure and without memory, and a change of clip.
 */
#include "Drawlib/d_eps.h"

#include "Drawlib/PostScriptTestSupport.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_settings.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The text from the procedure set to the start of the drawing, fixed for every device.
const std::string kDefines = "gsave\r"
                             "/Vantrel 200 dict def\r"
                             "Vantrel begin\r"
                             "/M { rmoveto } bind def\r"
                             "/L { rlineto } bind def\r"
                             "/m { moveto } bind def\r"
                             "/l { lineto } bind def\r"
                             "/CU { rcurveto } bind def\r"
                             "/cu { curveto } bind def\r"
                             "/C { closepath } bind def\r"
                             "/N { newpath } bind def\r"
                             "/X { 65535 div } bind def\r"
                             "/R { setrgbcolor } bind def\r"
                             "/r { setgray } bind def\r"
                             "/W { dup 3 -1 roll dup 4 1 roll exch } bind def\r"
                             "/F { eofill W m } bind def\r"
                             "/FS { gsave eofill grestore } bind def\r"
                             "/S { setlinewidth stroke W m } bind def\r";
// W turns x y on the stack into x y x y. The m here uses up one pair, so the starting point stays
// on the stack, and the pop pop of the closing line takes it off. Painting clears the path and
// with it the current point, which is why F and S end in W m: they move back to the saved point
// and keep it for the next shape.
const std::string kBeginDraw = "1 setlinejoin 1 setlinecap currentpoint W N m\r";

// The text with its creation date as a file without a clock has it.
std::string WithoutDate(std::string text) {
    const std::string key = "%%CreationDate: ";
    const size_t at = text.find(key);
    if (at == std::string::npos) return text;
    // With no carriage return after the date, end is npos and the length runs past the text, so
    // replace cuts at its end.
    const size_t end = text.find('\r', at);
    return text.replace(at + key.size(), end - at - key.size(), "? ? ? ?");
}

// The same text, or the first line in which they differ.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    if (at == actual.size() && at == expected.size()) return ::testing::AssertionSuccess();
    const size_t before = at == 0 ? std::string::npos : actual.rfind('\r', at - 1);
    const size_t line = before == std::string::npos ? 0 : before + 1;
    auto lineOf = [line](const std::string& text) {
        // Both texts agree up to at and line is no greater, so the start is valid in either one,
        // even if one text is shorter.
        return text.substr(line, text.find('\r', line) - line);
    };
    return ::testing::AssertionFailure()
           << "they differ at byte " << at << ", in the line \"" << lineOf(actual) << "\" where \""
           << lineOf(expected) << "\" is expected";
}

using EPSTest = PostScriptDeviceTest;

TEST_F(EPSTest, WritesTheHeaderTheProcedureSetAndThePageTransform) {
    // At 300 dpi 2550 by 3300 is 612 by 792 points. The drawing's y grows downwards and the page's
    // upwards, hence the move up by 3300 and the flip. With 1 as the last flag no palette comments
    // come between the header and the procedure set.
    OpenEPS(Flags(MakeRect(0, 0, 2550, 3300), 300, 1));
    EXPECT_EQ(WithoutDate(Finished()), "%!PS-Adobe-2.0 EPSF-1.2\r"
                                       "%%Title: Vantrel Graphics\r"
                                       "%%Creator: Vantrel\r"
                                       "%%CreationDate: ? ? ? ?\r"
                                       "%%BoundingBox: 0 0 612 792\r"
                                       "%%EndComments\r" +
                                           kDefines +
                                           "72.0 300.0 div dup scale 0 3300 translate 1 -1 scale "
                                           "0 0 moveto\r" +
                                           kBeginDraw + "pop pop end grestore\r");
}

// The bounding box is the frame on the page, y growing upwards, rounded outwards to whole
// points.
struct BoxCase {
    const char* what;
    Rect frame;
    SInt16 resolution;
    EPSBoundingBox box;
};

// GoogleTest picks this up for the parameter and prints the description instead of the raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.what;
}

// The y values are measured from the frame's height. For the frame from 40 to 140, 100 high, the
// box runs from 100 - 140 = -40 to 100 - 40 = 60. In the case of fractions, 1 and 101 are 0.24 and
// 24.24 points, which widen to 0 and 25.
const BoxCase kBoxCases[] = {
    {"a letter page at 300 dpi", MakeRect(0, 0, 2550, 3300), 300, {0, 0, 612, 792}},
    {"a frame away from the corner", MakeRect(30, 40, 190, 140), 72, {30, -40, 190, 60}},
    {"a frame of fractions of a point", MakeRect(1, 0, 101, 103), 300, {0, 0, 25, 25}},
    {"no resolution is 72 dpi", MakeRect(0, 0, 160, 100), 0, {0, 0, 160, 100}},
};

class EPSBoundingBoxTest : public EPSTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EPSBoundingBoxTest, IsTheFrameOnThePage) {
    const BoxCase& c = GetParam();
    OpenEPS(Flags(c.frame, c.resolution));
    const EPSBoundingBox& b = c.box;
    EXPECT_THAT(Finished(),
                HasSubstr("%%BoundingBox: " + std::to_string(b.llx) + " " + std::to_string(b.lly) +
                          " " + std::to_string(b.urx) + " " + std::to_string(b.ury) + "\r"));
}

INSTANTIATE_TEST_SUITE_P(Frames, EPSBoundingBoxTest, ::testing::ValuesIn(kBoxCases),
                         DescribedCaseName());

TEST_F(EPSTest, ColourOutputNamesThePaletteAsCustomColours) {
    OpenEPS(Flags());
    const std::string text = Finished();
    std::vector<std::string> names, colours;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\r', at);
        const std::string line = text.substr(at, end - at);
        // The scan steps past a carriage return each time and relies on the text ending with one,
        // as the closing line does.
        at = end + 1;
        // Names are tested first because their continuation "%%+ (" also begins with the "%%+ " of
        // the colour lines.
        if (line.rfind("%%DocumentCustomColors: ", 0) == 0 || line.rfind("%%+ (", 0) == 0)
            names.push_back(line);
        else if (line.rfind("%%RGBCustomColor: ", 0) == 0 || line.rfind("%%+ ", 0) == 0)
            colours.push_back(line);
    }
    ASSERT_EQ(names.size(), 256u);
    ASSERT_EQ(colours.size(), 256u);
    EXPECT_EQ(names[0], "%%DocumentCustomColors: (Color 0)");
    EXPECT_EQ(names[255], "%%+ (Color 255)");
    EXPECT_EQ(colours[0].rfind("%%RGBCustomColor: ", 0), 0u) << colours[0];
    EXPECT_EQ(colours[1], "%%+ 1.000000 1.000000 1.000000 (Color 1)");
    EXPECT_EQ(colours[17], "%%+ 0.000000 0.000000 0.000000 (Color 17)");
    // The colours come after the header and before the procedure set.
    EXPECT_LT(text.find("%%EndComments"), text.find("%%DocumentCustomColors"));
    // The last name is followed directly by the first colour; if it were not, find would give npos
    // and the comparison would fail.
    EXPECT_LT(text.find("(Color 255)\r%%RGB"), text.find("gsave"));
}

TEST_F(EPSTest, WithoutATextProcedureTheTextGoesToThePort) {
    PostScriptFlags flags = Flags(placed_drawings::kCanvas, 72, 1);
    // With no procedure to take the text, it reaches the port as a single picture comment, and
    // sText, which the procedure would fill, stays empty.
    flags.sendProc = nullptr;
    OpenEPS(flags);
    FinisDrawDevice();
    EXPECT_THAT(PortKinds(), ElementsAre(kPostScriptHandleComment));
    ASSERT_EQ(PortTexts().size(), 1u);
    EXPECT_THAT(PortTexts()[0], HasSubstr(kDefines));
    EXPECT_TRUE(sText.empty());
}

TEST_F(EPSTest, WithoutMemoryForTheBufferNothingIsWritten) {
    // A limit equal to the bytes in use leaves no room for another block. Only the opening runs
    // under it, so what follows shows how the device behaves without its buffer: drawing still
    // reports kDrawDone.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
    OpenEPS(Flags());
    MacMemory::SetHeapLimit(-1);
    EXPECT_EQ(theString, nullptr);
    TestPolylist box = TestPolylist::Box(10, 10, 50, 40);
    DrawWithDrawingColor(placed_drawings::kGreen);
    EXPECT_EQ(box.Fill(), kDrawDone);
    EXPECT_EQ(Finished(), "");
}

TEST_F(EPSTest, AClipChangeLeavesTheClipAsItWas) {
    OpenEPS(Flags());
    RgnHandle before = NewRgn(), clip = NewRgn();
    GetClip(before);
    SetRectRgn(clip, 10, 10, 20, 20);
    SetPSClipRgn(clip);
    RgnHandle after = NewRgn();
    GetClip(after);
    EXPECT_TRUE(EqualRgn(before, after));
    // The output went on without an interruption.
    const std::string text = Finished();
    // Had the clip change closed the output and begun it again, the closing line would occur twice
    // and the two searches would differ.
    EXPECT_EQ(text.find("pop pop end grestore"), text.rfind("pop pop end grestore"));
    for (RgnHandle r : {before, clip, after})
        DisposeRgn(r);
}

// Golden files: the EPS text of each drawing, made once from this output and checked by eye and
// by Ghostscript (d_eps_renderTest.cpp). With BM_UPDATE_REFERENCES set they are written anew.
class EPSGoldenTest : public EPSTest,
                      public ::testing::WithParamInterface<eps_drawings::Drawing> {};

TEST_P(EPSGoldenTest, MatchesItsGoldenFile) {
    OpenEPS(Flags());
    GetParam().draw();
    const std::string text = WithoutDate(Finished());
    const std::string golden = std::string(BM_TEST_DATA) + "/Drawlib/" + GetParam().name + ".eps";
    // An updating run writes the file and returns before the comparison, so it passes whatever the
    // text is. The date is already masked, so the files do not change from day to day.
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        TestFiles::WriteFile(golden, text);
        return;
    }
    EXPECT_TRUE(SameText(text, TestFiles::ReadFile(golden))) << golden;
}

// The drawing's name is both the test's suffix and the golden file's name, so it must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Drawings, EPSGoldenTest, ::testing::ValuesIn(eps_drawings::kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
