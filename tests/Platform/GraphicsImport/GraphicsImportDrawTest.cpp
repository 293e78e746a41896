/*
 * Draws small picture files through a graphics importer into offscreen worlds and compares the
 * pixels that arrive. The pictures are written into a temporary home first, because the importer
 * is opened from a file that must already exist. DrawFile then takes one picture through the whole
 * sequence of opening, aiming at a world, setting bounds, drawing and closing, while ImportWorld
 * owns the memory drawn into and reads it back. The expected values count on a new world being
 * white. The limit test opens its importer by hand, since it has to remove the file between
 * opening and drawing.
 */
#include "Platform/GraphicsImport/GraphicsImport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A path reaches an FSSpec only by way of an FSRef, which can be made only for a file that exists,
// so the picture has to be written before this is called.
FSSpec SpecOf(const std::filesystem::path& path) {
    FSRef ref;
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

// A PNG of four pixels across: red, green, blue, and a fully transparent one.
void WritePNG(const std::filesystem::path& path) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, 4, 1);
    guchar* p = gdk_pixbuf_get_pixels(pixbuf);
    // The transparent pixel carries a dark grey, so drawing it without regard to alpha would show
    // as 0x090909 instead of leaving the white beneath.
    const guchar rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 0};
    // One row of four 4-byte pixels is exactly these 16 bytes, so the pixbuf's row stride plays no
    // part.
    std::memcpy(p, rgba, sizeof rgba);
    ASSERT_TRUE(gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr));
    g_object_unref(pixbuf);
}

// A page of 40 by 20 points whose left half is black.
void WritePDF(const std::filesystem::path& path) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 40, 20);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 0, 20, 20);
    cairo_fill(cr);
    cairo_show_page(cr);
    // The PDF is complete on disk only when the last reference to the surface goes, and the
    // context holds one too, so both are given up before anyone reads the path.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

class ImportWorld {
public:
    explicit ImportWorld(const Rect& bounds) {
        EXPECT_EQ(NewGWorld(&mWorld, 32, &bounds, nullptr, nullptr, 0), noErr);
    }
    ~ImportWorld() { DisposeGWorld(mWorld); }
    // A copy would dispose of the same world a second time.
    ImportWorld(const ImportWorld&) = delete;
    ImportWorld& operator=(const ImportWorld&) = delete;
    operator GWorldPtr() const { return mWorld; }

    // 0xRRGGBB of the pixel at the column and row of the world's memory.
    UInt32 Pixel(int column, int row) const {
        PixMapHandle pixels = GetGWorldPixMap(mWorld);
        // The base address is taken and used only between locking and unlocking the pixels.
        LockPixels(pixels);
        UInt32 value = 0;
        // Rows are stepped by the pixel map's row bytes, which may be more than four times the
        // width.
        std::memcpy(&value,
                    GetPixBaseAddr(pixels) + size_t(row) * size_t(GetPixRowBytes(pixels)) +
                        size_t(column) * 4,
                    4);
        UnlockPixels(pixels);
        // The top byte is dropped so that comparisons rest on colour alone.
        return value & 0xFFFFFF;
    }

private:
    GWorldPtr mWorld = nullptr;
};

// Returns only the result of the draw; a failure in an earlier step is recorded against the
// running test. With null bounds no rectangle is set on the importer.
ComponentResult DrawFile(const std::filesystem::path& path, GWorldPtr world, const Rect* bounds) {
    const FSSpec spec = SpecOf(path);
    ComponentInstance importer = nullptr;
    EXPECT_EQ(GetGraphicsImporterForFile(&spec, &importer), noErr);
    // Any value but noErr makes the caller's own check fail as well.
    if (importer == nullptr) return -1;
    GraphicsImportSetGWorld(importer, world, nullptr);
    if (bounds != nullptr) {
        EXPECT_EQ(GraphicsImportSetBoundsRect(importer, bounds), noErr);
    }
    const ComponentResult result = GraphicsImportDraw(importer);
    CloseComponent(importer);
    return result;
}

