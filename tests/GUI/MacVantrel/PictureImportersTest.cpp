/*
 * Tests the conversion of picture files into pixel mementos, blocks made of a header followed by
 * 32-bit pixels or 8-bit palette indices. A typical test writes a file into a scratch folder,
 * converts it through SPict or SQuicktimeImport, and compares the resulting block with pixels from
 * another decoder or from the test pattern itself. Later tests hand stored blocks to
 * ResurrectBitmap and Expand, whole, cut short or with their source file removed. The fixture
 * resets the shared bitmap, colouring and print state and installs a known palette. The monochrome
 * flag must be set before a conversion, since it decides the depth.
 */
#include "GUI/MacVantrel/PictureImporters.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colormatch.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "GUI/MacVantrel/SPict.h"
#include "GUI/MacVantrel/SQuicktimeImport.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "Platform/ColorSync/ColorSyncSupport.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Palettes/Palettes.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Support/CaseNames.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/PPMReading.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MFileSpec.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 9; // ppmtopict takes pictures 8 pixels wide or more
constexpr int kHeight = 5;
constexpr UInt8 kLevels[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
// A colour outside the test palette's cube: its index is 255.
constexpr UInt32 kIndex255Colour = 0x123456;

// The test pattern: every pixel a colour of the palette's cube.
UInt32 PatternPixel(int x, int y) {
    // The three sums weigh x and y differently, so exchanged channels or exchanged axes show up as
    // wrong colours. At x 4, y 1 the sums are 5, 9 and 7, which pick levels 5, 3 and 1 and give
    // 0xFF9933.
    return UInt32(kLevels[(x + y) % 6]) << 16 | UInt32(kLevels[(2 * x + y) % 6]) << 8 |
           kLevels[(x + 3 * y) % 6];
}

int Channel(UInt32 pixel, int shift) {
    // The shift binds tighter than the mask, so bits above the chosen byte drop out: 0x123456 with
    // shift 8 gives 0x34.
    return int(pixel >> shift & 0xFF);
}

bool Near(UInt32 a, UInt32 b, int tolerance) {
    // Each channel is held to the tolerance by itself, and a byte above the three colours is not
    // compared. With tolerance 1, 0x7F0000 is near 0x800000 but not near 0x810000.
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}

FSSpec SpecOf(const fs::path& path) {
    FSRef ref;
    FSSpec spec{};
    // The non-fatal EXPECT is needed because the ASSERT forms work only in functions that return
    // void. The file has to exist before this call, as an FSRef can only refer to an existing
    // item.
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr)
        << path;
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

// The library's palette for the tests: the 6 x 6 x 6 cube at 0 to 215, greys that no cube
// colour equals at 216 to 254, and kIndex255Colour at 255.
RGBColor Wide(UInt32 pixel) {
    // Multiplying by 257 repeats the byte in both halves of the 16-bit component, so 0x33 becomes
    // 0x3333 and 0xFF becomes 0xFFFF, the full range without a gap at the top.
    return {UInt16(Channel(pixel, 16) * 257), UInt16(Channel(pixel, 8) * 257),
            UInt16(Channel(pixel, 0) * 257)};
}

UInt32 PaletteColour(int index) {
    // An index in the cube is a three-digit number in base 6, red first. Index 100 is 2 * 36 + 4 *
    // 6 + 4, so its colour is 0x66CCCC.
    if (index < 216)
        return UInt32(kLevels[index / 36]) << 16 | UInt32(kLevels[index / 6 % 6]) << 8 |
               kLevels[index % 6];
    if (index < 255) {
        // The greys run from 5 to 233 in steps of 6. Each leaves remainder 5 when divided by 6
        // while the cube's levels leave 0 or 3, so no two entries share a colour and a colour
        // identifies its index.
        const UInt32 grey = UInt32(5 + 6 * (index - 216));
        return grey << 16 | grey << 8 | grey;
    }
    return kIndex255Colour;
}

// Called from SetUp, so a failed assertion here counts as a fatal failure of the set-up and
// GoogleTest skips the test's body.
void InstallTestPalette() {
    PaletteHandle palette = NewPalette(256, nullptr, 0, 0);
    for (int i = 0; i < 256; ++i) {
        const RGBColor colour = Wide(PaletteColour(i));
        SetEntryColor(palette, SInt16(i), &colour);
    }
    ASSERT_EQ(SetDrawLibPalette(palette), 0);
    DisposePalette(palette);
}

std::string PPMOf(const std::function<UInt32(int, int)>& pixel) {
    std::string ppm = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
    // Binary PPM wants rows from the top, pixels from the left and red, green, blue bytes with no
    // padding. Zero bytes are ordinary data, which is why they are appended as single characters
    // and not through a C string.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int shift : {16, 8, 0})
                ppm += char(Channel(pixel(x, y), shift));
    return ppm;
}

// The picture after a PICT file's 512-byte header; the picture is disposed of.
void WritePICTFile(const fs::path& path, PicHandle picture) {
    ASSERT_NE(picture, nullptr);
    std::string bytes(512, '\0');
    // The bytes are copied out of the handle before KillPicture releases it. From here on the
    // picture belongs to this function, and callers must not use it again.
    bytes.append(reinterpret_cast<const char*>(*picture),
                 size_t(GetHandleSize(reinterpret_cast<Handle>(picture))));
    KillPicture(picture);
    TestFiles::WriteFile(path, bytes);
}

// A PICT file of the picture our recorder makes of the pixels, each painted as a square.
void RecordPICT(const fs::path& path, const std::function<UInt32(int, int)>& pixel) {
    const Rect frame{0, 0, kHeight, kWidth};
    LGWorld world(frame, 32);
    // The world has to be the current port before OpenPicture, because recording attaches to the
    // current port. ClosePicture then ends the recording before EndDrawing gives the port up.
    world.BeginDrawing();
    PicHandle picture = OpenPicture(&frame);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const RGBColor colour = Wide(pixel(x, y));
            RGBForeColor(&colour);
            // Rect takes top, left, bottom, right, with the last two exclusive. The pixel at x 2,
            // y 1 is therefore the square {1, 2, 2, 3}.
            const Rect square{SInt16(y), SInt16(x), SInt16(y + 1), SInt16(x + 1)};
            PaintRect(&square);
        }
    ClosePicture();
    world.EndDrawing();
    WritePICTFile(path, picture);
}

