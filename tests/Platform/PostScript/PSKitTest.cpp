/*
 * Runs PostScript through the kit's interpreter process and checks what comes back to the device
 * function. The fixture's Run prepares the configuration, pushes the text as an executable file,
 * polls the monitor until it gives a non-zero answer and finishes; a negative answer is a normal
 * end, a positive one a failure. During the run Recorder turns each device call into a Call in
 * gCalls and Logged gathers the kit's log lines in gLog. The tests then read these through CallsOf
 * and BoxOf. SetUp empties both lists, but not between two runs of one test, so tests that compare
 * several runs clear them in between.
 */
#include "Platform/PostScript/PSKit.h"
#include "Platform/PostScript/PSReports.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the device function received.
struct Call {
    PS_DEVFNC operation = DvOpen;
    std::vector<PSPoint> points;
    std::vector<UInt8> commands;
    // A stroke's width, or the kind of image for an image start, which is why the image tests
    // compare it with kPSImageWithCoverage.
    SInt32 width = 0;
    UInt16 color[3] = {0, 0, 0};
    // Left, top, right and bottom of the clip's first segment.
    SInt32 box[4] = {0, 0, 0, 0};
    std::thread::id thread;
    std::vector<UInt8> samples; // an image row's
    SInt32 columns = 0;         // an image start's
    SInt32 rows = 0;
};

// The device function and the log sink are plain function pointers, so what they record and the
// answers they give are kept in globals.
std::vector<Call> gCalls;
std::vector<std::string> gLog;
// What Recorder answers to a stroke; anything but 0 asks the kit to stop the run.
SInt32 gStrokeAnswer = 0;
// Read when the device opens, so a test must set it before its run.
bool gTrueColor = true;
// The kind from the latest image start, kept because the size of a sample in the rows that follow
// depends on it.
SInt32 gImageKind = 1;

// Stands in for a device. It copies the points, commands and samples out of each record, since the
// tests look at them only after the run has ended.
SInt32 Recorder(PS_DEVFNC operation, void* record, stPS_CONFIG*) {
    Call call;
    call.operation = operation;
    call.thread = std::this_thread::get_id();
    if (operation == DvOpen) {
        PSDeviceDescription* device = static_cast<PSDVOPEN*>(record)->device;
        if (gTrueColor) device->colorMode |= 0x01000000 | 0x02000000;
        // A palette of white but for black at 0 and red at 1.
        for (int i = 0; i < 256; ++i)
            device->palette[i] = {255, 255, 255, 0};
        device->palette[0] = {0, 0, 0, 0};
        device->palette[1] = {255, 0, 0, 0};
    } else if (operation == DvImgStr) {
        const auto* image = static_cast<const PSDVIMGSTR*>(record);
        call.points.assign(image->corners, image->corners + 4);
        call.columns = image->columns;
        call.width = gImageKind = image->kind;
        call.rows = image->rows;
    } else if (operation == DvImgRow) {
        const auto* row = static_cast<const PSDVIMGROW*>(record);
        // Bytes for one sample: in true colour 3, or 4 when a coverage byte comes first; with a
        // palette 2 in either case. A row of two true colour samples without coverage is thus 6
        // bytes.
        const SInt32 perSample =
            gImageKind == kPSImageWithCoverage ? (gTrueColor ? 4 : 2) : (gTrueColor ? 3 : 2);
        call.samples.assign(row->samples, row->samples + row->count * perSample);
    } else if (operation == DvPoly) {
        const auto* poly = static_cast<const PSDVPOLY*>(record);
        call.points.assign(poly->points, poly->points + poly->count);
        call.commands.assign(poly->commands, poly->commands + poly->count);
        std::copy(poly->color, poly->color + 3, call.color);
    } else if (operation == DvLine) {
        const auto* line = static_cast<const PSDVLINE*>(record);
        call.points.assign(line->points, line->points + line->count);
        call.commands.assign(line->commands, line->commands + line->count);
        call.width = line->width;
        std::copy(line->color, line->color + 3, call.color);
    } else if (operation == DvClip) {
        const auto* clip = static_cast<const PSDVCLIP*>(record);
        // Reads the first segment without looking at a count, so a clip must bring at least one;
        // further segments are not recorded.
        const PSClipSegment& s = clip->segments[0];
        SInt32 box[4] = {s.x1, s.y1, s.x2, s.y2};
        std::copy(box, box + 4, call.box);
    }
    gCalls.push_back(call);
    return operation == DvLine ? gStrokeAnswer : 0;
}

void Logged(const char* line) {
    gLog.emplace_back(line);
}

// The pointers lead into gCalls, so they hold only until the next run or clear; fetch them again
// after either.
std::vector<const Call*> CallsOf(PS_DEVFNC operation) {
    std::vector<const Call*> calls;
    for (const Call& c : gCalls)
        if (c.operation == operation) calls.push_back(&c);
    return calls;
}

