/*
 * Tests recording drawing into a picture and playing it back. A shared scene, drawn directly and
 * also between OpenPicture and ClosePicture, supplies the data for several tests: playback has to
 * give the same pixels, and its bytes cut short at any length have to be refused. Hand-built
 * opcodes then cover malformed data, and ImageMagick and ppmtopict check the format from outside.
 * Drawing, recording and playback go to the current port, which each new TestWorld takes over, so
 * the world meant to receive them is made last.
 */
#include "Platform/QuickDraw/QDPictures.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/QuickDraw/PictureTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/RegionTestSupport.h"
#include "Support/ExternalTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace PictureTests;

const Rect kFrame = {0, 0, 80, 96};
const Rect kImageBounds = {0, 0, 12, 20};

// Two sources of copied pixels: a colour ramp at 32 bits and the same at 8 bits.
struct Images {
    Images() : direct(kImageBounds), indexed(kImageBounds, 8) {
        PaintRamp(direct, kImageBounds);
        PaintRamp(indexed, kImageBounds);
        // Leaves neither image as the current port, so that later drawing cannot land on the ramps
        // the tests copy from.
        SetPort(nullptr);
    }
    TestWorld direct;
    TestWorld indexed;
};

// Lines, every shape with every verb that differs, a region, a polygon, a clip change, copied
// pixels (scaled, masked) and a comment, into the current port.
void DrawScene(const Images& images, bool withRegionShapes = true) {
    Pattern gray, light;
    GetQDGlobalsGray(&gray);
    GetQDGlobalsLightGray(&light);
    RGBForeColor(&kRedRGB);
    MoveTo(2, 3);
    LineTo(60, 20);
    // Relative to the pen, which LineTo left at h 60, v 20, so this line ends at 50, 50.
    Line(-10, 30);
    PenSize(3, 2);
    RGBForeColor(&kBlueRGB);
    Rect r = {5, 5, 30, 40};
    FrameRect(&r);
    r = {35, 5, 50, 30};
    FillRect(&r, &gray);
    PenPat(&light);
    r = {40, 40, 60, 70};
    PaintRoundRect(&r, 10, 8);
    PenNormal();
    r = {2, 50, 30, 90};
    FrameOval(&r);
    r = {50, 2, 78, 40};
    PaintArc(&r, 30, 120);
    PenSize(2, 2);
    // The negative sweep runs backwards, from 200 degrees to 110, unlike the forward arc painted
    // just before.
    FrameArc(&r, 200, -90);
    PenNormal();
    // Up to ClosePoly the lines only define the polygon and leave no mark; the triangle shows
    // through PaintPoly and FramePoly.
    PolyHandle poly = OpenPoly();
    MoveTo(60, 50);
    LineTo(90, 55);
    LineTo(75, 78);
    LineTo(60, 50);
    ClosePoly();
    RGBForeColor(&kGreenRGB);
    PaintPoly(poly);
    RGBForeColor(&kBlackRGB);
    FramePoly(poly);
    KillPoly(poly);
    // The rectangles overlap in rows 20 to 24 and columns 65 to 69. Their union is not a
    // rectangle, so the picture has to carry the region's row data and not just its box.
    TestRgn region({{10, 60, 25, 70}, {20, 65, 35, 80}});
    if (withRegionShapes) InvertRgn(region);
    RGBBackColor(&kGreenRGB);
    r = {70, 70, 78, 94};
    EraseRect(&r);
    RGBBackColor(&kWhiteRGB);
    r = {0, 0, 50, 50};
    ClipRect(&r);
    r = {30, 20, 70, 70};
    InvertOval(&r);
    // The widest rectangle 16-bit coordinates allow, to undo the clip used for the oval. Left at
    // 50 by 50, it would cut off most of the copies below.
    r = {-32768, -32768, 32767, 32767};
    ClipRect(&r);
    PicComment(190, 0, nullptr);
    // The copies go to the current port's own bits, so this function serves for drawing and for
    // recording alike, depending on whether the caller has opened a picture.
    CGrafPtr port;
    GetPort(&port);
    Rect dst = {44, 4, 68, 44}; // twice the source
    CopyBits(images.direct.Bits(), GetPortBitMapForCopyBits(port), &kImageBounds, &dst, srcCopy,
             nullptr);
    TestRgn mask({{0, 60, 10, 90}, {5, 70, 20, 80}});
    // The mask reaches past this rectangle on the right (90 against 80) and below (20 against 12),
    // so the copy has to obey both limits.
    dst = {0, 60, 12, 80};
    CopyBits(images.indexed.Bits(), GetPortBitMapForCopyBits(port), &kImageBounds, &dst, srcCopy,
             mask);
}

