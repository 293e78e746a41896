/*
 * Calls ql_driver directly with the records an interpreter would send, and checks its answers. The
 * effects are read from three places: the recorder's log of drawing calls, the observed bounds and
 * the error log. Strokes and fills are single calls, while an image is a start, its rows and an
 * end, with the state between them kept by the driver. Draw mode, the recorder's settings and the
 * bitmaps' colour switch are shared by the tests, so whatever a test changes is put back.
 */
#include "GUI/MacVantrel/psi_driver.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_devices.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The device opened on the recorder, in draw mode, with the observed bounds armed.
class PSIDriverTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kPostScriptOnlyDevice);
        PSI_SetDrawMode(true);
        PSI_ResetObservations();
    }
    // Draw mode outlives the test, so it is switched on again for tests that turned it off.
    void TearDown() override {
        PSI_SetDrawMode(true);
        RecordingDeviceTest::TearDown();
    }

    // Sends one open path: command 0 for the first point, which begins it, and 1 for the others.
    // The commands are kept in a member because the record only points to them.
    SInt32 Stroke(const std::vector<PSPoint>& points, SInt32 width, UInt16 r = 0, UInt16 g = 0,
                  UInt16 b = 0) {
        mCommands.assign(points.size(), 1);
        // An empty list of points has no first command to set.
        if (!mCommands.empty()) mCommands[0] = 0;
        PSDVLINE line{width,           4.0f, {r, g, b}, SInt32(points.size()), points.data(),
                      mCommands.data()};
        return ql_driver(DvLine, &line, nullptr);
    }
    SInt32 Fill(const std::vector<PSPoint>& points, UInt16 r = 0, UInt16 g = 0, UInt16 b = 0) {
        mCommands.assign(points.size(), 1);
        if (!mCommands.empty()) mCommands[0] = 0;
        PSDVPOLY poly{0, {r, g, b}, SInt32(points.size()), points.data(), mCommands.data()};
        return ql_driver(DvPoly, &poly, nullptr);
    }
    static SInt32 ImageStart(SInt32 kind, SInt32 columns, SInt32 rows, const PSPoint (&c)[4]) {
        PSDVIMGSTR image{kind, columns, rows, {c[0], c[1], c[2], c[3]}};
        return ql_driver(DvImgStr, &image, nullptr);
    }

    ErrorLogInTemporaryHome mLog;
    std::vector<UInt8> mCommands;
};

// Neighbouring points always differ, since y alternates between 20 and 25, and x stays within 10
// to 59. Any count therefore gives a path of real segments in a small area.
std::vector<PSPoint> Zigzag(int count) {
    std::vector<PSPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({10 + i % 50, 20 + (i % 2) * 5});
    return points;
}

