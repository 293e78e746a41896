/*
 * Checks the bridge between QuickDraw ports and Cairo image surfaces in both directions. A 32-bit
 * surface can back a port directly, so QuickDraw calls show up in its memory. An 8-bit pixel map
 * has no such surface: it is expanded into a copy, drawn on there and matched back to table
 * indexes.
 */
#include "Platform/QuickDraw/QDPortCairo.h"

#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"

#include <gtest/gtest.h>

namespace {

UInt32 SurfacePixel(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const UInt8* data = cairo_image_surface_get_data(surface);
    // The stride counts bytes, so the row is found on the byte pointer before the cast; x then
    // counts whole 32-bit pixels. A8 surfaces cannot be read this way.
    return reinterpret_cast<const UInt32*>(data + y * cairo_image_surface_get_stride(surface))[x];
}

TEST(QDPortCairo, PortsDrawIntoTheirSurfaceOpaquely) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10));
    const Rect bounds = {20, 30, 30, 40};
    CGrafPtr port = QDCreatePortForSurface(surface.get(), &bounds);
    ASSERT_NE(port, nullptr);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    RGBForeColor(&kRedRGB);
    // The port's corner (v 20, h 30) is surface pixel (0, 0), so this covers x 1 to 4 and y 2 to
    // 3. Pixel (5, 2) lies just right of it.
    const Rect r = {22, 31, 24, 35};
    PaintRect(&r);
    // The port must stop being current before it is disposed of, or later drawing would go through
    // a dead port.
    SetPort(saved);
    EXPECT_EQ(SurfacePixel(surface.get(), 1, 2), 0xFFFF0000u);
    EXPECT_EQ(SurfacePixel(surface.get(), 5, 2), 0u); // left alone
    EXPECT_EQ(QDPixMapSurface(*GetPortPixMap(port)), surface.get());
    QDDisposePort(port);
}

TEST(QDPortCairo, OnlyPixelSurfacesLargeEnoughTakePorts) {
    CairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10));
    CairoSurface small(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4));
    const Rect bounds = {0, 0, 8, 8};
    EXPECT_EQ(QDCreatePortForSurface(mask.get(), &bounds), nullptr);
    EXPECT_EQ(QDCreatePortForSurface(small.get(), &bounds), nullptr);
    EXPECT_EQ(QDCreatePortForSurface(nullptr, &bounds), nullptr);
}

TEST(QDPortCairo, EightBitPixelsExpandThroughTheirTableAndMatchBack) {
    const RGBColor colors[] = {kWhiteRGB, {0x2000, 0x4000, 0x6000}, kBlackRGB};
    CTabHandle table = QDNewColorTable(colors, 3);
    TestWorld world({0, 0, 4, 4}, 8, table);
    // The world is used after this, so it must not depend on the caller's handle.
    DisposeCTable(table);
    const Rect r = {0, 0, 2, 4};
    RGBForeColor(&colors[1]);
    PaintRect(&r);

    const PixMap* pm = world.Bits();
    EXPECT_EQ(QDPixMapSurface(pm), nullptr);
    CairoSurface copy = QDPixMapToSurface(pm);
    ASSERT_TRUE(copy);
    EXPECT_EQ(SurfacePixel(copy.get(), 3, 1) & 0xFFFFFF, 0x204060u);
    EXPECT_EQ(SurfacePixel(copy.get(), 3, 3) & 0xFFFFFF, 0xFFFFFFu);

    // Draw black into the copy with Cairo and write it back.
    CairoContext cr(cairo_create(copy.get()));
    // This grey, about 13 of 255, is not in the table, so writing back has to pick the nearest
    // entry, black at index 2.
    cairo_set_source_rgb(cr.get(), 0.05, 0.05, 0.05);
    cairo_rectangle(cr.get(), 0, 3, 4, 1);
    cairo_fill(cr.get());
    QDPixMapFromSurface(const_cast<PixMap*>(pm), copy.get());
    EXPECT_EQ(world.At(0, 3), 2u);
    EXPECT_EQ(world.At(0, 0), 1u);
    EXPECT_EQ(world.At(0, 2), 0u);
}

TEST(QDPortCairo, RegionRectsListTheBands) {
    RgnHandle rgn = NewRgn();
    const Rect a = {0, 0, 2, 2};
    RectRgn(rgn, &a);
    auto rects = QDRegionRects(rgn);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].right, 2);
    DisposeRgn(rgn);
    EXPECT_TRUE(QDRegionRects(nullptr).empty());
}

} // namespace