// The scene recorded into a picture, in a world of its own.
PicHandle RecordScene(const Images& images, bool withRegionShapes = true) {
    // The recorder goes away on return while the picture lives on. The caller owns the handle and
    // releases it with KillPicture.
    TestWorld recorder(kFrame);
    PicHandle pic = OpenPicture(&kFrame);
    EXPECT_NE(pic, nullptr);
    DrawScene(images, withRegionShapes);
    ClosePicture();
    return pic;
}

TEST(QDPictures, PlaybackMatchesTheDirectDrawing) {
    Images images;
    TestWorld direct(kFrame);
    DrawScene(images);
    PicHandle pic = RecordScene(images);
    // Made after RecordScene, whose own recorder took over the current port; DrawPicture needs
    // this world to be current.
    TestWorld played(kFrame);
    DrawPicture(pic, &kFrame);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_TRUE(SamePixels(direct, played, kFrame));
    KillPicture(pic);
}

TEST(QDPictures, RecordingHidesThePenButCopiesPixels) {
    Images images;
    TestWorld world(kFrame);
    PicHandle pic = OpenPicture(&kFrame);
    Rect r = {0, 0, 10, 10};
    PaintRect(&r);
    EXPECT_EQ(world.At(5, 5), kWhitePixel);
    CopyBits(images.direct.Bits(), world.Bits(), &kImageBounds, &kImageBounds, srcCopy, nullptr);
    EXPECT_EQ(world.At(3, 3), images.direct.At(3, 3));
    ClosePicture();
    PaintRect(&r);
    EXPECT_EQ(world.At(5, 5), kBlackPixel); // the pen is back
    KillPicture(pic);
}

TEST(QDPictures, HeaderAndFrame) {
    Images images;
    PicHandle pic = RecordScene(images);
    std::string bytes = Bytes(pic);
    ASSERT_GT(bytes.size(), 40u);
    // The first two bytes hold only the low 16 bits of the size, so the comparison masks the real
    // one: a picture of 70000 bytes would store 4464.
    EXPECT_EQ(UInt8(bytes[0]) << 8 | UInt8(bytes[1]), int(bytes.size() & 0xFFFF));
    // The frame fills bytes 2 to 9. After it come the version opcode 0x0011 with its argument
    // 0x02FF and the header opcode 0x0C00. The explicit length of 6 is needed because the string
    // starts with a zero byte.
    EXPECT_EQ(bytes.substr(10, 6), std::string("\x00\x11\x02\xFF\x0C\x00", 6));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\x00\xFF", 2));
    Rect frame;
    QDGetPictureBounds(pic, &frame);
    EXPECT_TRUE(EqualRect(&frame, &kFrame));
    KillPicture(pic);
    // The rectangle still holds the frame from the call above, so this shows that a null picture
    // sets it to empty and does not leave it alone.
    QDGetPictureBounds(nullptr, &frame);
    EXPECT_TRUE(EmptyRect(&frame));
}