// A PICT file of the picture our recorder makes of the pixels copied in as a pixel map.
void RecordPixelsPICT(const fs::path& path, const std::function<UInt32(int, int)>& pixel) {
    const Rect frame{0, 0, kHeight, kWidth};
    LGWorld source(frame, 32);
    // The source world is filled directly in memory before any recording starts, so the picture
    // contains only the one CopyBits and no shapes.
    PixMapHandle pixels = GetGWorldPixMap(source.GetMacGWorld());
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixels));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const UInt32 value = 0xFF000000u | pixel(x, y);
            // Rows are stepped by the pixel map's own row bytes, which may be more than kWidth *
            // 4. Stepping by the packed width would slant the picture whenever rows are padded.
            std::memcpy(base + y * GetPixRowBytes(pixels) + x * 4, &value, 4);
        }
    LGWorld world(frame, 32);
    world.BeginDrawing();
    PicHandle picture = OpenPicture(&frame);
    // Both rectangles are the whole frame, so nothing is scaled, and srcCopy carries the pixel
    // values over as they are. That lets the test demand an exact match.
    CopyBits(GetPortBitMapForCopyBits(source.GetMacGWorld()),
             GetPortBitMapForCopyBits(world.GetMacGWorld()), &frame, &frame, srcCopy, nullptr);
    ClosePicture();
    world.EndDrawing();
    WritePICTFile(path, picture);
}

// A page of kWidth by kHeight points of three coloured bands, made by Cairo.
void WritePDF(const fs::path& path) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    // Three bands of 3 points fill the 9 points of kWidth, so each band edge falls on a pixel edge
    // when the page is drawn at one pixel per point.
    const double bands[3][3] = {{1, 0, 0}, {0, 0.6, 0}, {0.2, 0.4, 1}};
    for (int i = 0; i < 3; ++i) {
        cairo_set_source_rgb(cr, bands[i][0], bands[i][1], bands[i][2]);
        cairo_rectangle(cr, i * 3, 0, 3, kHeight);
        cairo_fill(cr);
    }
    cairo_show_page(cr);
    // The context holds a reference to the surface, so it is released first. Dropping the last
    // reference to the surface is what finishes the PDF, and the file is complete only after that.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The pixels of a file as another reader decodes them, put over white: 0xRRGGBB row by row.
std::vector<UInt32> DecodedByPixbuf(const fs::path& path) {
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    // A failure yields an empty vector besides the recorded error. The pixel test then stops at
    // its size assertion and does not index into missing pixels.
    if (pixbuf == nullptr) {
        ADD_FAILURE() << path << ": " << (error != nullptr ? error->message : "");
        if (error != nullptr) g_error_free(error);
        return {};
    }
    std::vector<UInt32> pixels;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(pixbuf); ++x) {
            // The row stride may include padding, and a pixel has three or four bytes depending on
            // alpha, so both are asked of the pixbuf.
            const guchar* p = data + y * gdk_pixbuf_get_rowstride(pixbuf) + x * channels;
            const int a = alpha ? p[3] : 255;
            UInt32 pixel = 0;
            // Blends each channel over white, with 127 added to round to the nearest value. A
            // channel of 0 at alpha 128 gives (0 + 32385 + 127) / 255 = 127, while alpha 255
            // leaves the channel unchanged and alpha 0 gives 255.
            for (int c = 0; c < 3; ++c)
                pixel = pixel << 8 | UInt32((p[c] * a + 255 * (255 - a) + 127) / 255);
            pixels.push_back(pixel);
        }
    g_object_unref(pixbuf);
    return pixels;
}

