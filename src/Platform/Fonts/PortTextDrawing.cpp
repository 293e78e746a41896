// Drawing the current port's text: the glyphs are drawn by Cairo into a coverage mask, which
// then tints the port's pixels within its clip and visible regions, as the port's other
// drawing does.

#include "Platform/Fonts/PortText.h"

#include "Platform/Fonts/PortFont.h"
#include "Platform/QuickDraw/QDColorMatch.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPainting.h"
#include "Platform/QuickDraw/QDPictRecorder.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDRegionPixels.h"
#include "Platform/QuickDraw/QDRegionRecording.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Record passes each piece's length as a UInt8, which holds no more.
constexpr size_t kMaxPictureText = 255;

// Coverage of the text, one byte per pixel, placed in port coordinates. The data pointer belongs
// to the surface and must not outlive it.
struct Mask {
    CairoSurface surface;
    SInt32 left = 0, top = 0, width = 0, height = 0;
    // The coverage bytes, kept once the glyphs are drawn: asked of Cairo for every pixel they
    // took much of a text's drawing time.
    const UInt8* data = nullptr;
    size_t stride = 0;
    // Nothing is checked here: h and v must lie in the mask's rectangle. Rows are stride bytes
    // apart, which Cairo may make wider than the mask.
    UInt8 At(SInt32 h, SInt32 v) const { return data[size_t(v - top) * stride + size_t(h - left)]; }
};