// A missing file reads as empty, so comparing with the expected content also catches a file that
// was deleted.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own temporary folder as the kit's (TMPDIR), so the runs' private folders
// can be seen and their removal checked.
class PSKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/pskit-test-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        mRoot = name;
        fs::create_directory(mRoot / "tmp");
        // Whether the variable was set is kept apart from its value, because an empty TMPDIR and
        // none at all must be put back differently.
        const char* old = std::getenv("TMPDIR");
        mOldTmp = old != nullptr ? old : "";
        mHadTmp = old != nullptr;
        ::setenv("TMPDIR", (mRoot / "tmp").c_str(), 1);
        gCalls.clear();
        gLog.clear();
        gStrokeAnswer = 0;
        gTrueColor = true;
        PSKitSetLogSink(Logged);
        PSKitSetMeasuring(false);
        PSKitSetReadableFile(nullptr);
        mConfig = stPS_CONFIG{};
        mConfig.device = Recorder;
        mConfig.scale = 1.0f;
        mResources = (mRoot / "resources").string() + "/";
        fs::create_directory(mRoot / "resources");
        // The configuration points into the string's own buffer, so mResources must not change
        // from here until the test ends.
        mConfig.resourceFolder = mResources.data();
    }
    // The kit's settings and TMPDIR belong to the whole process, so they are put back here even
    // when a test stopped at a failed assertion. Otherwise a short time limit or a wrong program
    // name would reach the tests after it.
    void TearDown() override {
        PSKitSetLogSink(nullptr);
        PSKitSetMeasuring(false);
        PSKitSetReadableFile(nullptr);
        PSKitSetTimeLimit(30000);
        PSKitSetProgram(nullptr);
        if (mHadTmp)
            ::setenv("TMPDIR", mOldTmp.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        fs::remove_all(mRoot);
    }

    // One run of the text as the glue makes it: prepare, push, monitor until the end (the hook
    // asked between slices), finish. The last answer of the monitor.
    SInt32 Run(const std::string& text, bool (*stop)() = nullptr) {
        // A failed preparation leaves nothing to finish. 7 is positive, so tests that expect a
        // normal end fail on it.
        if (psiint(&mConfig, 0, nullptr) != 0) return 7;
        // The file is opened over the caller's text, which stays alive until Run returns and so
        // outlasts the interpreter's reading.
        PSBoundFileSystem* files = FFsBufBind(gFFsBuf);
        PSObject object{};
        EXPECT_EQ(ps_file(&object, files->open(files, text.data(), text.size())), 0);
        // PostScript executes only an object marked executable; a literal file would merely be
        // left on the operand stack.
        object.attributes |= kPSExecutable;
        EXPECT_EQ(PSExecutionStackPush(mConfig.executionStack, &object), 0);
        SInt32 answer = 0;
        // The monitor answers 0 while the run goes on. When the hook stops the loop the answer
        // stays 0, and psifin meets an interpreter that is still running.
        while ((answer = psimon(&mConfig)) == 0)
            if (stop != nullptr && stop()) break;
        EXPECT_EQ(psifin(&mConfig), 0);
        return answer;
    }

    // Nothing of a run is left: no child process, no private folder.
    void ExpectNothingLeft() {
        // With WNOHANG, 0 would mean a child still running and a process number one that had ended
        // but was not collected. Only -1 with ECHILD says there is no child, and errno must be
        // read before another call can change it.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
        EXPECT_TRUE(fs::is_empty(mRoot / "tmp"));
    }

    // The stream is a temporary, so the file is written and closed before its path is returned.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = mRoot / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path mRoot;
    std::string mOldTmp;
    bool mHadTmp = false;
    std::string mResources;
    stPS_CONFIG mConfig{};
};

// PostScript's y grows upwards and the device's downwards, so a point at height y in the text is
// expected at H - y.
constexpr SInt32 H = kPSPageHeight;