// Runs a decoder whose standard output is a PPM and reads that back from the file `out`. An empty
// result means the program failed, whereas a wrong size is recorded and the pixels are still
// returned.
std::vector<UInt32> FromPPMOutput(const std::vector<std::string>& command, const fs::path& out) {
    if (!ExternalTool::RunProgram(command, std::chrono::seconds(30), out)) {
        ADD_FAILURE() << command[0] << " failed";
        return {};
    }
    int width = 0, height = 0;
    std::vector<UInt32> pixels = TestPPM::ReadPPM(TestFiles::ReadFile(out), &width, &height);
    EXPECT_EQ(width, kWidth) << command[0];
    EXPECT_EQ(height, kHeight) << command[0];
    // Clears the byte above the colour so that whole values can be compared with PatternPixel,
    // which leaves it zero.
    for (UInt32& p : pixels)
        p &= 0xFFFFFF;
    return pixels;
}

// The pixels of a pixel memento, 0xRRGGBB for 32 bits or the index for 8.
std::vector<UInt32> MementoPixels(const std::vector<char>& block, const BitmapHeaderFields& h) {
    std::vector<UInt32> pixels;
    // Pixel data starts straight after the header. Pixels are then indexed without a row stride,
    // so rows are taken as packed, and the block must hold at least width * height pixels behind
    // the header.
    const auto* p = reinterpret_cast<const UInt8*>(block.data()) + BitmapHeader::kSize;
    const int width = h.bounds.right - h.bounds.left;
    const int height = h.bounds.bottom - h.bounds.top;
    for (int i = 0; i < width * height; ++i) {
        if (h.depth == 8) {
            pixels.push_back(p[i]);
        } else {
            EXPECT_EQ(p[i * 4], 0) << "the first byte of a 32-bit pixel";
            // Bytes are put together one at a time, so the order in memory is fixed as zero, red,
            // green, blue whatever the byte order of the machine.
            pixels.push_back(UInt32(p[i * 4 + 1]) << 16 | UInt32(p[i * 4 + 2]) << 8 | p[i * 4 + 3]);
        }
    }
    return pixels;
}

// Takes over the handle: its bytes are copied and it is disposed of, so a caller must pass one it
// owns and drop it afterwards.
std::vector<char> BlockOf(Handle memento) {
    std::vector<char> block(*memento, *memento + GetHandleSize(memento));
    DisposeHandle(memento);
    return block;
}

// The pixels of the bitmap's expanded world, 0xRRGGBB row by row; empty when it does not expand.
std::vector<UInt32> ExpandedPixels(SBitmap& bitmap) {
    HORef<LGWorld> world(nullptr);
    MRect bounds, crop;
    const SInt16 result = bitmap.Expand(world, bounds, crop, nullptr, 1);
    EXPECT_EQ(result, 0) << "expanding";
    if (result != 0) return {};
    // The expanded world is copied into a 32-bit world made here, so the reading below works for
    // one known layout. The size is fixed at kWidth by kHeight, which makes this helper fit only
    // pictures of the test's size.
    LGWorld seen(Rect{0, 0, kHeight, kWidth}, 32);
    world->CopyImage(seen.GetMacGWorld(), Rect{0, 0, kHeight, kWidth});
    PixMapHandle pixels = GetGWorldPixMap(seen.GetMacGWorld());
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    std::vector<UInt32> values;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            UInt32 value = 0;
            std::memcpy(&value, base + y * GetPixRowBytes(pixels) + x * 4, 4);
            values.push_back(value & 0xFFFFFF);
        }
    return values;
}

class PictureImporters : public ::testing::Test {
protected:
    // The reset comes first, so the palette and the importers are installed on top of cleared
    // state and are not wiped by it.
    void SetUp() override {
        Reset();
        InstallTestPalette();
        InstallPictureImporters();
    }
    void TearDown() override { Reset(); }
    // This state is static and outlives the fixture. It is reset both before and after a test, so
    // a test that turns on printing or monochrome does not change the depth or colours of the next
    // one.
    static void Reset() {
        SBitmap::ResetClassState();
        ResetColoringState();
        SPrintRegistry::SetPrinting(false);
        SPrintRegistry::SetMonochrome(false);
    }

