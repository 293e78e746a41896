/*
 * Exports small drawn scenes as JPEG and PNG into memory, reads them back and compares the pixels
 * with the source. The scene passes through the exporter to a byte string, and from there to our
 * own decoder and, in one test, to netpbm's programs as an independent check. Tests that hold for
 * both formats run once for each row of a table, which also gives the error allowed. The others
 * cover alpha, quality, refused settings, cut data and headers altered to claim huge pictures.
 */
#include "Platform/GraphicsExport/GraphicsExport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/GraphicsImport/CGImageDecoding.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/QuartzTestSupport.h"
#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/PPMReading.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Opaque: four flat quadrants (red, green / blue, white from the top), so that the codecs meet
// edges and flat areas. Otherwise a half-transparent grey bar across the middle and a red
// square on a transparent ground.
CGImageRef MakeScene(bool opaque) {
    TestBitmap bitmap(kWidth, kHeight);
    auto fill = [&](CGFloat x, CGFloat y, CGFloat w, CGFloat h, CGFloat r, CGFloat g, CGFloat b,
                    CGFloat a) {
        CGContextSetRGBFillColor(bitmap, r, g, b, a);
        CGContextFillRect(bitmap, CGRectMake(x, y, w, h));
    };
    if (opaque) {
        // Quartz puts the origin at the bottom left, so y = 24 starts the upper half and this red
        // square is the top left one.
        fill(0, 24, 32, 24, 1, 0, 0, 1);
        fill(32, 24, 32, 24, 0, 1, 0, 1);
        fill(0, 0, 32, 24, 0, 0, 1, 1);
        fill(32, 0, 32, 24, 1, 1, 1, 1);
    } else {
        fill(0, 0, 16, 16, 1, 0, 0, 1);
        fill(0, 20, 64, 8, 0.5, 0.5, 0.5, 0.5);
    }
    // Drawing has to be finished before the bitmap's memory is read directly.
    CGContextFlush(bitmap);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        nullptr, CGBitmapContextGetData(bitmap), size_t(kWidth * kHeight * 4), nullptr);
    // Each pixel is one 32-bit word in host order with alpha in the highest byte and the colours
    // already multiplied by it. A row takes 64 * 4 = 256 bytes.
    CGImageRef image = CGImageCreate(kWidth, kHeight, 8, 32, kWidth * 4, rgb,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, true, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(rgb);
    return image;
}

// The mean absolute difference over the four components of all pixels. One component off by 8 in a
// picture of two pixels gives 8 / (2 * 4) = 1. Both vectors must have the same size and must not
// be empty.
double MeanDifference(const std::vector<UInt32>& a, const std::vector<UInt32>& b) {
    double total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 4; ++c)
            total += std::abs(Component(a[i], c) - Component(b[i], c));
    return total / double(a.size() * 4);
}

struct Exported {
    OSErr error = noErr;
    std::string bytes;
};

// Runs one export into a fresh handle and returns its bytes with the error. If no exporter opens
// for the format, the bytes stay empty.
Exported Export(OSType format, CGImageRef image, CodecQ quality = codecNormalQuality) {
    Exported result;
    GraphicsExportComponent exporter = nullptr;
    result.error = OpenADefaultComponent(GraphicsExporterComponentType, format, &exporter);
    if (result.error != noErr) return result;
    // Starts empty; the exporter sizes it to fit the data, which the comparison with the written
    // count confirms.
    Handle output = NewHandle(0);
    GraphicsExportSetInputCGImage(exporter, image);
    GraphicsExportSetOutputHandle(exporter, output);
    GraphicsExportSetCompressionQuality(exporter, quality);
    unsigned long written = 0;
    result.error = OSErr(GraphicsExportDoExport(exporter, &written));
    EXPECT_EQ(size_t(GetHandleSize(output)), written);
    // The bytes are copied out because the handle is disposed right after.
    result.bytes.assign(*output, written);
    DisposeHandle(output);
    CloseComponent(exporter);
    return result;
}

// Reads the bytes with our own decoder, taking any format other than JPEG as PNG. Gives null when
// the data is refused; otherwise the caller releases the image.
CGImageRef Decode(OSType format, const std::string& bytes) {
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
    CGImageRef image =
        format == kQTFileTypeJPEG
            ? CGImageCreateWithJPEGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault)
            : CGImageCreateWithPNGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    return image;
}

struct FormatCase {
    const char* name;
    OSType format;
    std::string magic;
    // The netpbm program that turns this format into a PPM; it has to be installed for the test to
    // pass.
    const char* netpbmReader;
    double meanLimit; // the mean component difference allowed after the round trip
};

