/*
 * Checks the arithmetic, the PostScript texts and the stored memento behind EPS drawing, without
 * drawing any picture. Angles, fitted placements and prologue numbers are compared with values
 * worked out by hand, and MapPoint replays the prologue's transformations to show where a corner
 * lands. The texts are compared letter by letter, apart from the path literals, which Ghostscript
 * itself reads back. The memento is compared byte by byte, so its layout is fixed here as well as
 * its accessors.
 */
#include "GUI/FileCommands/EPS/EPSMemento.h"
#include "GUI/FileCommands/EPS/EPSPlacement.h"
#include "GUI/FileCommands/EPS/EPSText.h"

#include "Drawlib/d_quartz.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_typegraphic.h"
#include "Platform/PostScript/PSKit.h"
#include "Platform/Processes/ChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Takes the sides in reading order, left first, and puts them into Rect's own order, top first.
Rect Box(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    return Rect{top, left, bottom, right};
}

Typegraphic RecordOf(const Rect& r, UInt16 angle = 0, UInt16 skew = 0) {
    Typegraphic record{};
    BuildRectanglePlacement(&record.placement, r, 4096);
    record.placement.baselineAngle = angle;
    record.placement.skew = skew;
    return record;
}

// The library's angles run against the degrees, 65536 to the turn: 30 degrees is 330 / 360 of
// 65536 = 60074.67, cut to 60074. So 0.001 degrees gives 65535 and not 0, and whole turns such as
// 720 fold back to 0. A value like 1e30, far beyond any integer type, must also give 0.
TEST(EPSAngles, ConvertBetweenDegreesAndTheLibrarysAngles) {
    struct {
        float degrees;
        UInt16 angle;
    } toAngle[] = {{0, 0},      {270, 16384}, {360, 0}, {90, 49152}, {180, 32768},
                   {30, 60074}, {-90, 16384}, {720, 0}, {1e30f, 0},  {0.001f, 65535}};
    for (const auto& c : toAngle)
        EXPECT_EQ(DegreesToAngle(c.degrees), c.angle) << c.degrees;
    struct {
        UInt16 angle;
        float degrees;
    } toDegrees[] = {{0, 0}, {16384, 270}, {32768, 180}, {49152, 90}, {1, 360 - 360 / 65536.0f}};
    for (const auto& c : toDegrees)
        EXPECT_FLOAT_EQ(BaselineAngleToDegrees(c.angle), c.degrees) << c.angle;
}

// The larger size that fits inside the old placement wins: bounds of 200 by 100 in a 100 by 100
// placement give 100 by 50. Results are rounded, so 3 by 2 gives 100 by 67 from 66.67. Bounds with
// no width or no height have no proportion and change nothing.
TEST(EPSPlacement, FitsThePlacementToTheBoundsProportions) {
    struct {
        const char* name;
        Rect placement;
        Rect bounds;
        SInt32 width, height;
    } cases[] = {
        {"wide bounds", Box(0, 0, 100, 100), Box(0, 0, 200, 100), 100, 50},
        {"tall bounds", Box(0, 0, 100, 100), Box(0, 0, 100, 200), 50, 100},
        {"reversed bounds count by size", Box(0, 0, 100, 100), Box(200, 100, 0, 0), 100, 50},
        {"already proportional", Box(10, 20, 210, 120), Box(0, 0, 100, 50), 200, 100},
        {"rounded", Box(0, 0, 100, 100), Box(0, 0, 3, 2), 100, 67},
        {"empty bounds leave it", Box(0, 0, 100, 80), Box(5, 5, 5, 50), 100, 80},
        {"zero-height bounds leave it", Box(0, 0, 100, 80), Box(5, 5, 50, 5), 100, 80},
    };
    for (const auto& c : cases) {
        Typegraphic record = RecordOf(c.placement);
        MRect out;
        RecalcEpsPlacement(out, MRect(c.bounds), &record);
        EXPECT_EQ(record.placement.length, c.width) << c.name;
        EXPECT_EQ(record.placement.breadth, c.height) << c.name;
        Rect bound;
        BoundPlacement(&bound, record.placement);
        // The rectangle handed back must be the bound of the placement as refitted, not of the one
        // passed in.
        EXPECT_TRUE(out == bound) << c.name;
        // The top left stays, within the rounding of an odd size's centre.
        EXPECT_NEAR(out.left, c.placement.left, 1) << c.name;
        EXPECT_NEAR(out.top, c.placement.top, 1) << c.name;
    }
    // A placement without size keeps it: no proportion can be taken from it.
    Typegraphic record = RecordOf(Box(0, 0, 100, 100));
    record.placement.breadth = 0;
    const Placement before = record.placement;
    MRect out;
    RecalcEpsPlacement(out, MRect(Box(0, 0, 200, 100)), &record);
    EXPECT_EQ(std::memcmp(&before, &record.placement, sizeof before), 0);
}