    // The pixel memento the importer of the kind converts the file into at once.
    std::vector<char> Convert(const fs::path& path, SInt16 kind) {
        const MFileSpec file(SpecOf(path));
        std::unique_ptr<SBitmap> bitmap;
        // Both constructors get true as their fifth argument, which asks for the conversion at
        // once. With false, as later tests show, SQuicktimeImport stores a bare header that refers
        // to its file and SPict keeps the picture data.
        if (kind == 244)
            bitmap = std::make_unique<SPict>(file, 0, 244, nullptr, true, nullptr);
        else
            bitmap =
                std::make_unique<SQuicktimeImport>(file, 0, UInt16(kind), nullptr, true, nullptr);
        // The memento is a handle of its own, released by BlockOf, and the bitmap goes away on
        // return. What the caller gets depends on neither.
        return BlockOf(bitmap->MakeMemento());
    }

    ExternalTool::Scratch mScratch{"picture-importers"};
};

// One row of the parameterised test. `write` runs first, and the path it returns goes to the
// importer and to `reference`, so both decode the very same file.
struct ImportCase {
    const char* name;
    // Writes the file into the scratch folder; its kind: 244 PICT, else a graphics importer's.
    std::function<fs::path(const ExternalTool::Scratch&)> write;
    SInt16 kind;
    // The reference decoding of the file.
    std::function<std::vector<UInt32>(const fs::path&, const ExternalTool::Scratch&)> reference;
    // At depth 32 against the reference; whether the picture holds only the pattern's
    // colours, each of them a palette entry.
    int tolerance;
    // When true, the 8-bit result must name each colour exactly. When false, only nearness to the
    // expected colour is asked for.
    bool paletteColours;
};

fs::path WritePattern(const ExternalTool::Scratch& scratch) {
    TestFiles::WriteFile(scratch / "pattern.ppm", PPMOf(PatternPixel));
    return scratch / "pattern.ppm";
}

// A netpbm writer's file from the pattern.
std::function<fs::path(const ExternalTool::Scratch&)> Netpbm(std::vector<std::string> command,
                                                             std::string name) {
    // The command and the name are captured by value, because the function is stored in the case
    // table and runs long after Netpbm has returned.
    return [command, name](const ExternalTool::Scratch& scratch) {
        std::vector<std::string> arguments = command;
        // "@alpha" is a placeholder that must be the last argument. It is replaced by the path of
        // a mask written now, since the scratch folder is not known when the table is built. The
        // change is made to a copy, so another call finds the placeholder again.
        if (arguments.back() == "@alpha") {
            // Transparent at the left column, half covered at the second, opaque elsewhere.
            std::string pgm =
                "P5\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    pgm += char(x == 0 ? 0 : x == 1 ? 128 : 255);
            TestFiles::WriteFile(scratch / "alpha.pgm", pgm);
            arguments.back() = "-alpha=" + (scratch / "alpha.pgm").string();
        }
        // The input file goes last, after the options.
        arguments.push_back(WritePattern(scratch).string());
        EXPECT_TRUE(ExternalTool::RunProgram(arguments, std::chrono::seconds(30), scratch / name))
            << command[0];
        return scratch / name;
    };
}

std::vector<UInt32> ByPixbuf(const fs::path& path, const ExternalTool::Scratch&) {
    return DecodedByPixbuf(path);
}

std::vector<UInt32> ByImageMagick(const fs::path& path, const ExternalTool::Scratch& scratch) {
    // The "pict:" prefix names the format outright, so ImageMagick does not have to detect it, and
    // "ppm:-" sends the result to standard output.
    return FromPPMOutput({"convert", "pict:" + path.string(), "ppm:-"}, scratch / "magick.ppm");
}

std::vector<UInt32> ByPdftoppm(const fs::path& path, const ExternalTool::Scratch& scratch) {
    // Scaling the only page to kWidth by kHeight makes one pixel of each point, matching the size
    // the importer is expected to give.
    return FromPPMOutput({"pdftoppm", "-f", "1", "-l", "1", "-singlefile", "-scale-to-x",
                          std::to_string(kWidth), "-scale-to-y", std::to_string(kHeight),
                          path.string()},
                         scratch / "page.ppm");
}

// Has the signature of a reference decoder but ignores both arguments, so it can also be called
// with an empty path.
std::vector<UInt32> ThePattern(const fs::path&, const ExternalTool::Scratch&) {
    std::vector<UInt32> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels.push_back(PatternPixel(x, y));
    return pixels;
}

class ImportedPixels : public PictureImporters, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportedPixels, AreThePicturesPixelsInPackedRowsAtBothDepths) {
    const ImportCase& c = GetParam();
    const fs::path path = c.write(mScratch);
    const std::vector<UInt32> expected = c.reference(path, mScratch);
    ASSERT_EQ(expected.size(), size_t(kWidth * kHeight)) << "the reference decoding";