TEST(QDPictures, ScaledIntoTheDestination) {
    TestWorld recorder(kFrame);
    PicHandle pic = OpenPicture(&kFrame);
    Rect r = {10, 10, 20, 30};
    PaintRect(&r);
    ClosePicture();
    TestWorld played({0, 0, 200, 200});
    // 160 rows by 192 columns against a frame of 80 by 96, so a coordinate c lands at 100 + 2 * c,
    // and {10, 10, 20, 30} becomes {120, 120, 140, 160}.
    Rect dst = {100, 100, 260, 292}; // twice the frame, moved
    DrawPicture(pic, &dst);
    EXPECT_EQ(played.Picture({118, 118, 142, 162}),
              played.Picture({118, 118, 142, 162}, kWhitePixel));
    Rect painted = {120, 120, 140, 160};
    // Two opposite corners inside the rectangle, then the nearest pixels outside it. Bottom and
    // right edges are exclusive: column 159 is black and 160 white.
    EXPECT_EQ(played.At(120, 120), kBlackPixel);
    EXPECT_EQ(played.At(159, 139), kBlackPixel);
    EXPECT_EQ(played.At(160, 139), kWhitePixel);
    EXPECT_EQ(played.At(119, 120), kWhitePixel);
    EXPECT_EQ(played.At(140, 140), kWhitePixel);
    (void)painted;
    KillPicture(pic);
}

TEST(QDPictures, CommentsPassThrough) {
    TestWorld recorder(kFrame);
    PicHandle pic = OpenPicture(&kFrame);
    Handle text = nullptr;
    PtrToHand("%!PS", &text, 4);
    PicComment(190, 0, nullptr);
    PicComment(192, 4, text);
    ClosePicture();
    EXPECT_TRUE(QDGetPicComments(recorder).empty()); // they went into the picture
    TestWorld played(kFrame);
    DrawPicture(pic, &kFrame);
    const auto& comments = QDGetPicComments(played);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0].kind, 190);
    EXPECT_EQ(comments[1].kind, 192);
    EXPECT_EQ(std::string(comments[1].data.begin(), comments[1].data.end()), "%!PS");
    DisposeHandle(text);
    KillPicture(pic);
}

TEST(QDPictures, EveryTruncationIsRefused) {
    Images images;
    PicHandle pic = RecordScene(images);
    const std::string bytes = Bytes(pic);
    KillPicture(pic);
    TestWorld blank(kFrame);
    TestWorld played(kFrame);
    // Runs from no bytes at all to one byte short. The longest pieces lack only part of the
    // closing opcode and still have to be refused.
    for (size_t length = 0; length < bytes.size(); ++length) {
        PicHandle part = FromBytes(bytes.substr(0, length));
        DrawPicture(part, &kFrame);
        ASSERT_EQ(QDError(), pictureDataErr) << length << " of " << bytes.size();
        KillPicture(part);
    }
    // A picture cut near its end has many whole opcodes before the cut. None of them may leave a
    // mark, so the data must be found bad before any drawing starts.
    EXPECT_TRUE(SamePixels(blank, played, kFrame)); // nothing was drawn
}

// A version 2 picture of the frame 0, 0, 8, 20 around the opcodes' bytes.
std::string Picture(const std::vector<UInt8>& ops) {
    std::vector<UInt8> out = {0, 0, 0, 0, 0, 0, 0, 8, 0, 20, 0x00, 0x11, 0x02, 0xFF, 0x0C, 0x00};
    // Completes the header opcode with 24 bytes: the version word 0xFFFE and a reserved word, 72
    // dots per inch each way as the fixed-point value 0x00480000, the frame again and four
    // reserved bytes.
    out.insert(out.end(), {0xFF, 0xFE, 0, 0, 0, 0x48, 0, 0, 0, 0x48, 0, 0});
    out.insert(out.end(), {0, 0, 0, 0, 0, 8, 0, 20, 0, 0, 0, 0});
    out.insert(out.end(), ops.begin(), ops.end());
    // Opcodes start at even offsets in version 2. The text case has nine bytes, for example, and
    // without the pad the closing 0x00FF would sit one byte off from where a reader looks for it.
    if (out.size() % 2) out.push_back(0);
    out.insert(out.end(), {0x00, 0xFF});
    return std::string(out.begin(), out.end());
}