// JPEG loses detail, so its components may be off by 6 of 255 on average, while PNG must give each
// one back exactly.
const FormatCase kFormats[] = {
    {"JPEG", kQTFileTypeJPEG, "\xFF\xD8\xFF", "jpegtopnm", 6.0},
    {"PNG", kQTFileTypePNG, "\x89PNG\r\n\x1A\n", "pngtopnm", 0.0},
};

class GraphicsExportFormat : public QuartzTest, public ::testing::WithParamInterface<FormatCase> {};

// Our reader and netpbm's both give back the picture the exporter was given.
TEST_P(GraphicsExportFormat, WritesPicturesThatReadBackCloseToTheSource) {
    const FormatCase& c = GetParam();
    CGImageRef source = MakeScene(true);
    Exported out = Export(c.format, source);
    ASSERT_EQ(out.error, noErr);
    ASSERT_EQ(out.bytes.compare(0, c.magic.size(), c.magic), 0);
    const std::vector<UInt32> expected = PixelsOf(source);

    CGImageRef decoded = Decode(c.format, out.bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(CGImageGetWidth(decoded), size_t(kWidth));
    EXPECT_EQ(CGImageGetHeight(decoded), size_t(kHeight));
    EXPECT_LE(MeanDifference(PixelsOf(decoded), expected), c.meanLimit);

    ExternalTool::Scratch scratch("GraphicsExport");
    TestFiles::WriteFile(scratch / "picture", out.bytes);
    // The program's output is kept in picture.ppm, and a run of more than 30 seconds counts as a
    // failure.
    ASSERT_TRUE(ExternalTool::RunProgram({c.netpbmReader, (scratch / "picture").string()},
                                         std::chrono::seconds(30), scratch / "picture.ppm"));
    int width = 0, height = 0;
    std::vector<UInt32> theirs =
        TestPPM::ReadPPM(TestFiles::ReadFile(scratch / "picture.ppm"), &width, &height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    EXPECT_LE(MeanDifference(theirs, expected), c.meanLimit);
    // Flat areas away from the edges stay their colour.
    EXPECT_TRUE(Near(theirs[size_t(6 * kWidth + 6)], 0xFFFF0000, 8));
    // Row 40 and column 56, counted from the top left, lie in the white quadrant, just as row 6
    // and column 6 above lie in the red one.
    EXPECT_TRUE(Near(theirs[size_t(40 * kWidth + 56)], 0xFFFFFFFF, 8));
    CGImageRelease(decoded);
    CGImageRelease(source);
}

// Every cut of the picture's data is refused by our reader, never read as a partial picture.
TEST_P(GraphicsExportFormat, CutPicturesAreRefused) {
    const FormatCase& c = GetParam();
    CGImageRef source = MakeScene(true);
    Exported out = Export(c.format, source);
    ASSERT_EQ(out.error, noErr);
    // The step grows with the length: each length up to 16 is tried, then 18, and 160 is followed
    // by 171. The headers are covered closely without decoding once for each byte of the file.
    for (size_t length = 0; length < out.bytes.size(); length += 1 + length / 16) {
        CGImageRef decoded = Decode(c.format, out.bytes.substr(0, length));
        EXPECT_EQ(decoded, nullptr) << "cut at " << length;
        // A refused cut gives null, which CGImageRelease accepts.
        CGImageRelease(decoded);
    }
    // The data of one kind is not read as the other.
    const OSType other = c.format == kQTFileTypeJPEG ? kQTFileTypePNG : kQTFileTypeJPEG;
    EXPECT_EQ(Decode(other, out.bytes), nullptr);
    CGImageRelease(source);
}

INSTANTIATE_TEST_SUITE_P(Formats, GraphicsExportFormat, ::testing::ValuesIn(kFormats),
                         DescribedCaseName());

class GraphicsExport : public QuartzTest {};

TEST_F(GraphicsExport, PNGKeepsPartialAlpha) {
    CGImageRef source = MakeScene(false);
    Exported out = Export(kQTFileTypePNG, source);
    ASSERT_EQ(out.error, noErr);
    CGImageRef decoded = Decode(kQTFileTypePNG, out.bytes);
    ASSERT_NE(decoded, nullptr);
    const std::vector<UInt32> pixels = PixelsOf(decoded), expected = PixelsOf(source);
    // Row 24 is inside the bar. Half alpha is 0x80, and grey 0.5 multiplied by that alpha is a
    // quarter of 255, or 0x40.
    EXPECT_TRUE(Near(pixels[size_t(24 * kWidth + 10)], 0x80404040, 2))
        << std::hex << pixels[size_t(24 * kWidth + 10)];
    // Not zero as for the opaque scene: PNG stores colours not multiplied by alpha, so going there
    // and back can round.
    EXPECT_LE(MeanDifference(pixels, expected), 0.5);
    CGImageRelease(decoded);
    CGImageRelease(source);
}

TEST_F(GraphicsExport, JPEGQualityFollowsTheCodecScale) {
    CGImageRef source = MakeScene(true);
    Exported low = Export(kQTFileTypeJPEG, source, codecMinQuality);
    Exported high = Export(kQTFileTypeJPEG, source, codecMaxQuality);
    ASSERT_EQ(low.error, noErr);
    ASSERT_EQ(high.error, noErr);
    // The scale is checked from both sides: better quality must give more bytes here and a smaller
    // difference from the source below.
    EXPECT_LT(low.bytes.size(), high.bytes.size());
    CGImageRef a = Decode(kQTFileTypeJPEG, low.bytes), b = Decode(kQTFileTypeJPEG, high.bytes);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const std::vector<UInt32> expected = PixelsOf(source);
    EXPECT_LT(MeanDifference(PixelsOf(b), expected), MeanDifference(PixelsOf(a), expected));
    CGImageRelease(a);
    CGImageRelease(b);
    CGImageRelease(source);
}

TEST_F(GraphicsExport, RefusesWhatItCannotExport) {
    GraphicsExportComponent exporter = nullptr;
    EXPECT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, FourCC("GIFf"), &exporter),
              badComponentType);
    // A refused open leaves the component null.
    EXPECT_EQ(exporter, nullptr);
    EXPECT_EQ(OpenADefaultComponent(FourCC("grip"), kQTFileTypePNG, &exporter), badComponentType);
    ASSERT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypePNG, &exporter),
              noErr);
    unsigned long written = 99;
    EXPECT_EQ(GraphicsExportDoExport(exporter, &written), paramErr); // no image, no handle
    EXPECT_EQ(written, 0u);
    // One step above the highest quality value is out of range.
    EXPECT_EQ(GraphicsExportSetCompressionQuality(exporter, codecLosslessQuality + 1), paramErr);
    CGImageRef source = MakeScene(true);
    GraphicsExportSetInputCGImage(exporter, source);
    CGImageRelease(source); // the exporter keeps its own reference
    EXPECT_EQ(GraphicsExportDoExport(exporter, &written), paramErr); // still no handle
    Handle output = NewHandle(0);
    GraphicsExportSetOutputHandle(exporter, output);
    // The same exporter succeeds once it has both image and handle, so the refused attempts before
    // have not spoiled it.
    EXPECT_EQ(GraphicsExportDoExport(exporter, &written), noErr);
    EXPECT_GT(written, 0u);
    DisposeHandle(output);
    CloseComponent(exporter);
}