    // The file and its reference are made once and then converted twice. The monochrome flag
    // selects 8-bit indices, without it the pixels are 32-bit.
    for (const bool eightBits : {false, true}) {
        SPrintRegistry::SetMonochrome(eightBits);
        const std::vector<char> block = Convert(path, c.kind);
        BitmapHeaderFields header{};
        ASSERT_TRUE(ReadBitmapHeader(block.data(), block.size(), header));
        // The kind is 244 even for files imported as 239: once converted, a bitmap is stored as
        // pixels under the one kind and no longer depends on its original format.
        EXPECT_EQ(header.kind, 244);
        EXPECT_EQ(header.depth, eightBits ? 8 : 32);
        EXPECT_EQ(header.sourceValue, 0u);
        EXPECT_EQ(header.secondWord, 0);
        EXPECT_EQ(header.bounds.top, 0);
        EXPECT_EQ(header.bounds.left, 0);
        EXPECT_EQ(header.bounds.bottom, kHeight);
        EXPECT_EQ(header.bounds.right, kWidth);
        // Rows of the world's row bytes: at least the packed rows, a whole number of rows.
        const size_t rowLength = size_t(kWidth) * (eightBits ? 1 : 4);
        const size_t body = block.size() - BitmapHeader::kSize;
        // For kWidth 9 and kHeight 5 the body is at least 180 bytes at depth 32 and 45 bytes at
        // depth 8.
        EXPECT_GE(body, rowLength * kHeight);
        EXPECT_EQ(body % kHeight, 0u);

        const std::vector<UInt32> pixels = MementoPixels(block, header);
        for (size_t i = 0; i < expected.size(); ++i) {
            const int x = int(i) % kWidth, y = int(i) / kWidth;
            if (!eightBits) {
                EXPECT_TRUE(Near(pixels[i], expected[i], c.tolerance))
                    << std::hex << pixels[i] << " for " << expected[i] << " at " << std::dec << x
                    << "," << y;
            } else if (c.paletteColours) {
                // Palette entries are all different, so comparing the colour of the index is as
                // strict as comparing the index itself.
                EXPECT_EQ(PaletteColour(int(pixels[i])), expected[i]) << x << "," << y;
            } else {
                // The nearest entry of a palette whose cube steps by 0x33.
                EXPECT_TRUE(Near(PaletteColour(int(pixels[i])), expected[i], 0x33 + c.tolerance))
                    << std::hex << PaletteColour(int(pixels[i])) << " for " << expected[i];
            }
        }
    }
}

// Lossless files in palette colours are held to exact equality. The JPEG is compared with another
// decoding of the same file, not with the pattern, because its compression alters colours. The
// alpha PNG leaves the cube: at x 1, y 4 the green 0 is half covered and becomes 127 over white.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportedPixels,
    ::testing::Values(
        ImportCase{"PICT from our recorder",
                   [](const ExternalTool::Scratch& s) {
                       RecordPICT(s / "recorded.pict", PatternPixel);
                       return s / "recorded.pict";
                   },
                   244, ThePattern, 0, true},
        // ImageMagick's reader draws a picture's pixel maps, not its shapes.
        ImportCase{"PICT of pixels from our recorder",
                   [](const ExternalTool::Scratch& s) {
                       RecordPixelsPICT(s / "pixels.pict", PatternPixel);
                       return s / "pixels.pict";
                   },
                   244, ByImageMagick, 0, true},
        ImportCase{"PICT from ppmtopict", Netpbm({"ppmtopict"}, "netpbm.pict"), 244, ByImageMagick,
                   0, true},
        ImportCase{"BMP", Netpbm({"ppmtobmp"}, "pattern.bmp"), 239, ByPixbuf, 0, true},
        ImportCase{"GIF", Netpbm({"pamtogif"}, "pattern.gif"), 239, ByPixbuf, 0, true},
        ImportCase{"TIFF", Netpbm({"pnmtotiff"}, "pattern.tiff"), 239, ByPixbuf, 0, true},
        ImportCase{"JPEG", Netpbm({"pnmtojpeg", "-quality=90"}, "pattern.jpg"), 239, ByPixbuf, 0,
                   false},
        ImportCase{"PNG with alpha", Netpbm({"pnmtopng", "@alpha"}, "alpha.png"), 239, ByPixbuf, 1,
                   false},
        ImportCase{"PDF made by Cairo",
                   [](const ExternalTool::Scratch& s) {
                       WritePDF(s / "page.pdf");
                       return s / "page.pdf";
                   },
                   239, ByPdftoppm, 1, false}),
    DescribedCaseName());

TEST_F(PictureImporters, ThePatternFilesMatchTheirReferences) {
    // The independent readers agree with the pattern itself where their formats keep it.
    const std::vector<UInt32> pattern = ThePattern({}, mScratch);
    // If a tool misreads its format, this fails on its own, which separates a wrong reference from
    // a wrong importer in the parameterised test.
    EXPECT_EQ(ByImageMagick(Netpbm({"ppmtopict"}, "netpbm.pict")(mScratch), mScratch), pattern);
    EXPECT_EQ(ByPixbuf(Netpbm({"ppmtobmp"}, "pattern.bmp")(mScratch), mScratch), pattern);
}