// PackBitsRect of an 8-bit pixel map width pixels wide, rowBytes to a row, its rows packed as
// the given bytes.
std::vector<UInt8> IndexedPixels(UInt16 rowBytes, UInt16 width, UInt16 pixelSize,
                                 const std::vector<UInt8>& rows) {
    std::vector<UInt8> op = {0x00, 0x98};
    // The high bit marks a pixel map as opposed to a one-bit bitmap: 20 row bytes are written as
    // 0x8014.
    AppendBE16(op, 0x8000 | rowBytes);
    // Bounds one row high, so the rows argument is a single packed row.
    for (UInt16 v : {0, 0, 1, int(width)})
        AppendBE16(op, v);
    op.insert(op.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x48, 0, 0, 0, 0x48, 0, 0, 0, 0});
    AppendBE16(op, pixelSize);
    // Component count 1 and component size 8, whatever pixelSize says, so the 3-bit case differs
    // from the valid one in the pixel size alone.
    op.insert(op.end(), {0, 1, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The table's size field holds the entry count less one, which is why zero stands for one
    // entry here.
    op.insert(op.end(), {0, 0, 0, 0, 0, 0, 0, 0}); // colour table: one entry, black
    op.insert(op.end(), {0, 0, 0, 0, 0, 0, 0, 0});
    // Source and destination rectangles, both equal to the bounds so that nothing is scaled; the
    // two zero bytes after them are the transfer mode, srcCopy.
    for (int twice = 0; twice < 2; ++twice)
        for (UInt16 v : {0, 0, 1, int(width)})
            AppendBE16(op, v);
    op.insert(op.end(), {0, 0});
    op.insert(op.end(), rows.begin(), rows.end());
    return op;
}

struct MalformedCase {
    const char* what;
    std::vector<UInt8> ops;
    bool valid;
};

// Found by GoogleTest through the argument's type, so a failing case prints its description and
// not its raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.what;
}

class QDPicturesMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(QDPicturesMalformed, IsRefusedOrDrawn) {
    PicHandle pic = FromBytes(Picture(GetParam().ops));
    const Rect frame = {0, 0, 8, 20};
    TestWorld world(frame);
    DrawPicture(pic, &frame);
    // Only acceptance is judged here, through QDError; the pixels of the valid cases are not
    // compared.
    EXPECT_EQ(QDError(), GetParam().valid ? OSErr(noErr) : OSErr(pictureDataErr));
    KillPicture(pic);
}

// A region's size counts itself and its box, at least 10 bytes, so 8 is too small. Changes in a
// row come in pairs, and what one row opens a later one must close. Packed rows begin with their
// byte count. A control byte n above 0x80 repeats the next byte 257 - n times: 0xED gives 20, the
// full width, and 0xF7 gives 10, but 0xF0 gives 17, three short. 0x13 announces 20 literal bytes
// where a count of 1 leaves room for none.
INSTANTIATE_TEST_SUITE_P(
    Cases, QDPicturesMalformed,
    ::testing::Values(
        MalformedCase{"an empty picture", {}, true},
        MalformedCase{"a rectangle region", {0x00, 0x81, 0, 10, 0, 1, 0, 1, 0, 5, 0, 5}, true},
        MalformedCase{
            "a region size below its header", {0x00, 0x81, 0, 8, 0, 1, 0, 1, 0, 5, 0, 5}, false},
        MalformedCase{
            "a region row with one change",
            {0x00, 0x81, 0, 18, 0, 1, 0, 1, 0, 5, 0, 5, 0, 1, 0, 2, 0x7F, 0xFF, 0x7F, 0xFF},
            false},
        MalformedCase{
            "a region left open",
            {0x00, 0x81, 0, 20, 0, 1, 0, 1, 0, 5, 0, 5, 0, 1, 0, 2, 0, 4, 0x7F, 0xFF, 0x7F, 0xFF},
            false},
        MalformedCase{"a region size past the end", {0x00, 0x81, 0x7F, 0x00, 0, 1, 0, 1}, false},
        MalformedCase{"a polygon size below its header", {0x00, 0x71, 0, 4, 0, 0}, false},
        MalformedCase{"a long comment past the end", {0x00, 0xA1, 0, 190, 0x7F, 0xFF, 1, 2}, false},
        MalformedCase{"text past the end", {0x00, 0x28, 0, 5, 0, 5, 200, 'a', 'b'}, false},
        MalformedCase{
            "a reserved opcode's length past the end", {0x00, 0xD0, 0x10, 0, 0, 0}, false},
        MalformedCase{"indexed pixels", IndexedPixels(20, 20, 8, {2, 0xED, 0}), true},
        MalformedCase{"rows narrower than the pixels", IndexedPixels(10, 20, 8, {2, 0xF7, 0}),
                      false},
        MalformedCase{"a depth of 3 bits", IndexedPixels(20, 20, 3, {2, 0xED, 0}), false},
        MalformedCase{"a packed row past its count", IndexedPixels(20, 20, 8, {1, 0x13}), false},
        MalformedCase{"a packed row short of its width", IndexedPixels(20, 20, 8, {2, 0xF0, 0}),
                      false}));