// The glyphs' coverage around the text drawn at the pen.
Mask Coverage(const PortFont& font, const UInt8* text, size_t count, Point pen,
              const std::vector<double>& at) {
    const FontFace::Metrics& m = font.face->Units();
    Mask mask;
    // Room on every side for glyphs that reach past their advance or the font's metrics. Size 12
    // gives 8 pixels, so a pen at h 100 puts the left edge at 92 and the origin at 8.
    const SInt32 slack = SInt32(std::ceil(font.size / 2)) + 2;
    mask.left = pen.h - slack;
    mask.top = pen.v - SInt32(std::ceil(m.ascender * font.Scale())) - slack;
    mask.width = SInt32(std::ceil(at.back())) + 2 * slack;
    mask.height = SInt32(std::ceil((m.ascender + m.descender) * font.Scale())) + 2 * slack;
    mask.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height));
    // The empty mask has no surface, which makes Paint return without drawing.
    if (cairo_surface_status(mask.surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    CairoContext cr(cairo_create(mask.surface.get()));
    cairo_font_options_t* options = cairo_font_options_create();
    // The positions come from unhinted advances; hinting could shift or reshape the glyphs against
    // them. Gray antialiasing suits the single coverage byte of an A8 surface.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr.get(), options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cr.get(), font.face->Cairo());
    cairo_set_font_size(cr.get(), font.size);
    std::vector<cairo_glyph_t> glyphs;
    const double baseline = pen.v - mask.top, origin = pen.h - mask.left;
    // Glyph 0 is not drawn, but the positions after it still include whatever advance it had.
    for (size_t i = 0; i < count; ++i)
        if (UInt32 glyph = font.Glyph(text[i])) glyphs.push_back({glyph, origin + at[i], baseline});
    cairo_show_glyphs(cr.get(), glyphs.data(), int(glyphs.size()));
    if (font.style & underline) {
        // One pixel high, starting a pixel below the baseline, and as wide as the distance the pen
        // will move.
        cairo_rectangle(cr.get(), origin, baseline + 1, std::round(at.back()), 1);
        cairo_fill(cr.get());
    }
    // Cairo requires the flush before the pixels are read directly.
    cairo_surface_flush(mask.surface.get());
    mask.data = cairo_image_surface_get_data(mask.surface.get());
    mask.stride = size_t(cairo_image_surface_get_stride(mask.surface.get()));
    return mask;
}

// Mixes in 16-bit RGB and converts back to the pixel format. Coverage 255 gives the ink exactly;
// white (65535) under black ink at coverage 128 gives 32639. The sum is at most 65535 * 255, which
// fits in 32 bits.
QDPixels::Value Blend(PixMap& pm, QDPixels::Value dst, const RGBColor& ink, UInt8 coverage) {
    const RGBColor under = QDPixels::ToRGB(pm, dst);
    auto mix = [coverage](UInt16 a, UInt16 b) {
        return UInt16((UInt32(a) * (255 - coverage) + UInt32(b) * coverage) / 255);
    };
    return QDPixels::FromRGB(
        pm, {mix(under.red, ink.red), mix(under.green, ink.green), mix(under.blue, ink.blue)});
}

// Tints the port's pixels under the mask: srcOr and srcCopy with the foreground colour, srcBic
// with the background colour, srcXor inverting where the glyphs cover more than half a pixel.
void Paint(CGrafPtr port, const Mask& mask) {
    PixMap& pm = port->pixMap;
    if (pm.base == nullptr || !mask.surface) return;
    QDRegionPixels::Scoped box, reach;
    // The region is released before init_rect, which sets it up anew without freeing what it held.
    pixman_region32_fini(box.get());
    pixman_region32_init_rect(box.get(), mask.left, mask.top, UInt32(mask.width),
                              UInt32(mask.height));
    // The mask's rectangle is passed as the area to paint, since Mask::At can only answer inside
    // it.
    if (!QDPainting::Reach(pm, port, nullptr, box.get(), reach.get())) return;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(reach.get(), &count);
    // The dither flag is taken off so that the comparisons below see the bare mode.
    const SInt16 mode = port->txMode & ~ditherCopy;
    const RGBColor ink = QDColorMatch::Convert(mode == srcBic ? port->back : port->fore);
    // Must be paired with EndAccess, so the loops may skip pixels but not return.
    QDPixels::BeginAccess(pm);
    for (int i = 0; i < count; ++i)
        for (SInt32 v = boxes[i].y1; v < boxes[i].y2; ++v)
            for (SInt32 h = boxes[i].x1; h < boxes[i].x2; ++h) {
                const UInt8 coverage = mask.At(h, v);
                if (coverage == 0) continue;
                // From port coordinates to places in the pixel map: with bounds.left 20, h 92 is
                // column 72.
                const SInt32 col = h - pm.bounds.left, row = v - pm.bounds.top;
                const QDPixels::Value dst = QDPixels::Read(pm, col, row);
                if (mode == srcXor) {
                    // Inversion is all or nothing, so drawing the same text again at the same
                    // place restores the pixels.
                    if (coverage > 127)
                        QDPixels::Write(pm, col, row, dst ^ QDPixels::InvertMask(pm));
                } else {
                    QDPixels::Write(pm, col, row, Blend(pm, dst, ink, coverage));
                }
            }
    QDPixels::EndAccess(pm);
}

// Puts the text into an open picture in pieces of at most 255 bytes: 600 bytes become 255, 255 and
// 90, starting at 0, 255 and 510. Each piece is placed at its own rounded position from the pen,
// so rounding does not build up.
void Record(CGrafPtr port, const UInt8* text, size_t count, Point pen,
            const std::vector<double>& at) {
    if (!QDPictRecord::Active(port)) return;
    for (size_t start = 0; start < count; start += kMaxPictureText) {
        const size_t length = std::min(kMaxPictureText, count - start);
        const Point where = {pen.v, SInt16(pen.h + std::lround(at[start]))};
        QDPictRecord::Text(port, where, reinterpret_cast<const char*>(text + start), UInt8(length));
    }
}

} // namespace

void DrawChar(SInt16 ch) {
    const UInt8 byte = UInt8(ch);
    DrawText(&byte, 0, 1);
}

void DrawString(ConstStr255Param s) {
    DrawText(s + 1, 0, s[0]);
}

// Measures once and uses the same positions for the picture, the pixels and the pen, so the three
// agree. Nothing happens without a port, without text or for a count of 0 or less.
void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
    CGrafPtr port = nullptr;
    GetPort(&port);
    if (port == nullptr || textBuf == nullptr || byteCount <= 0) return;
    InitFonts();
    const auto* text = static_cast<const UInt8*>(textBuf) + firstByte;
    const size_t count = size_t(byteCount);
    const PortFont font = PortFont::Of(port);
    const std::vector<double> at = font.Positions(text, count);
    const Point pen = port->pen.pnLoc;
    // Stands outside the test below, so text is recorded even while the pen is hidden or a region
    // is open.
    Record(port, text, count, pen, at);
    if (font.face != nullptr && port->penVisibility >= 0 && !QDRegionIsOpen())
        Paint(port, Coverage(font, text, count, pen, at));
    // The pen moves even when nothing was painted, so the next text follows on. It moves last, and
    // by the unsplit width; with no face that width is 0.
    port->pen.pnLoc.h = SInt16(pen.h + std::lround(at.back()));
}