TEST_F(PictureImporters, APictureThatDoesNotPlayIsLoggedAndItsMementoKept) {
    ErrorLogInTemporaryHome log;
    RecordPICT(mScratch / "whole.pict", PatternPixel);
    const std::string whole = TestFiles::ReadFile(mScratch / "whole.pict");
    // Keeps the 512-byte file header and the first half of the picture data. With 1000 bytes of
    // data, 500 remain and the file is 1012 bytes long.
    TestFiles::WriteFile(mScratch / "cut.pict", whole.substr(0, 512 + (whole.size() - 512) / 2));
    const std::vector<char> block = Convert(mScratch / "cut.pict", 244);
    BitmapHeaderFields header{};
    ASSERT_TRUE(ReadBitmapHeader(block.data(), block.size(), header));
    EXPECT_EQ(header.depth, -1) << "still the picture data";
    // The same integer division as in the cut above, so an odd length rounds alike in both places.
    // The size shows that the truncated data was kept byte for byte and not replaced by partly
    // drawn pixels.
    EXPECT_EQ(block.size(), BitmapHeader::kSize + (whole.size() - 512) / 2);
    const std::string text = log.Text();
    EXPECT_NE(text.find("GUI/MacVantrel/SPict"), std::string::npos) << text;
    EXPECT_NE(text.find("255"), std::string::npos) << text;
}

TEST_F(PictureImporters, PICTsPlayThroughTheBitmapsDefaultProfile) {
    // A profile whose red is sRGB's blue, as the default: the display's profile is sRGB here.
    TestProfiles::InstalledFolder folder;
    TestProfiles::WriteFile(folder.Root() / "swap.icc",
                            TestProfiles::Make({"Swap", FourCC("mntr"), true}));
    CMProfileRef swap = ColorSyncSupport::Open(folder.Root() / "swap.icc");
    ASSERT_NE(swap, nullptr);
    // The default belongs to the class and not to one bitmap, so it has to be in place before
    // Convert creates the SPict.
    SBitmap::SetDefaultProfile(HORef<MCMProfileRef>(new MCMProfileRef(swap, false)));
    RecordPICT(mScratch / "red.pict", [](int, int) { return 0xFF0000u; });
    const std::vector<char> block = Convert(mScratch / "red.pict", 244);
    BitmapHeaderFields header{};
    ASSERT_TRUE(ReadBitmapHeader(block.data(), block.size(), header));
    ASSERT_EQ(header.depth, 32);
    // Recorded red has to arrive as blue. The tolerance of 3 leaves room for rounding in the
    // colour matching, far less than an unmatched red would need.
    for (UInt32 pixel : MementoPixels(block, header))
        EXPECT_TRUE(Near(pixel, 0x0000FF, 3)) << std::hex << pixel;
}

TEST_F(PictureImporters, PrintingInMonochromeMakesEveryIndexItsGreyAndIndex255Seventeens) {
    // Index 255 and a cube colour in one picture.
    auto pixel = [](int x, int) { return x < 4 ? kIndex255Colour : PaletteColour(100); };
    RecordPICT(mScratch / "two.pict", pixel);
    // Without this check the test could pass for nothing: if 255 and 17 had the same grey, the
    // special treatment of index 255 would not be visible.
    ASSERT_NE(MonochromizeVexcolor(255) & 0xFF, MonochromizeVexcolor(17) & 0xFF)
        << "the mapping tells them apart";

    SPrintRegistry::SetMonochrome(true);
    const std::vector<char> screen = Convert(mScratch / "two.pict", 244);
    // Only the printing flag changes between the two conversions of the same file, so any
    // difference in the indices comes from printing.
    SPrintRegistry::SetPrinting(true);
    const std::vector<char> printed = Convert(mScratch / "two.pict", 244);
    BitmapHeaderFields header{};
    ASSERT_TRUE(ReadBitmapHeader(printed.data(), printed.size(), header));
    ASSERT_EQ(header.depth, 8);
    // Both blocks are read with the printed header, which works because they have the same bounds
    // and depth.
    const std::vector<UInt32> before = MementoPixels(screen, header);
    const std::vector<UInt32> after = MementoPixels(printed, header);
    for (size_t i = 0; i < before.size(); ++i) {
        // The remainder is the column. Pixel 12 is in column 3 and has index 255, pixel 13 is in
        // column 4 and has index 100.
        EXPECT_EQ(before[i], i % kWidth < 4 ? 255u : 100u) << i;
        EXPECT_EQ(after[i], MonochromizeVexcolor(before[i] == 255 ? 17 : before[i]) & 0xFF) << i;
    }
}