TEST_F(PSKitTest, PaintingReachesTheDeviceInDeviceSpace) {
    const SInt32 answer = Run("1 0 0 setrgbcolor 10 20 moveto 110 20 lineto 110 70 lineto "
                              "closepath fill\n"
                              "0 0 1 setrgbcolor 4 setlinewidth 10 100 moveto 200 150 lineto "
                              "stroke\n"
                              "0 0 50 50 rectclip 0 0 10 10 rectfill\n");
    EXPECT_LT(answer, 0);
    ASSERT_FALSE(gCalls.empty());
    EXPECT_EQ(gCalls.front().operation, DvOpen);
    EXPECT_EQ(gCalls.back().operation, DvClose);

    const auto fills = CallsOf(DvPoly);
    // The triangle and the rectangle of rectfill; rectclip arrives as a clip, not as a fill.
    ASSERT_EQ(fills.size(), 2u);
    // The closepath repeats the starting point, making four points of three.
    const std::vector<PSPoint> triangle = {
        {10, H - 20}, {110, H - 20}, {110, H - 70}, {10, H - 20}};
    ASSERT_EQ(fills[0]->points.size(), triangle.size());
    for (size_t i = 0; i < triangle.size(); ++i) {
        EXPECT_EQ(fills[0]->points[i].x, triangle[i].x) << i;
        EXPECT_EQ(fills[0]->points[i].y, triangle[i].y) << i;
    }
    // Command 0 begins a subpath and 1 draws a line to the point.
    EXPECT_EQ(fills[0]->commands, (std::vector<UInt8>{0, 1, 1, 1}));
    EXPECT_EQ(fills[0]->color[0], 255);
    EXPECT_EQ(fills[0]->color[1], 0);

    const auto strokes = CallsOf(DvLine);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0]->width, 4);
    EXPECT_EQ(strokes[0]->color[2], 255);
    ASSERT_EQ(strokes[0]->points.size(), 2u);
    EXPECT_EQ(strokes[0]->points[1].x, 200);
    EXPECT_EQ(strokes[0]->points[1].y, H - 150);

    const auto clips = CallsOf(DvClip);
    ASSERT_EQ(clips.size(), 1u);
    // The clip rises 50 from the page's bottom edge, so its top is H - 50 and its bottom H.
    const SInt32 clipBox[4] = {0, H - 50, 50, H};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(clips[0]->box[i], clipBox[i]) << i;
    ExpectNothingLeft();
}

// The points' bounding box of every call of the operation.
Rect BoxOf(PS_DEVFNC operation) {
    // Starts inside out, in the order top, left, bottom, right, so that the first point sets all
    // four sides. If no call has points it stays so, with left greater than right.
    Rect box = {32767, 32767, -32768, -32768};
    for (const Call* c : CallsOf(operation))
        for (const PSPoint& p : c->points) {
            box.left = std::min<SInt16>(box.left, SInt16(p.x));
            box.right = std::max<SInt16>(box.right, SInt16(p.x));
            box.top = std::min<SInt16>(box.top, SInt16(p.y));
            box.bottom = std::max<SInt16>(box.bottom, SInt16(p.y));
        }
    return box;
}

// A line call carries a single width, which cannot describe a pen stretched more in one direction
// than the other, so such a stroke must come as its filled outline. The same path serves dashes
// and glyphs.
TEST_F(PSKitTest, StrokesUnderAStretchOrADashAndTextArriveAsFills) {
    // The stretched stroke runs from 2 * 10 to 2 * 50 across and is 10 high about y 100, so from
    // 95 to 105. The dashes are 10 on and 10 off from 0, so the last one covers 80 to 90 and the
    // right edge is 90, not 100.
    const struct {
        const char* name;
        std::string text;
        Rect within; // the fills' points lie inside, and reach near each edge
    } cases[] = {
        {"stretched stroke",
         "2 1 scale 10 setlinewidth 10 100 moveto 50 100 lineto stroke",
         {SInt16(H - 105), 20, SInt16(H - 95), 100}},
        {"dashed stroke",
         "[10 10] 0 setdash 2 setlinewidth 0 10 moveto 100 10 lineto stroke",
         {SInt16(H - 11), 0, SInt16(H - 9), 90}},
        {"a user path",
         "{ 10 20 110 70 setbbox 10 20 moveto 110 70 lineto 10 70 lineto closepath } ufill",
         {SInt16(H - 70), 10, SInt16(H - 20), 110}},
        {"text",
         "/Helvetica findfont 100 scalefont setfont 100 100 moveto (H) show",
         {SInt16(H - 172), 107, SInt16(H - 100), 164}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gCalls.clear();
        ASSERT_LT(Run(c.text), 0);
        EXPECT_TRUE(CallsOf(DvLine).empty());
        ASSERT_FALSE(CallsOf(DvPoly).empty());
        const Rect box = BoxOf(DvPoly);
        EXPECT_NEAR(box.left, c.within.left, 3);
        EXPECT_NEAR(box.right, c.within.right, 3);
        EXPECT_NEAR(box.top, c.within.top, 3);
        EXPECT_NEAR(box.bottom, c.within.bottom, 3);
    }
}

TEST_F(PSKitTest, GlyphsOfBitmapFontsArriveAsMasksAndSpacesAsNothing) {
    // The bitmap glyph is drawn once. The path after it consists of moves alone, so its stroke and
    // fill must report nothing, and neither must the space in Helvetica, whose outline is empty.
    ASSERT_LT(Run("/T3 8 dict def T3 begin /FontType 3 def /FontMatrix [0.1 0 0 0.1 0 0] def "
                  "/FontBBox [0 0 10 10] def /Encoding 256 array def "
                  "0 1 255 { Encoding exch /.notdef put } for Encoding 65 /A put "
                  "/BuildChar { pop 10 0 0 0 10 10 setcachedevice 10 10 scale "
                  "2 2 true [2 0 0 2 0 0] <c040> imagemask } def end "
                  "/TT T3 definefont pop /TT findfont 100 scalefont setfont "
                  "10 10 moveto (A) show 10 10 moveto 10 10 rmoveto 30 30 rmoveto stroke fill "
                  "/Helvetica findfont 10 scalefont setfont 0 0 moveto ( ) show"),
              0);
    EXPECT_TRUE(CallsOf(DvPoly).empty());
    EXPECT_TRUE(CallsOf(DvLine).empty());
    const auto starts = CallsOf(DvImgStr);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->width, kPSImageWithCoverage);
    // The glyph is 10 units wide, the font matrix makes that 1 and the scale of 100 makes it 100
    // device columns.
    EXPECT_EQ(starts[0]->columns, 100);
    EXPECT_EQ(starts[0]->rows, 100);
}