// The prologue's map applied to a PostScript point, as the interpreter applies it: the
// translations, the rotation about the centre, the scale and the shear, then the device's y
// reversed about the page height.
void MapPoint(const EPSPrologueNumbers& n, float pageHeight, float x, float y, float& dx,
              float& dy) {
    // PostScript applies the last transformation written first, so these steps run in the reverse
    // order of the prologue's text. The shear must use y before the translation changes it.
    x += y * n.tangent;
    x = x + (n.tx2 - n.tx1) / n.sx;
    // The offsets are divided by the scale because the scaling comes after them and multiplies
    // them back to ty2 - ty1.
    y = y + (n.ty2 - n.ty1) / n.sy;
    x *= n.sx;
    y *= n.sy;
    x -= n.cx;
    y -= n.cy;
    const double radians = double(n.degrees) * 3.14159265358979 / 180.0;
    const float rx = float(x * std::cos(radians) - y * std::sin(radians));
    const float ry = float(x * std::sin(radians) + y * std::cos(radians));
    x = rx + n.cx + n.tx1;
    y = ry + n.cy + n.ty1;
    dx = x;
    dy = pageHeight - y;
}

TEST(EPSPlacement, ThePrologueMapsTheBoxOntoThePlacement) {
    // Box 0 0 100 50 measured in the interpreter's device space, onto left 10, top 20, right
    // 210, bottom 120; without its comment, the observed box stands for it.
    const float page = kPSPageHeight;
    const SInt16 h = SInt16(kPSPageHeight);
    // Device y grows downwards, so a box standing on the page's bottom edge runs from h - 50 to h.
    // PSBoundsOfObserved turns it back to 0 to 50.
    const MRect observed = Box(0, SInt16(h - 50), 100, h);
    const MRect declared = Box(0, 0, 100, 50);
    EXPECT_TRUE(PSBoundsOfObserved(observed) == declared);
    EXPECT_TRUE(PSBoundsOfObserved(MRect()) == MRect());
    Typegraphic record = RecordOf(Box(10, 20, 210, 120));
    EPSPrologueNumbers n;
    // The second round passes an empty stated box and must give the same numbers from the observed
    // box alone.
    for (const MRect& stated : {declared, MRect()}) {
        ASSERT_TRUE(ComputeEpsPrologue(record.placement, observed, stated, observed, stated, n));
        EXPECT_FLOAT_EQ(n.sx, 2);
        EXPECT_FLOAT_EQ(n.sy, 2);
        struct {
            // PostScript's y grows upwards, so the box's origin belongs at the placement's bottom
            // left, 10,120.
            float x, y, dx, dy;
        } corners[] = {{0, 0, 10, 120}, {100, 50, 210, 20}, {100, 0, 210, 120}, {0, 50, 10, 20}};
        for (const auto& c : corners) {
            float dx, dy;
            MapPoint(n, page, c.x, c.y, dx, dy);
            EXPECT_NEAR(dx, c.dx, 0.01) << c.x << "," << c.y;
            EXPECT_NEAR(dy, c.dy, 0.01) << c.x << "," << c.y;
        }
    }

    // Turned half round, the box lands on the same rectangle with its corners exchanged.
    record.placement.baselineAngle = 32768;
    // A half turn about the centre 110,70 carries the origin's corner from 10,120 to 210,20.
    ASSERT_TRUE(ComputeEpsPrologue(record.placement, observed, declared, observed, declared, n));
    float dx, dy;
    MapPoint(n, page, 0, 0, dx, dy);
    EXPECT_NEAR(dx, 210, 0.5);
    EXPECT_NEAR(dy, 20, 0.5);

    // Nothing drawn: no prologue, and the placement stays as it was.
    const Placement before = record.placement;
    // The flag is the only sign of failure, so a caller has to test it before using the numbers.
    EXPECT_FALSE(ComputeEpsPrologue(record.placement, MRect(), MRect(), MRect(), MRect(), n));
    EXPECT_EQ(std::memcmp(&before, &record.placement, sizeof before), 0);
}