TEST_F(PictureImporters, APixelMementoReadsBackToTheSamePixels) {
    RecordPICT(mScratch / "pattern.pict", PatternPixel);
    TestFiles::WriteFile(mScratch / "pattern.ppm", PPMOf(PatternPixel));
    ASSERT_TRUE(ExternalTool::RunProgram({"pnmtopng", (mScratch / "pattern.ppm").string()},
                                         std::chrono::seconds(30), mScratch / "pattern.png"));
    // Covers both importers. Each file is lossless, so the pixels read back must equal the pattern
    // without tolerance.
    for (const auto& [file, kind] : {std::pair{fs::path("pattern.pict"), SInt16(244)},
                                     std::pair{fs::path("pattern.png"), SInt16(239)}}) {
        std::vector<char> block = Convert(mScratch / file, kind);
        ImportBitmapSpec spec{};
        // The spec only points into the block, so the block has to stay alive and must not be
        // resized while the spec is in use.
        spec.data = block.data();
        spec.dataSize = UInt32(block.size());
        std::unique_ptr<SBitmap> bitmap(
            SBitmap::ResurrectBitmap(block.data(), spec, false, nullptr, nullptr));
        // The PNG comes back as an SPict too, since the header of converted pixels carries kind
        // 244.
        ASSERT_NE(dynamic_cast<SPict*>(bitmap.get()), nullptr) << file;
        Rect size{};
        bitmap->GetBounds(size);
        EXPECT_EQ(size.bottom, kHeight) << file;
        EXPECT_EQ(size.right, kWidth) << file;
        EXPECT_EQ(ExpandedPixels(*bitmap), ThePattern({}, mScratch)) << file;
    }
}

TEST_F(PictureImporters, AStoredFileReferenceIsDrawnFromItsFile) {
    TestFiles::WriteFile(mScratch / "pattern.ppm", PPMOf(PatternPixel));
    ASSERT_TRUE(ExternalTool::RunProgram({"pnmtopng", (mScratch / "pattern.ppm").string()},
                                         std::chrono::seconds(30), mScratch / "pattern.png"));
    const MFileSpec file(SpecOf(mScratch / "pattern.png"));
    // The temporary importer lives until the end of the full expression, so it still exists while
    // BlockOf copies its memento.
    std::vector<char> block =
        BlockOf(SQuicktimeImport(file, 7, 239, nullptr, false, nullptr).MakeMemento());
    // Nothing follows the header, so the pixels can only come from the file when the block is read
    // back.
    ASSERT_EQ(block.size(), BitmapHeader::kSize);
    ImportBitmapSpec spec{};
    spec.data = block.data();
    spec.dataSize = UInt32(block.size());
    std::unique_ptr<SBitmap> bitmap(
        SBitmap::ResurrectBitmap(block.data(), spec, false, nullptr, nullptr));
    ASSERT_NE(dynamic_cast<SQuicktimeImport*>(bitmap.get()), nullptr);
    Rect size{};
    bitmap->GetBounds(size);
    EXPECT_EQ(size.bottom, kHeight) << "the converted pixels' size";
    EXPECT_EQ(size.right, kWidth);
    EXPECT_EQ(ExpandedPixels(*bitmap), ThePattern({}, mScratch));

    // Its file gone, it cannot be drawn.
    fs::remove(mScratch / "pattern.png");
    // The block and spec are the ones that worked above. The missing file is the only change, and
    // it makes ResurrectBitmap throw before there is a bitmap.
    EXPECT_THROWS_CODE(SBitmap::ResurrectBitmap(block.data(), spec, false, nullptr, nullptr), 7);
}

TEST_F(PictureImporters, StoredMementosThatPromiseMoreThanTheyHoldAreRefusedWhole) {
    ErrorLogInTemporaryHome log;
    RecordPICT(mScratch / "pattern.pict", PatternPixel);
    const std::vector<char> pixels = Convert(mScratch / "pattern.pict", 244);
    const MFileSpec file(SpecOf(mScratch / "pattern.pict"));
    const std::vector<char> picture =
        BlockOf(SPict(file, 0, 244, nullptr, false, nullptr).MakeMemento());
    // The picture's 16-bit size is its length: the block cut below it.
    ASSERT_LT(picture.size() - BitmapHeader::kSize, 65536u);
    // The full pixel data is 9 * 5 * 4 = 180 bytes, and the first case keeps 179 of them. One
    // missing byte is enough to refuse the block.
    struct Cut {
        const char* name;
        std::vector<char> block;
    } cuts[] = {
        {"pixels a byte short of their rows",
         {pixels.begin(), pixels.begin() + BitmapHeader::kSize + kWidth * kHeight * 4 - 1}},
        {"picture a byte short", {picture.begin(), picture.end() - 1}},
        {"picture without its frame", {picture.begin(), picture.begin() + 100}},
    };
    // ResurrectBitmap accepts each of these blocks, and the shortage is reported by Expand as a
    // result code, not as an exception.
    for (Cut& cut : cuts) {
        ImportBitmapSpec spec{};
        spec.data = cut.block.data();
        spec.dataSize = UInt32(cut.block.size());
        std::unique_ptr<SBitmap> bitmap(
            SBitmap::ResurrectBitmap(cut.block.data(), spec, false, nullptr, nullptr));
        HORef<LGWorld> world(nullptr);
        MRect bounds, crop;
        EXPECT_EQ(bitmap->Expand(world, bounds, crop, nullptr, 1), 7) << cut.name;
        // The world stays null after a failure, so a caller cannot mistake a partly filled image
        // for a result.
        EXPECT_EQ(static_cast<LGWorld*>(world), nullptr) << cut.name;
    }
    EXPECT_NE(log.Text().find("GUI/MacVantrel/SPict"), std::string::npos);
}