// A Rect lists top, left, bottom, right. The bounds {1, -2, 2, 2} place the four pixels at columns
// -2 to 1 of row 1: red and green fall off the left edge, blue lands in column 0 and the
// transparent one leaves column 1 white.
TEST(GraphicsImportDraw, PutsThePictureAtItsBoundsWithinTheWorld) {
    TemporaryHome home("import-draw");
    WritePNG(home.Root() / "row.png");
    struct Case {
        const char* name;
        Rect bounds;
        // The world's row 1, columns 0 to 5; white is what was there.
        UInt32 row[6];
    } cases[] = {
        {"its own size, moved",
         {1, 1, 2, 5},
         {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFFFF}},
        {"cut at the world's left",
         {1, -2, 2, 2},
         {0x0000FF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"cut at the world's right",
         {1, 4, 2, 8},
         {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFF0000, 0x00FF00}},
        {"empty", {1, 3, 1, 3}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one case's pixels out of the next.
        ImportWorld world(Rect{0, 0, 3, 6});
        EXPECT_EQ(DrawFile(home.Root() / "row.png", world, &c.bounds), noErr) << c.name;
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(world.Pixel(x, 1), c.row[x]) << c.name << " column " << x;
        EXPECT_EQ(world.Pixel(1, 0), 0xFFFFFFu) << c.name << ": the row above stays";
    }
}

TEST(GraphicsImportDraw, ScalesThePictureToFillItsBounds) {
    TemporaryHome home("import-scale");
    WritePNG(home.Root() / "row.png");
    // Sixteen columns by four rows for a picture of four by one, so it grows fourfold both ways.
    ImportWorld world(Rect{0, 0, 4, 16});
    const Rect bounds{0, 0, 4, 16};
    ASSERT_EQ(DrawFile(home.Root() / "row.png", world, &bounds), noErr);
    // Each source pixel spans four columns; smoothing leaves its colour the strong one at their
    // middles in every row.
    auto strongest = [](UInt32 pixel) {
        const int r = int(pixel >> 16), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
        // The gap between the thresholds rejects blends: an even mix of red and green, about
        // 0x808000, gives '?'.
        if (r > 0xC0 && g < 0x40 && b < 0x40) return 'r';
        if (g > 0xC0 && r < 0x40 && b < 0x40) return 'g';
        if (b > 0xC0 && r < 0x40 && g < 0x40) return 'b';
        return '?';
    };
    for (int y = 0; y < 4; ++y) {
        // The source pixels cover columns 0 to 3, 4 to 7, 8 to 11 and 12 to 15, and each sample is
        // taken away from the borders, where smoothing mixes neighbours.
        EXPECT_EQ(strongest(world.Pixel(1, y)), 'r') << y;
        EXPECT_EQ(strongest(world.Pixel(5, y)), 'g') << y;
        EXPECT_EQ(strongest(world.Pixel(9, y)), 'b') << y;
        EXPECT_EQ(world.Pixel(14, y), 0xFFFFFFu) << y << ": transparent shows the world";
    }
}

TEST(GraphicsImportDraw, RendersAPDFPageAtItsBounds) {
    TemporaryHome home("import-pdf");
    WritePDF(home.Root() / "page.pdf");
    ImportWorld world(Rect{0, 0, 12, 24});
    // Twenty columns by ten rows, so the page's black half covers columns 2 to 11 and rows 1 to
    // 10.
    const Rect bounds{1, 2, 11, 22}; // half the page's size
    ASSERT_EQ(DrawFile(home.Root() / "page.pdf", world, &bounds), noErr);
    // The samples lie near opposite corners of each half, which catches a page drawn at the wrong
    // scale or offset.
    EXPECT_EQ(world.Pixel(3, 2), 0x000000u);
    EXPECT_EQ(world.Pixel(11, 10), 0x000000u);
    EXPECT_EQ(world.Pixel(13, 2), 0xFFFFFFu);
    EXPECT_EQ(world.Pixel(21, 10), 0xFFFFFFu);
    EXPECT_EQ(world.Pixel(1, 5), 0xFFFFFFu) << "outside the bounds";
}

TEST(GraphicsImportDraw, RefusesBoundsOverTheLimitBeforeDecoding) {
    TemporaryHome home("import-limit");
    WritePNG(home.Root() / "row.png");
    const FSSpec spec = SpecOf(home.Root() / "row.png");
    ComponentInstance importer = nullptr;
    ASSERT_EQ(GetGraphicsImporterForFile(&spec, &importer), noErr);
    ImportWorld world(Rect{0, 0, 2, 2});
    GraphicsImportSetGWorld(importer, world, nullptr);
    // Gone after it was described: decoding it now fails.
    std::filesystem::remove(home.Root() / "row.png");
    // 16385 squared is 268468225 pixels, just past 2^28. With the file gone, an attempt to decode
    // first would give codecErr, so memFullErr shows that the size was checked earlier.
    const Rect huge{0, 0, 16385, 16385};
    ASSERT_EQ(GraphicsImportSetBoundsRect(importer, &huge), noErr);
    EXPECT_EQ(GraphicsImportDraw(importer), memFullErr);
    // With small bounds the same importer gets as far as the missing file, which proves that the
    // file really was needed.
    const Rect small{0, 0, 2, 2};
    ASSERT_EQ(GraphicsImportSetBoundsRect(importer, &small), noErr);
    EXPECT_EQ(GraphicsImportDraw(importer), codecErr);
    CloseComponent(importer);
}

} // namespace