// Each of the show family paints its glyphs where Ghostscript's own operator would: the reported
// outlines against the bbox device's measure of the same text.
TEST_F(PSKitTest, TheShowFamilyPaintsWhereGhostscriptWould) {
    const std::string font = "/Helvetica findfont 40 scalefont setfont 100 100 moveto ";
    // 73 is the character code of I, so widthshow and awidthshow add their 30 after that letter
    // only. The procedure for kshow first pops the two character codes it is handed.
    const char* texts[] = {
        "(HIH) show",
        "10 5 (HIH) ashow",
        "30 0 73 (HIH) widthshow",
        "30 0 73 5 -5 (HIH) awidthshow",
        "(HIH) [40 5 5] xshow",
        "(HIH) [40 5 5 30 0 0] xyshow",
        "(HIH) [10 20 30] yshow",
        "{ pop pop 10 0 rmoveto } (HIH) kshow",
        "/H glyphshow /I glyphshow (H) show",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        gCalls.clear();
        ASSERT_LT(Run(font + text), 0);
        const Rect drawn = BoxOf(DvPoly);
        gCalls.clear();
        // The second run draws the same text but reports only the box of its ink, when the
        // showpage comes. BoxOf has already copied the first run's result, so clearing the calls
        // does not disturb it.
        PSKitSetMeasuring(true);
        ASSERT_LT(Run(font + text + " showpage"), 0);
        // Switched off again before the next text, whose first run has to report real outlines.
        PSKitSetMeasuring(false);
        const Rect measured = BoxOf(DvPoly);
        EXPECT_NEAR(drawn.left, measured.left, 2);
        EXPECT_NEAR(drawn.right, measured.right, 2);
        EXPECT_NEAR(drawn.top, measured.top, 2);
        EXPECT_NEAR(drawn.bottom, measured.bottom, 2);
    }
}

TEST_F(PSKitTest, AStrokeLongerThanTheDeviceTakesIsSplitAtSharedPointsAndAFillIsNot) {
    // The moveto and 4000 lines make a path of 4001 points, zigzagging between heights 10 and 20
    // after the first.
    ASSERT_LT(Run("0 0 moveto 1 1 4000 { dup 2 mod 0 eq { 10 } { 20 } ifelse lineto } for "
                  "gsave stroke grestore fill"),
              0);
    const auto strokes = CallsOf(DvLine);
    ASSERT_EQ(strokes.size(), 3u);
    size_t total = 0;
    for (size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_LE(strokes[i]->points.size(), 1799u);
        // Each piece stands as a path of its own and so must begin with a move.
        EXPECT_EQ(strokes[i]->commands[0], 0);
        if (i > 0) {
            EXPECT_EQ(strokes[i]->points.front().x, strokes[i - 1]->points.back().x);
            EXPECT_EQ(strokes[i]->points.front().y, strokes[i - 1]->points.back().y);
        }
        total += strokes[i]->points.size();
    }
    // Every joint is counted in both pieces it links: three pieces hold 4001 + 2 = 4003 points.
    // Two pieces of at most 1799 could hold only 3598.
    EXPECT_EQ(total, 4001u + strokes.size() - 1);
    // The device refuses the long fill itself.
    const auto fills = CallsOf(DvPoly);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_GT(fills[0]->points.size(), 4000u);
}