TEST(EPSText, WritesTheSkewTheMeasuringTextAndThePrologue) {
    EXPECT_EQ(SkewText(SkewTangent(0)), "[ 1 0 0.000000 1 0 0 ] concat ");
    // 8192 is an eighth of a turn, 45 degrees, whose tangent is 1.
    EXPECT_EQ(SkewText(SkewTangent(8192)), "[ 1 0 1.000000 1 0 0 ] concat ");
    const std::string vertical = SkewText(SkewTangent(16384));
    const size_t point = vertical.find('.');
    // At a quarter turn the tangent has no finite value. The text must still be written in full:
    // 39 digits before the point is the length of numbers from 1e38 up, near the top of a float's
    // range.
    EXPECT_EQ(point - std::strlen("[ 1 0 "), 39u) << vertical;
    EXPECT_EQ(MeasureText("/a/b.eps", false, 0),
              "(/a/b.eps){run}stopped{errordict/handleerror get exec exit}if");
    EXPECT_EQ(MeasureText("/a.eps", true, 0.5f),
              "[ 1 0 0.500000 1 0 0 ] concat  (/a.eps){run}stopped{errordict/handleerror get "
              "exec exit}if");
    EXPECT_EQ(GuardedText("1 2 add"), "{1 2 addstopped{errordict/handleerror get exec exit}if}");
    // The second pair of offsets is written relative to the first and divided by the scale: (7 -
    // 1) / 2 = 3 and (10 - 2) / 4 = 2, the "3.000000 2.000000 translate" below.
    EPSPrologueNumbers n{1, 2, 3, 4, 5, 2, 4, 7, 10, 0};
    EXPECT_EQ(DrawPrologue(n, "/x.eps"),
              "1.000000 2.000000 translate 3.000000 4.000000 translate 5.000000 rotate "
              "-3.000000 -4.000000 translate 2.000000 4.000000 scale 3.000000 2.000000 "
              "translate [ 1 0 0.000000 1 0 0 ] concat  \n (/x.eps){run grestore}stopped"
              "{errordict/handleerror get exec}if");
    // A path far longer than any fixed block is written whole.
    const std::string longPath = "/" + std::string(5000, 'p') + ".eps";
    EXPECT_NE(DrawPrologue(n, longPath.c_str()).find(longPath + "){run"), std::string::npos);
}

// Ghostscript reads the texts' literal back to the path's own bytes.
TEST(EPSText, APathReachesTheInterpreterIntact) {
    // Parentheses, balanced or not, and backslashes have a meaning inside a PostScript string, and
    // a bare carriage return in one is read as a newline, so each needs escaping. The last path
    // also carries a control byte and bytes above 127.
    const std::string paths[] = {"/tmp/a (b)/c\\d.eps", "/tmp/un)balanced(/x\\\\.eps",
                                 "/tmp/line\nbreak\r/\x7f\xc3\xa9.eps"};
    for (const std::string& path : paths) {
        ChildRun run;
        // The quiet option keeps the banner out of the output, and print adds no newline, so the
        // output can be compared with the path as it is.
        run.arguments = {"gs",      "-q",        "-dSAFER", "-dNODISPLAY",
                         "-dBATCH", "-dNOPAUSE", "-c",      PSStringLiteral(path) + " print"};
        run.environment = {"PATH=/usr/bin:/bin"};
        const ChildResult result = RunChild(run);
        ASSERT_TRUE(result.exited) << path;
        EXPECT_EQ(result.output, path);
    }
}