// CRC-32 of PNG chunks, for patching a header in the test.
UInt32 Crc32(const std::string& bytes) {
    // The register starts as all ones and is inverted at the end, as the PNG checksum requires.
    UInt32 crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // Takes the byte one bit at a time, lowest first. 0 - (crc & 1) is all ones when the low
        // bit is set and zero otherwise, so the polynomial is applied only for a set bit and no
        // branch is needed.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Overwrites width bytes from the given place, highest byte first; they must already be in the
// string. 30000 in four bytes becomes 00 00 75 30.
void PutBig(std::string& bytes, size_t at, UInt32 value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + size_t(i)] = char(value >> (8 * (width - 1 - i)));
}

// Pictures whose header claims more pixels than a reader holds are refused before their pixels
// are allocated.
TEST_F(GraphicsExport, PicturesTooLargeToHoldAreRefused) {
    CGImageRef source = MakeScene(true);
    std::string png = Export(kQTFileTypePNG, source).bytes;
    // IHDR: length at 8, type at 12, width at 16, height at 20, CRC at 29.
    PutBig(png, 16, 30000, 4);
    // 30000 by 30000 is 900 million pixels, or 3.6 billion bytes at four bytes each.
    PutBig(png, 20, 30000, 4);
    // The checksum covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12.
    // Without a new one the picture could be refused for a bad checksum, and the size limit would
    // not be tested.
    PutBig(png, 29, Crc32(png.substr(12, 17)), 4);
    EXPECT_EQ(Decode(kQTFileTypePNG, png), nullptr);

    std::string jpeg = Export(kQTFileTypeJPEG, source).bytes;
    // Finds the baseline frame header, the segment that holds the picture's size.
    const size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // SOF0: marker, length, precision, then height and width.
    PutBig(jpeg, sof + 5, 8000, 2);
    PutBig(jpeg, sof + 7, 8000, 2);
    // JPEG has no checksum over its header, so changing the two sizes is enough. They claim 8000 *
    // 8000 = 64 million pixels.
    EXPECT_EQ(Decode(kQTFileTypeJPEG, jpeg), nullptr);
    CGImageRelease(source);
}

} // namespace