::testing::AssertionResult BoundsAre(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    const Rect b = PSI_GetObservedBounds();
    if (b.left == left && b.top == top && b.right == right && b.bottom == bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bounds are left " << b.left << ", top " << b.top
                                         << ", right " << b.right << ", bottom " << b.bottom;
}

TEST_F(PSIDriverTest, StrokeAfterArmingBoundsItsPointsWidenedByHalfItsWidth) {
    EXPECT_EQ(Stroke({{100, 100}, {200, 150}}, 10, 1, 2, 3), 0);
    // Half of the width of 10 is added on every side: 100 - 5 is 95, 200 + 5 is 205 and 150 + 5 is
    // 155.
    EXPECT_TRUE(BoundsAre(95, 95, 205, 155));
    ASSERT_FALSE(RecordingDevice::log.empty());
    // The colour is packed as red, green, blue: 1 * 65536 + 2 * 256 + 3 is 66051.
    EXPECT_EQ(RecordingDevice::log.front(), "pathStart 0/66051 10 2");
    // Later operations grow the bounds; the next after arming replaces them.
    EXPECT_EQ(Fill({{300, 40}, {310, 60}}), 0);
    // A fill is not widened. Its top of 40 and right edge of 310 extend the bounds, while the left
    // and bottom edges stay those of the stroke.
    EXPECT_TRUE(BoundsAre(95, 40, 310, 155));
    PSI_ResetObservations();
    EXPECT_EQ(Fill({{7, 8}, {30, 2}, {12, 40}}), 0);
    EXPECT_TRUE(BoundsAre(7, 2, 30, 40));
}

TEST_F(PSIDriverTest, BlackReachesTheLibraryAsAColour) {
    EXPECT_EQ(Stroke({{1, 1}, {5, 5}}, 2), 0);
    EXPECT_EQ(Fill({{1, 1}, {5, 5}, {1, 5}}), 0);
    std::vector<std::string> starts;
    for (const std::string& line : RecordingDevice::log)
        if (line.rfind("pathStart", 0) == 0) starts.push_back(line);
    // Black packed as 0, 0, 0 would be 0, the same as the colour not used by a stroke or a fill.
    // It arrives as 16777216, one bit above the 24 bits of colour, so the two can be told apart.
    EXPECT_EQ(starts,
              (std::vector<std::string>{"pathStart 0/16777216 2 2", "pathStart 16777216/0 1 3"}));
}

struct TooLong {
    const char* name;
    bool stroke;
    int points;
    bool drawn;
    const char* logged; // null: nothing
};

void PrintTo(const TooLong& c, std::ostream* os) {
    *os << c.name;
}

// The base is already a test fixture, so only the parameter interface is added to it.
class PSIDriverLimit : public PSIDriverTest, public ::testing::WithParamInterface<TooLong> {};

// The outline holds 1799 points; a longer stroke or fill is logged and not drawn, and the
// interpreter goes on.
TEST_P(PSIDriverLimit, DrawsUpToTheOutlinesRoom) {
    const TooLong& c = GetParam();
    const auto points = Zigzag(c.points);
    // The answer is 0 even for a path too long to draw, because any other answer could end the
    // whole run for one path.
    EXPECT_EQ(c.stroke ? Stroke(points, 1) : Fill(points), 0);
    EXPECT_EQ(!RecordingDevice::log.empty(), c.drawn);
    const std::string text = mLog.Text();
    if (c.logged == nullptr)
        EXPECT_EQ(text.find("psi_driver"), std::string::npos) << text;
    else
        EXPECT_NE(text.find(c.logged), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Points, PSIDriverLimit,
    ::testing::Values(TooLong{"stroke of 1799", true, 1799, true, nullptr},
                      TooLong{"stroke of 1800", true, 1800, false, "psi_driver, Line 730"},
                      TooLong{"fill of 1799", false, 1799, true, nullptr},
                      TooLong{"fill of 1800", false, 1800, false, "psi_driver, Line 985"}),
    DescribedCaseName());

TEST_F(PSIDriverTest, RefusedStrokeIsLogged) {
    NullDevice();
    // The refusal is not passed on to the interpreter; only the log tells of it.
    EXPECT_EQ(Stroke({{1, 1}, {5, 5}}, 2), 0);
    EXPECT_NE(mLog.Text().find("psi_driver, Line 855"), std::string::npos) << mLog.Text();
}

// The corners go left to right along the top, then along the bottom. The image counts as upright
// because the first two share one y.
const PSPoint kUpright[4] = {{10, 20}, {50, 20}, {10, 80}, {50, 80}};

TEST_F(PSIDriverTest, OutsideDrawModeOnlyObserves) {
    PSI_SetDrawMode(false);
    EXPECT_EQ(Stroke({{100, 100}, {200, 150}}, 10), 0);
    EXPECT_EQ(Fill({{0, 300}, {10, 310}, {0, 310}}), 0);
    // Images are still made and disposed.
    EXPECT_EQ(ImageStart(1, 2, 2, kUpright), 0);
    EXPECT_EQ(ql_driver(DvImgEnd, nullptr, nullptr), 0);
    EXPECT_TRUE(RecordingDevice::log.empty());
    // The stroke gives the right edge of 205, the fill the left of 0 and the bottom of 310. The
    // top of 20 can only come from the image, so images are observed too.
    EXPECT_TRUE(BoundsAre(0, 20, 205, 310));
}

// One image start and what must follow from it. A refused start answers -1 and leads to no copy.
struct ImageCase {
    const char* name;
    SInt32 kind;
    PSPoint corners[4];
    SInt32 start;           // the device's answer to the start
    const char* copiedWith; // the copy at the end, or null
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.name;
}

class PSIDriverImage : public PSIDriverTest, public ::testing::WithParamInterface<ImageCase> {};

// Only an upright colour image is received; its rows are kept inside the world whatever the
// interpreter sends, and the world is copied to the device at the end.
TEST_P(PSIDriverImage, ReceivesUprightColourImages) {
    const ImageCase& c = GetParam();
    EXPECT_EQ(ImageStart(c.kind, 3, 2, c.corners), c.start);
    // Each row brings 64 samples for an image 3 wide, and four rows come for one 2 high, so the
    // data runs over in both directions.
    std::vector<UInt8> samples(3 * 64, 0x7F);
    const PSDVIMGROW row{64, samples.data()};
    // Rows and the end are also sent after a refused start, and must then be answered with 0 and
    // do nothing.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ql_driver(DvImgRow, const_cast<PSDVIMGROW*>(&row), nullptr), 0);
    EXPECT_EQ(ql_driver(DvImgEnd, nullptr, nullptr), 0);
    if (c.copiedWith == nullptr)
        EXPECT_TRUE(RecordingDevice::log.empty());
    else
        EXPECT_EQ(RecordingDevice::log, std::vector<std::string>{c.copiedWith});
    // An upright image is observed even where it is not received.
    if (c.corners[1].y == c.corners[0].y) {
        // The mask and the monochrome image are refused, yet they have the same bounds as the
        // image that is received.
        EXPECT_TRUE(BoundsAre(10, 20, 50, 80));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, PSIDriverImage,
    ::testing::Values(
        ImageCase{"colour image", 1, {{10, 20}, {50, 20}, {10, 80}, {50, 80}}, 0, "pathFlex 0"},
        ImageCase{"image mask", 0, {{10, 20}, {50, 20}, {10, 80}, {50, 80}}, -1, nullptr},
        ImageCase{"monochrome image", -1, {{10, 20}, {50, 20}, {10, 80}, {50, 80}}, -1, nullptr},
        ImageCase{"rotated image", 1, {{10, 20}, {50, 30}, {0, 80}, {40, 90}}, -1, nullptr}),
    DescribedCaseName());

// Switches the bitmaps' direct colour, which chooses the depth of the device's image worlds.
struct DirectColorSwitch : SBitmap {
    // Reaches the static member by inheriting from SBitmap; no object is ever made. The switch
    // holds for all bitmaps until it is set again.
    static void Set(bool direct) { sAlwaysUseDirectColor = direct; }
};

// The kit's images with coverage are copied through the mask of their covered pixels, mapped
// onto the destination; one covering nothing is not copied.
TEST_F(PSIDriverTest, ImagesWithCoverageAreCopiedThroughTheirMask) {
    const PSPoint corners[4] = {{10, 20}, {50, 20}, {10, 80}, {50, 80}};
    // The 4 by 2 pixels cover 40 by 60 on the device, so each is 10 wide and 30 high. In the first
    // case pixels 1 and 2 of the top row are covered, which gives left 20, right 40, top 20 and
    // bottom 50. A coverage of 128 counts as covered and 127 does not.
    const struct {
        const char* name;
        bool trueColor;
        std::vector<UInt8> coverage; // of 4 by 2 pixels
        Rect mask;                   // its bounds on the device, empty for no copy
    } cases[] = {
        {"32 bits", true, {0, 255, 200, 0, 0, 0, 0, 0}, {20, 20, 50, 40}},
        {"8 bits", false, {0, 0, 0, 0, 0, 0, 0, 128}, {50, 40, 80, 50}},
        {"nothing covered", true, {0, 127, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDevice::Clear();
        PSPaletteEntry palette[256] = {};
        PSDeviceDescription device{palette, 0, 0};
        PSDVOPEN open{&device};
        // Set before the device is opened, so that the open and the image after it work at the
        // depth of this case.
        DirectColorSwitch::Set(c.trueColor);
        ASSERT_EQ(ql_driver(DvOpen, &open, nullptr), 0);
        ASSERT_EQ(ImageStart(kPSImageWithCoverage, 4, 2, corners), 0);
        const size_t perSample = c.trueColor ? 4 : 2;
        for (int y = 0; y < 2; ++y) {
            // A sample has 4 bytes with direct colour and 2 without. The coverage is its first
            // byte; the others hold a plain 0x40.
            std::vector<UInt8> samples(4 * perSample, 0x40);
            for (int x = 0; x < 4; ++x)
                samples[size_t(x) * perSample] = c.coverage[size_t(y * 4 + x)];
            const PSDVIMGROW row{4, samples.data()};
            EXPECT_EQ(ql_driver(DvImgRow, const_cast<PSDVIMGROW*>(&row), nullptr), 0);
        }
        EXPECT_EQ(ql_driver(DvImgEnd, nullptr, nullptr), 0);
        EXPECT_EQ(ql_driver(DvClose, nullptr, nullptr), 0);
        const Rect& m = RecordingDevice::imageMaskBounds;
        EXPECT_EQ(m.top, c.mask.top);
        EXPECT_EQ(m.left, c.mask.left);
        EXPECT_EQ(m.bottom, c.mask.bottom);
        EXPECT_EQ(m.right, c.mask.right);
        // When no pixel is covered the mask is empty and nothing at all may reach the device.
        EXPECT_EQ(RecordingDevice::log.empty(), c.mask.right == 0);
    }
    // Put back because later tests share the switch.
    DirectColorSwitch::Set(true);
}

TEST_F(PSIDriverTest, ImageOnADeviceWithoutPathsIsCopiedPlainly) {
    RecordingDevice::pathQueryResult = 0;
    EXPECT_EQ(ImageStart(1, 2, 2, kUpright), 0);
    // An image started again before its end leaves no world behind.
    EXPECT_EQ(ImageStart(1, 2, 2, kUpright), 0);
    EXPECT_EQ(ql_driver(DvImgEnd, nullptr, nullptr), 0);
    // Exactly one copy is expected, though the image was started twice. It is the plain "flex",
    // not the "pathFlex" of a device with paths.
    EXPECT_EQ(RecordingDevice::log, std::vector<std::string>{"flex 0"});
    RecordingDevice::pathQueryResult = 2;
}

// Records the interpreter could send wrongly draw nothing and write nothing they should not.
TEST_F(PSIDriverTest, MalformedRecordsAreRefusedOrLogged) {
    // The record promises three points but has no arrays, so the count alone must not be believed.
    // The next two try a negative count and a fill with nothing to read.
    const PSDVLINE noPoints{2, 4.0f, {0, 0, 0}, 3, nullptr, nullptr};
    EXPECT_EQ(ql_driver(DvLine, const_cast<PSDVLINE*>(&noPoints), nullptr), 0);
    const PSDVPOLY negative{0, {0, 0, 0}, -5, nullptr, nullptr};
    EXPECT_EQ(ql_driver(DvPoly, const_cast<PSDVPOLY*>(&negative), nullptr), 0);
    const PSDVPOLY noFillPoints{0, {0, 0, 0}, 2, nullptr, nullptr};
    EXPECT_EQ(ql_driver(DvPoly, const_cast<PSDVPOLY*>(&noFillPoints), nullptr), 0);
    EXPECT_NE(mLog.Text().find("psi_driver, Line 874"), std::string::npos) << mLog.Text();
    EXPECT_NE(mLog.Text().find("psi_driver, Line 1083"), std::string::npos) << mLog.Text();
    // Zero and negative sizes make no world, and 40000 is more than the 32767 that a 16-bit
    // coordinate can hold.
    for (const SInt32 size : {0, -3, 40000})
        EXPECT_EQ(ImageStart(1, size, 2, kUpright), -1) << size;
    // These operations normally read a record, or need an image under way, and must also bear
    // having neither.
    for (PS_DEVFNC operation : {DvLine, DvPoly, DvImgStr, DvImgRow, DvClip})
        EXPECT_EQ(ql_driver(operation, nullptr, nullptr), 0);
    EXPECT_TRUE(RecordingDevice::log.empty());
}

// Rows are written at the depth of the image's own world, even when the device was opened again
// for another depth since the image started.
TEST_F(PSIDriverTest, RowsKeepToTheirWorldsDepth) {
    // The world is made here, before the open below can change the device's depth. The rows that
    // follow must go by the world, or they would be written with the wrong pixel size.
    EXPECT_EQ(ImageStart(1, 3, 2, kUpright), 0);
    PSDeviceDescription device{nullptr, 0, 0};
    PSDVOPEN open{&device};
    EXPECT_EQ(ql_driver(DvOpen, &open, nullptr), 0);
    std::vector<UInt8> samples(3 * 3, 0x7F);
    const PSDVIMGROW row{3, samples.data()};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ql_driver(DvImgRow, const_cast<PSDVIMGROW*>(&row), nullptr), 0);
    EXPECT_EQ(ql_driver(DvImgEnd, nullptr, nullptr), 0);
    EXPECT_EQ(ql_driver(DvClose, nullptr, nullptr), 0);
}

TEST_F(PSIDriverTest, OpenTellsTheInterpreterTheDevicesColours) {
    std::vector<PSPaletteEntry> palette(256, PSPaletteEntry{1, 1, 1, 0});
    // The colour mode starts at a value that neither branch below expects, so a record left
    // untouched would fail.
    PSDeviceDescription device{palette.data(), 0x01000000, 0};
    PSDVOPEN open{&device};
    EXPECT_EQ(ql_driver(DvOpen, &open, nullptr), 0);
    EXPECT_EQ(device.capabilities, 0x38000000u);
    // The expected mode follows the bitmaps' setting: with direct colour no palette is needed,
    // otherwise the entries are checked to fit in 8 bits.
    if (SBitmap::DirectColor()) {
        EXPECT_EQ(device.colorMode, 0x03000000u);
    } else {
        EXPECT_EQ(device.colorMode, 0u);
        EXPECT_LE(palette[255].red, 0xFF);
    }
    // Opening again keeps one colour table only; closing disposes of it.
    EXPECT_EQ(ql_driver(DvOpen, &open, nullptr), 0);
    EXPECT_EQ(ql_driver(DvClose, nullptr, nullptr), 0);
    // These operations have no effect here. They are answered with 0 even without a record and
    // after the device was closed.
    for (PS_DEVFNC nothing : {DvPage, DvColor, DvFont, DvText, DvChar, DvTextData})
        EXPECT_EQ(ql_driver(nothing, nullptr, nullptr), 0);
}

} // namespace