TEST(EPSMemento, StoresEachFieldBigEndianAtItsOffset) {
    EPSMementoHeaderT m{};
    FSSpec file{};
    file.vRefNum = -2;
    file.parID = 0x01020304;
    file.name[0] = 5;
    std::memcpy(file.name + 1, "a.eps", 5);
    EPSMemento::SetFile(m, file);
    EPSMemento::SetValue(m, 0xA1B2C3D4);
    // Negative numbers show that the sign survives: -4 is stored as FF FC and the picture's -300
    // as FE D4.
    EPSMemento::SetPSBounds(m, Rect{1, 2, 3, -4});
    EPSMemento::SetPictID(m, -300);
    EPSMemento::SetObservedBounds(m, Rect{0x0506, 0x0708, 0x090A, 0x0B0C});
    EPSMemento::SetMeasured(m, 1);
    const auto* bytes = reinterpret_cast<const UInt8*>(&m);
    const UInt8 expected[] = {
        0xFF, 0xFE, 1, 2, 3, 4, 5, 'a', '.', 'e', 'p', 's', // 0: volume, folder, name
    };
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
    // The name's field is longer than this name, and all that lies unused before offset 72 must
    // stay zero.
    for (size_t i = sizeof expected; i < 72; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    const UInt8 rest[] = {0xA1, 0xB2, 0xC3, 0xD4, 0, 1,    0,    2,    0, 3, 0xFF, 0xFC, 0xFE, 0xD4,
                          5,    6,    7,    8,    9, 0x0A, 0x0B, 0x0C, 0, 0, 0,    0,    0,    1};
    // From 72 on come the value in four bytes, the PostScript box in eight, the picture's ID in
    // two and the observed box in eight, up to 94. The measured flag then ends at byte 99, which
    // makes 100 bytes in all.
    EXPECT_EQ(std::memcmp(bytes + 72, rest, sizeof rest), 0);
    const FSSpec back = EPSMemento::File(m);
    EXPECT_EQ(back.vRefNum, -2);
    EXPECT_EQ(back.parID, 0x01020304);
    // Six bytes are the length byte and the five characters of "a.eps".
    EXPECT_EQ(std::memcmp(back.name, file.name, 6), 0);
    EXPECT_EQ(EPSMemento::Value(m), 0xA1B2C3D4u);
    EXPECT_EQ(EPSMemento::PictID(m), -300);
    EXPECT_EQ(EPSMemento::PSBounds(m).right, -4);
    EXPECT_EQ(EPSMemento::ObservedBounds(m).bottom, 0x090A);
    EXPECT_EQ(EPSMemento::Measured(m), 1u);
}

TEST(EPSMemento, IsUsableOnlyWhole) {
    EPSMementoHeaderT m{};
    // Byte 6 is the length byte of the file name, after two bytes of volume and four of folder. An
    // FSSpec's name holds at most 63 characters, so 63 is accepted and 64 refused, whatever the
    // block's size.
    m.fileSpec[6] = 63;
    EXPECT_TRUE(EPSMemento::Usable(&m, 100));
    // A longer block is usable too; only one shorter than 100 bytes, or none at all, is refused.
    EXPECT_TRUE(EPSMemento::Usable(&m, 120));
    EXPECT_FALSE(EPSMemento::Usable(&m, 99));
    EXPECT_FALSE(EPSMemento::Usable(nullptr, 100));
    m.fileSpec[6] = 64;
    EXPECT_FALSE(EPSMemento::Usable(&m, 100));
}

} // namespace