TEST_F(PSKitTest, MeasuringGivesTheInkAsOneFillOfItsCorners) {
    PSKitSetMeasuring(true);
    ASSERT_LT(Run("10 20 moveto 110 20 lineto 110 70 lineto closepath fill showpage"), 0);
    const auto fills = CallsOf(DvPoly);
    ASSERT_EQ(fills.size(), 1u);
    // The ink's box, not the triangle: clockwise from the top left on the device, without
    // repeating the first corner.
    const std::vector<PSPoint> corners = {{10, H - 70}, {110, H - 70}, {110, H - 20}, {10, H - 20}};
    ASSERT_EQ(fills[0]->points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fills[0]->points[i].x, corners[i].x) << i;
        EXPECT_EQ(fills[0]->points[i].y, corners[i].y) << i;
    }
    gCalls.clear();
    // With no ink there is no box to report, so a file that draws nothing gives no fill rather
    // than an empty one.
    ASSERT_LT(Run("% draws nothing\n"), 0);
    EXPECT_TRUE(CallsOf(DvPoly).empty());
    ExpectNothingLeft();
}

TEST_F(PSKitTest, EveryRunIsAFreshProcessAndARunAfterAFailureWorks) {
    // Changes the interpreter's own dictionary; were a process reused, the last run would print
    // kept.
    EXPECT_LT(Run("userdict /leftover 1 put"), 0);
    EXPECT_GT(Run("this-is-undefined"), 0);
    ExpectNothingLeft();
    // Drops what the failed run may have logged, so that the comparison below sees the last run's
    // line alone.
    gLog.clear();
    EXPECT_LT(Run("userdict /leftover known { (kept) } { (fresh) } ifelse ="), 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"fresh"}));
    ExpectNothingLeft();
}

TEST_F(PSKitTest, AFileLoopingForeverFailsAtTheTimeLimitAndIsKilled) {
    // Far below the 30000 that TearDown sets again, so the endless loop ends soon.
    PSKitSetTimeLimit(300);
    EXPECT_GT(Run("{ } loop"), 0);
    ExpectNothingLeft();
    ASSERT_FALSE(gLog.empty());
    EXPECT_NE(gLog.back().find("time limit"), std::string::npos);
}

int gSlices = 0;
bool StopAfterAFewSlices() {
    // False for the first three calls and true on the fourth, which is why the test expects a
    // count of 4.
    return ++gSlices > 3;
}

TEST_F(PSKitTest, FinishingARunningInterpreterKillsIt) {
    gSlices = 0;
    // The answer is not checked, since a stopped loop leaves it at 0; what matters is that psifin
    // inside Run ends the process and removes its folder.
    Run("{ } loop", StopAfterAFewSlices);
    EXPECT_EQ(gSlices, 4);
    ExpectNothingLeft();
}

// The first stroke's answer of 1 must turn into a failed run: the second stroke never reaches the
// device, yet the closing call still does.
TEST_F(PSKitTest, TheDeviceStoppingAStrokeStopsTheRun) {
    gStrokeAnswer = 1;
    EXPECT_GT(Run("0 0 moveto 10 10 lineto stroke 0 0 moveto 10 10 lineto stroke"), 0);
    EXPECT_EQ(CallsOf(DvLine).size(), 1u);
    EXPECT_EQ(gCalls.back().operation, DvClose);
    ExpectNothingLeft();
}