TEST_F(PictureImporters, BoundsOverTheWorldLimitFailWithTheMemoryErrorAtOnce) {
    // A file reference to no file: the limit is met before any importer is asked.
    BitmapHeaderFields fields{};
    fields.bounds = {0, 0, 20000, 20000};
    fields.kind = 239;
    std::vector<char> block(BitmapHeader::kSize);
    // The header is written into the block in place, and the file field stays as
    // value-initialised.
    WriteBitmapHeader(fields, block.data());
    ImportBitmapSpec spec{};
    spec.data = block.data();
    spec.dataSize = UInt32(block.size());
    EXPECT_THROWS_CODE(SQuicktimeImport(block.data(), spec, nullptr), memFullErr);
    fields.bounds = {0, 0, 2, 2}; // within it the file is looked for
    // Rewrites the header in the same storage, so the spec still points to it. The different error
    // code shows that the earlier one came from the size of the bounds and not from the absent
    // file.
    WriteBitmapHeader(fields, block.data());
    EXPECT_THROWS_CODE(SQuicktimeImport(block.data(), spec, nullptr), 7);

    // A PICT whose frame is over the limit is refused when it is read.
    std::string bytes(512, '\0');
    const UInt8 head[] = {0,    0,    0,    0,    0,    0,    0x4E, 0x20,
                          0x4E, 0x20, 0x00, 0x11, 0x02, 0xFF, 0x00, 0xFF};
    bytes.append(reinterpret_cast<const char*>(head), sizeof head);
    TestFiles::WriteFile(mScratch / "huge.pict", bytes);
    const MFileSpec file(SpecOf(mScratch / "huge.pict"));
    // The fifth argument is false, so no conversion is asked for, and the constructor still
    // refuses the frame.
    EXPECT_THROWS_CODE(SPict(file, 0, 244, nullptr, false, nullptr), memFullErr);
}

TEST_F(PictureImporters, BitmapsReadAgainFromTheirFilesAreConverted) {
    // Stored pixels that do not suit monochrome printing are read again from the PICT file.
    RecordPICT(mScratch / "pattern.pict", PatternPixel);
    // Made before the print flags are set, so the stored pixels are 32-bit. With the flags set
    // first the block would already hold indices and nothing would need to be read again.
    std::vector<char> block = Convert(mScratch / "pattern.pict", 244);
    BitmapHeaderFields fields{};
    ASSERT_TRUE(ReadBitmapHeader(block.data(), block.size(), fields));
    // Only the file is changed in the header just read. Bounds, depth and the pixels behind the
    // header stay, and the bitmap now has a source to go back to.
    fields.file = SpecOf(mScratch / "pattern.pict");
    WriteBitmapHeader(fields, block.data());
    SPrintRegistry::SetPrinting(true);
    SPrintRegistry::SetMonochrome(true);
    ImportBitmapSpec spec{};
    spec.data = block.data();
    spec.dataSize = UInt32(block.size());
    std::unique_ptr<SBitmap> bitmap(
        SBitmap::ResurrectBitmap(block.data(), spec, false, nullptr, nullptr));
    ASSERT_NE(dynamic_cast<SPict*>(bitmap.get()), nullptr);
    // The handle is only looked at while the bitmap is alive and is not disposed of here, unlike
    // those from MakeMemento that BlockOf releases.
    Handle memento = bitmap->GetMemento();
    ASSERT_NE(memento, nullptr);
    BitmapHeaderFields read{};
    ASSERT_TRUE(ReadBitmapHeader(*memento, size_t(GetHandleSize(memento)), read));
    EXPECT_EQ(read.depth, 8) << "converted at once for the monochrome print";
    // The 8-bit pixels are palette indices, so the bitmap has to offer a colour table along with
    // them.
    EXPECT_NE(bitmap->GetImageClut(), nullptr);
}

} // namespace