// --- Independent readers and writers

struct PPM {
    int width = 0, height = 0;
    std::string pixels; // RGB triplets
};

PPM ReadPPM(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    PPM ppm;
    std::string magic;
    int maxval = 0;
    in >> magic >> ppm.width >> ppm.height >> maxval;
    // Takes the single whitespace byte that ends the header, which >> leaves unread; otherwise all
    // the pixel bytes would be off by one.
    in.get();
    ppm.pixels.resize(size_t(ppm.width) * size_t(ppm.height) * 3);
    in.read(ppm.pixels.data(), std::streamsize(ppm.pixels.size()));
    // A file that could not be opened leaves magic empty and the size 0 by 0, and is reported
    // here.
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maxval, 255);
    return ppm;
}

void WritePPM(const std::filesystem::path& path, const PPM& ppm) {
    std::ostringstream header;
    header << "P6\n" << ppm.width << " " << ppm.height << "\n255\n";
    TestFiles::WriteFile(path, header.str() + ppm.pixels);
}

UInt32 PixelAt(const PPM& ppm, int h, int v) {
    // Read as unsigned bytes, since a plain char of 0xFF may widen to a negative number and spoil
    // the other channels. Bytes 255, 128, 0 give 0xFF8000, the same form as TestWorld::At. The
    // position is not checked, so h and v must lie inside the image.
    const auto* p = reinterpret_cast<const UInt8*>(ppm.pixels.data()) +
                    3 * (size_t(v) * size_t(ppm.width) + size_t(h));
    return (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | p[2];
}

::testing::AssertionResult SameAs(const TestWorld& world, const PPM& ppm) {
    // Covers the PPM's size and not the world's, so an image that is too small would match.
    // Callers either check its size first or make the world to fit it. The first difference ends
    // the search.
    for (int v = 0; v < ppm.height; ++v)
        for (int h = 0; h < ppm.width; ++h)
            if (world.At(SInt16(h), SInt16(v)) != PixelAt(ppm, h, v))
                return ::testing::AssertionFailure()
                       << "at h " << h << " v " << v << ": ours " << std::hex
                       << world.At(SInt16(h), SInt16(v)) << ", theirs " << PixelAt(ppm, h, v);
    return ::testing::AssertionSuccess();
}

// ImageMagick's PICT reader draws the pixel opcodes and passes over the others by their length.
// (It misreads direct pixels one or two pixels wide, however they are stored: those widths are
// left to our own round trip.)
TEST(QDPicturesInterchange, ImageMagickReadsOurPixels) {
    ExternalTool::Scratch scratch("PictIM");
    // The count before a packed row is one byte up to 250 row bytes and two above that. 70 pixels
    // take 280 bytes at 32 bits but stay below the limit at 8 bits, and 4100 pixels exceed it at
    // both depths.
    for (SInt16 width : {SInt16(3), SInt16(5), SInt16(70), SInt16(4100)}) {
        const Rect bounds = {0, 0, 3, width};
        TestWorld direct(bounds);
        PaintRamp(direct, bounds);
        TestWorld indexed(bounds, 8);
        PaintRamp(indexed, bounds);
        const Rect frame = {0, 0, 6, width};
        TestWorld recorder(frame);
        PicHandle pic = OpenPicture(&frame);
        // The 32-bit copy fills the upper three rows and the 8-bit one the lower three, so one
        // picture carries both kinds of pixel data.
        Rect top = {0, 0, 3, width}, bottom = {3, 0, 6, width};
        CopyBits(direct.Bits(), recorder.Bits(), &bounds, &top, srcCopy, nullptr);
        CopyBits(indexed.Bits(), recorder.Bits(), &bounds, &bottom, srcCopy, nullptr);
        ClosePicture();
        WritePictFile(scratch / "ours.pict", pic);
        ASSERT_TRUE(ExternalTool::Run("convert PICT:" + (scratch / "ours.pict").string() +
                                      " PPM:" + (scratch / "theirs.ppm").string()))
            << "width " << width;
        TestWorld played(frame);
        DrawPicture(pic, &frame);
        EXPECT_EQ(QDError(), noErr);
        // CopyBits writes its pixels even while recording, so the recorder serves as the reference
        // for our playback. The played world is then the reference for ImageMagick's result.
        EXPECT_TRUE(SamePixels(played, recorder, frame)) << "width " << width;
        KillPicture(pic);
        PPM theirs = ReadPPM(scratch / "theirs.ppm");
        ASSERT_EQ(theirs.width, width);
        ASSERT_EQ(theirs.height, 6);
        EXPECT_TRUE(SameAs(played, theirs)) << "width " << width;
    }
}

// ImageMagick passes over the region shapes (0x80 to 0x84) as if they had no data, against the
// format, so the scene goes to it without them; the clip's region it reads.
TEST(QDPicturesInterchange, ImageMagickReadsEveryOpcodeWeWrite) {
    ExternalTool::Scratch scratch("PictIMScene");
    Images images;
    PicHandle pic = RecordScene(images, false);
    WritePictFile(scratch / "scene.pict", pic);
    EXPECT_TRUE(ExternalTool::Run("convert PICT:" + (scratch / "scene.pict").string() +
                                  " PPM:" + (scratch / "scene.ppm").string()));
    PPM theirs = ReadPPM(scratch / "scene.ppm");
    // Only the size is compared, because this reader passes over the drawing opcodes and its
    // picture lacks those shapes. The frame starts at 0, 0, so its right and bottom are the width
    // and height.
    EXPECT_EQ(theirs.width, kFrame.right);
    EXPECT_EQ(theirs.height, kFrame.bottom);
    KillPicture(pic);
}

TEST(QDPicturesInterchange, WeReadWhatPpmtopictWrites) {
    ExternalTool::Scratch scratch("PictNetpbm");
    for (int width : {9, 40, 300}) {
        PPM ppm;
        ppm.width = width;
        ppm.height = 7;
        const UInt8 palette[][3] = {{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                    {255, 255, 255}, {0, 0, 0},   {17, 34, 51}};
        for (int v = 0; v < ppm.height; ++v)
            for (int h = 0; h < width; ++h) {
                // The colour changes every three pixels and shifts by one from row to row. That
                // gives runs to pack, while no two neighbouring rows are alike, so a row skipped
                // or read twice shows up.
                const UInt8* c = palette[(h / 3 + v) % 6];
                ppm.pixels.append(reinterpret_cast<const char*>(c), 3);
            }
        WritePPM(scratch / "in.ppm", ppm);
        ASSERT_TRUE(ExternalTool::Run("ppmtopict " + (scratch / "in.ppm").string() + " > " +
                                      (scratch / "in.pict").string()));
        PicHandle pic = ReadPictFile(scratch / "in.pict");
        Rect frame;
        QDGetPictureBounds(pic, &frame);
        EXPECT_EQ(frame.right - frame.left, width);
        TestWorld played({0, 0, 7, SInt16(width)});
        // The size of the PPM itself, so playback is not scaled and its pixels can be compared one
        // to one.
        Rect dst = {0, 0, 7, SInt16(width)};
        DrawPicture(pic, &dst);
        EXPECT_EQ(QDError(), noErr);
        EXPECT_TRUE(SameAs(played, ppm)) << "width " << width;
        KillPicture(pic);
    }
}

} // namespace