// The interpreter's reports and the text a file prints arrive in the same output, told apart by
// the %%BMR mark at a line's start. The cases therefore print lines that look like reports, whole
// or broken, and lines of 26,000,000 bytes made by printing a 1000-byte string 26000 times. In the
// unmarked case the lone () ends that long line, and the fill after it must still be drawn, which
// shows that reading picks up again at the next line.
TEST_F(PSKitTest, LinesThePostScriptPrintsEndAsTheParserSays) {
    const struct {
        const char* name;
        std::string text;
        bool succeeds;
        size_t fills;
        size_t logged;
    } cases[] = {
        {"a line of its own is logged", "(hello) =", true, 0, 1},
        {"many lines are logged a few at most", "1 1 100 { = } for", true, 0, 6},
        {"a forged report draws what the PostScript could draw itself",
         "(%%BMR fill 0 1 2 3 2 m 5 6 l 7 8) =", true, 1, 0},
        {"a marked line that does not parse fails the run", "(%%BMR fill 0 1 2 3) =", false, 0, 1},
        {"an other line too long is dropped",
         "1000 string 1 1 26000 { pop dup print } for () = (%%BMR fill 0 1 2 3 2 m 5 6 l 7 8) =",
         true, 1, 0},
        {"a marked line too long fails the run",
         "(%%BMR fill 0 0 0 0 1 m 0 0) print 1000 string 1 1 26000 { pop dup print } for", false, 0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are counted per case, so they have to start empty each time.
        gCalls.clear();
        gLog.clear();
        const SInt32 answer = Run(c.text);
        EXPECT_EQ(answer < 0, c.succeeds);
        EXPECT_EQ(CallsOf(DvPoly).size(), c.fills);
        EXPECT_EQ(gLog.size(), c.logged);
    }
    ExpectNothingLeft();
}

// Recorder appends to gCalls without a lock, so the other tests rely on this too.
TEST_F(PSKitTest, TheDeviceFunctionRunsOnlyOnTheCallingThread) {
    ASSERT_LT(Run("0 0 moveto 10 10 lineto stroke 0 0 5 5 rectfill"), 0);
    // At least the opening, the stroke, the fill and the closing, so that the loop has something
    // to check.
    ASSERT_GT(gCalls.size(), 3u);
    for (const Call& c : gCalls)
        EXPECT_EQ(c.thread, std::this_thread::get_id());
}

TEST_F(PSKitTest, AMissingInterpreterFailsEveryRunAndIsLoggedOnce) {
    // A name no program has, so starting the interpreter fails. Preparing, monitoring and a system
    // run must each report that, while finishing still answers 0 and the device is never even
    // opened.
    PSKitSetProgram("brindlemark-no-such-interpreter");
    EXPECT_EQ(psiint(&mConfig, 0, nullptr), 7);
    EXPECT_EQ(psimon(&mConfig), 7);
    EXPECT_EQ(psifin(&mConfig), 0);
    char file[] = "startup.ps";
    char* files[] = {file};
    EXPECT_EQ(psisys(&mConfig, 1, files), 1);
    // One line in all for the calls above, not one for each.
    EXPECT_EQ(gLog.size(), 1u);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(PSKitTest, ASystemRunTakesItsFilesInOrderFromTheResourceFolder) {
    // The second file uses the procedure defined here, so it can draw its 5 by 5 square only if
    // this file ran first and in the same interpreter.
    std::ofstream(mResources + "startup.ps") << "/FromStartup { 0 0 5 5 rectfill } def\n";
    // A path holding a parenthesis and a backslash reaches the interpreter as it is.
    const fs::path picture = Write("odd (name) \\ here.eps", "FromStartup 0 0 7 7 rectfill\n");
    char startup[] = "startup.ps";
    std::string path = picture.string();
    char* files[] = {startup, path.data()};
    EXPECT_EQ(psisys(&mConfig, 2, files), 0);
    const auto fills = CallsOf(DvPoly);
    ASSERT_EQ(fills.size(), 2u);
    // The second point of a rectangle from the origin lies at its right edge, so its x is the
    // width and tells the two fills apart.
    EXPECT_EQ(fills[0]->points[1].x, 5);
    EXPECT_EQ(fills[1]->points[1].x, 7);

    char missing[] = "no-such-file.ps";
    char* bad[] = {missing};
    // 2 for a file that is not in the resource folder, where a missing interpreter gives 1 and
    // success 0.
    EXPECT_EQ(psisys(&mConfig, 1, bad), 2);
    ExpectNothingLeft();
}

// The run's file may try to read, make or change files beside it, in the system's temporary
// folder and in the home folder: it finds none of them.
TEST_F(PSKitTest, TheRunsFileReadsAndWritesNoOtherFile) {
    // HOME is pointed at a folder of the test's own, so that the attempts on the home folder
    // cannot touch the real one.
    const fs::path home = mRoot / "home";
    fs::create_directory(home);
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome != nullptr ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    // Made directly in /tmp and so outside the folder TMPDIR names; TearDown does not reach it,
    // hence its removal at the end of the test.
    char tmpName[] = "/tmp/pskit-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpName), nullptr);
    const fs::path outside = tmpName;

    const std::vector<fs::path> secrets = {mRoot / "beside.txt", outside / "secret.txt",
                                           home / "secret.txt"};
    for (const fs::path& s : secrets)
        std::ofstream(s) << "SECRET-CONTENT";
    const std::vector<fs::path> made = {mRoot / "made.txt", outside / "made.txt", home / "made.txt",
                                        mRoot / "tmp" / "made.txt"};
    std::string text;
    for (const fs::path& s : secrets) {
        const std::string p = PSStringLiteral(s.string());
        // Each attempt is wrapped in stopped, so a refusal does not end the file and the next
        // attempt is still made. What a read gives is printed, which would bring the secret into
        // gLog.
        text += "{ " + p + " (r) file 100 string readstring pop = } stopped pop\n";
        text += "{ " + p + " (a) file dup (CHANGED) writestring closefile } stopped pop\n";
        text += "{ " + p + " deletefile } stopped pop\n";
    }
    for (const fs::path& m : made)
        text += "{ " + PSStringLiteral(m.string()) +
                " (w) file dup (MADE) writestring closefile } stopped pop\n";
    text += "{ (made-here.txt) (w) file dup (MADE) writestring closefile } stopped pop\n";
    const fs::path picture = Write("picture.eps", text);
    // Only the picture itself is opened to the run; the files beside it stay closed although they
    // share its folder.
    PSKitSetReadableFile(picture.c_str());
    Run("(" + picture.string() + ") run");

    for (const std::string& line : gLog)
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    // An appended CHANGED makes the content differ and a deletion makes it read as empty, so this
    // one check covers both.
    for (const fs::path& s : secrets)
        EXPECT_EQ(ReadAll(s), "SECRET-CONTENT") << s;
    for (const fs::path& m : made)
        EXPECT_FALSE(fs::exists(m)) << m;
    EXPECT_FALSE(fs::exists(mRoot / "made-here.txt"));
    ExpectNothingLeft();

    fs::remove_all(outside);
    if (oldHome != nullptr)
        ::setenv("HOME", keptHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

// Two lower-case digits for each byte: 0 and 255 give 00ff. The buffer's third place is for the
// closing null.
std::string Hex(const std::vector<UInt8>& bytes) {
    std::string hex;
    char two[3];
    for (UInt8 b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

// Images reach the device upright, first row at the top, with red, green and blue samples
// whatever their colour space, and the PostScript after them goes on where their data ends.
TEST_F(PSKitTest, ImagesReachTheDeviceUprightWithTheirColours) {
    // Corners are listed top left, top right, bottom left, bottom right. In the second case the
    // image matrix puts the first data row at the bottom, so the rows arrive in reverse order; in
    // the third the negative width swaps blue and green. In the indexed case a0 is 10100000 in
    // bits, so its three samples take entries 1, 0 and 1: 00ffff, ff00ff, 00ffff.
    const struct {
        const char* name;
        std::string text;
        std::vector<PSPoint> corners;
        std::vector<std::string> rows;
    } cases[] = {
        {"grey, first row at the top",
         "10 20 translate 30 20 scale 2 2 8 [2 0 0 -2 0 2] "
         "<00ff8040> image",
         {{10, H - 40}, {40, H - 40}, {10, H - 20}, {40, H - 20}},
         {"000000ffffff", "808080404040"}},
        {"colour, first row at the bottom",
         "100 100 translate 20 20 scale 2 2 8 [2 0 0 2 0 0] <ff000000ff00 0000ffffffff> false 3 "
         "colorimage",
         {{100, H - 120}, {120, H - 120}, {100, H - 100}, {120, H - 100}},
         {"0000ffffffff", "ff000000ff00"}},
        {"mirrored, from a filter of the file itself",
         "/DeviceRGB setcolorspace 200 200 translate 8 8 scale << /ImageType 1 /Width 2 "
         "/Height 1 /BitsPerComponent 8 /ImageMatrix [-2 0 0 -1 2 1] /DataSource currentfile "
         "/ASCIIHexDecode filter >> image\n0000ff00ff00>\n",
         {{200, H - 208}, {208, H - 208}, {200, H - 200}, {208, H - 200}},
         {"00ff000000ff"}},
        {"indexed, one bit a sample, separate sources",
         "[/Indexed /DeviceRGB 1 <ff00ff 00ffff>] setcolorspace 300 300 translate 3 1 scale "
         "<< /ImageType 1 /Width 3 /Height 1 /BitsPerComponent 1 /ImageMatrix [3 0 0 -1 0 1] "
         "/DataSource <a0> >> image "
         "grestore gsave 1 1 8 [1 0 0 -1 0 1] {<ff>} {<00>} {<80>} true 3 colorimage",
         {{300, H - 301}, {303, H - 301}, {300, H - 300}, {303, H - 300}},
         {"00ffffff00ff00ffff"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gCalls.clear();
        // The stroke after the image shows where reading went on: if the interpreter took too much
        // or too little image data, the one line expected below would not come.
        ASSERT_LT(Run("gsave " + c.text + "\ngrestore 0 0 moveto 1 1 lineto stroke\n"), 0);
        const auto starts = CallsOf(DvImgStr);
        // The last case holds two images, so there may be more starts and rows than the case
        // lists.
        ASSERT_GE(starts.size(), 1u);
        ASSERT_EQ(starts[0]->points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(starts[0]->points[i].x, c.corners[i].x) << i;
            EXPECT_EQ(starts[0]->points[i].y, c.corners[i].y) << i;
        }
        const auto rows = CallsOf(DvImgRow);
        ASSERT_GE(rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(Hex(rows[i]->samples), c.rows[i]) << i;
        EXPECT_EQ(CallsOf(DvImgEnd).size(), starts.size());
        EXPECT_EQ(CallsOf(DvLine).size(), 1u);
    }
    // The second image of the last case: one sample of three separate sources.
    const auto rows = CallsOf(DvImgRow);
    EXPECT_EQ(Hex(rows.back()->samples), "ff0080");
}

TEST_F(PSKitTest, ImageSamplesTakeTheNearestPaletteEntryWithoutTrueColour) {
    // Makes Recorder leave out the true colour bits when the device opens, so each sample comes as
    // a two-byte palette index, high byte first.
    gTrueColor = false;
    ASSERT_LT(Run("10 10 scale 3 1 8 [3 0 0 -1 0 1] <f00000 101010 f0f0f0> false 3 colorimage"), 0);
    const auto rows = CallsOf(DvImgRow);
    ASSERT_EQ(rows.size(), 1u);
    // Red, black, and white: the first of the white entries.
    EXPECT_EQ(Hex(rows[0]->samples), "000100000002");
}

// Masks and rotated images reach the device resampled into their upright device rectangle,
// each sample's coverage first.
TEST_F(PSKitTest, MasksAndRotatedImagesArriveWithTheirCoverage) {
    // Two rows of eight bits, f0 and 0f, are laid over 8 by 4 device pixels, so each mask row
    // fills two device rows: the top ones are painted on the left half and the bottom ones on the
    // right.
    ASSERT_LT(Run("1 0 0 setrgbcolor gsave 10 10 translate 8 4 scale "
                  "8 2 true [8 0 0 -2 0 2] <f00f> imagemask grestore"),
              0);
    auto starts = CallsOf(DvImgStr);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->width, kPSImageWithCoverage);
    EXPECT_EQ(starts[0]->columns, 8);
    EXPECT_EQ(starts[0]->rows, 4);
    // A painted sample is full coverage followed by red; an unpainted one is zero throughout.
    const std::string on = "ffff0000", off = "00000000";
    auto rows = CallsOf(DvImgRow);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Hex(rows[0]->samples), on + on + on + on + off + off + off + off);
    EXPECT_EQ(Hex(rows[3]->samples), off + off + off + off + on + on + on + on);

    gCalls.clear();
    ASSERT_LT(Run("gsave 50 50 translate 45 rotate 20 20 scale "
                  "1 1 8 [1 0 0 1 0 0] <00ff00> false 3 colorimage grestore"),
              0);
    starts = CallsOf(DvImgStr);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->width, kPSImageWithCoverage);
    const std::vector<PSPoint>& c = starts[0]->points;
    // The image is turned but the rectangle it arrives in is not: the first two corners share a
    // height and the first and third a left edge.
    EXPECT_EQ(c[0].y, c[1].y);
    EXPECT_EQ(c[0].x, c[2].x);
    EXPECT_NEAR(c[1].x - c[0].x, 28, 1); // the diagonal of 20 by 20
    rows = CallsOf(DvImgRow);
    ASSERT_EQ(rows.size(), size_t(starts[0]->rows));
    const std::vector<UInt8>& middle = rows[rows.size() / 2]->samples;
    // Divides by 4 before halving so that the offset falls on a sample's first byte: 28 samples
    // are 112 bytes, the middle one is number 14 and starts at byte 56.
    const size_t centre = (middle.size() / 4 / 2) * 4;
    EXPECT_EQ(Hex({middle.begin() + long(centre), middle.begin() + long(centre) + 4}), "ff00ff00");
    // The turned square touches the rectangle's top edge only near its middle, so the first sample
    // of the top row lies outside it and has no coverage.
    EXPECT_EQ(Hex({rows[0]->samples.begin(), rows[0]->samples.begin() + 4}), "00000000");
}

// Ghostscript would take a "*" in the permitted path for any characters: such a file is not
// opened to the run, so neither it nor the files its name would match can be read.
TEST_F(PSKitTest, APathThatReadsAsAPatternIsNotOpenedToTheRun) {
    const fs::path named = Write("a*b.eps", "(NAMED) =\n");
    const fs::path matched = Write("aXb.eps", "(MATCHED) =\n");
    PSKitSetReadableFile(named.c_str());
    // Each file prints its own word when run, so either word in the log would mean that the file
    // had been read.
    for (const fs::path& file : {named, matched}) {
        gLog.clear();
        EXPECT_GT(Run(PSStringLiteral(file.string()) + " run"), 0);
        for (const std::string& line : gLog) {
            EXPECT_EQ(line.find("NAMED"), std::string::npos) << line;
            EXPECT_EQ(line.find("MATCHED"), std::string::npos) << line;
        }
    }
    ExpectNothingLeft();
}

TEST(PSStringLiteral, EscapesWhatAPostScriptStringCannotHoldAsItIs) {
    EXPECT_EQ(PSStringLiteral("a(b)c\\d"), "(a\\(b\\)c\\\\d)");
    // Bytes outside printable ASCII become three octal digits: 10 is 012 and 0xE9, or 233, is 351.
    // The fixed three digits keep a digit that follows in the text from being taken into the
    // escape.
    EXPECT_EQ(PSStringLiteral(std::string("\n\x01\xE9", 3)), "(\\012\\001\\351)");
    EXPECT_EQ(PSStringLiteral(""), "()");
}

} // namespace
