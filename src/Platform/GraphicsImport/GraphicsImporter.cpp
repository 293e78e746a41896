/*
 * Keeps a small record for an opened picture file (path, format name and header size) and leaves
 * the pixels alone until a draw. Opening tries GdkPixbuf first and the PDF reader second;
 * GraphicsImportDraw works out the target rectangle, Render makes a pixbuf of just that size, and
 * Composite blends it into the port. A world must be set before drawing, while bounds are
 * optional. The port is borrowed, so it has to exist still when the draw happens. The file is read
 * afresh on each draw.
 */
#include "Platform/GraphicsImport/GraphicsImport.h"

#include "Platform/GraphicsImport/PDFPages.h"
#include "Platform/GraphicsImport/PictureStreams.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The first five fields stand in the order of the braced lists in GetGraphicsImporterForFile;
// moving one means changing those lists.
struct GraphicsImporter {
    std::string path;
    std::string format;
    int width = 0;
    int height = 0;
    CGrafPtr port = nullptr;
    // Where the picture is drawn, in the world's local coordinates; none: at its own size at
    // the world's top left.
    bool hasBounds = false;
    Rect bounds{};
};

namespace {

// The limit itself is allowed: 16384 by 16384 is exactly 2^28 and passes, one more row does not.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

struct Kind {
    const char* format;
    CodecType type;
};

// The format strings are the names GdkPixbuf gives its formats, except "pdf", which
// GetGraphicsImporterForFile sets itself.
constexpr Kind kKinds[] = {{"jpeg", FourCC("jpeg")}, {"png", FourCC("png ")},
                           {"gif", FourCC("gif ")},  {"tiff", FourCC("tiff")},
                           {"bmp", FourCC("bmp ")},  {"pdf", FourCC("pdf ")}};

CodecType TypeOf(const std::string& format) {
    for (const Kind& k : kKinds)
        if (format == k.format) return k.type;
    return FourCC("????");
}

// Leaves *path untouched when either step fails, including a path too long for the buffer.
bool PathOf(const FSSpec* spec, std::string* path) {
    FSRef ref;
    UInt8 buffer[4096];
    if (FSpMakeFSRef(spec, &ref) != noErr || FSRefMakePath(&ref, buffer, sizeof buffer) != noErr)
        return false;
    *path = reinterpret_cast<const char*>(buffer);
    return true;
}

// The whole of the bytes decoded, or null when any of them cannot be.
GdkPixbuf* DecodeBytes(const std::vector<char>& bytes, const std::string& format) {
    // The format only selects this check; the loader recognises the kind from the bytes, which is
    // why Render can pass "pnm" for a page.
    if (format == "jpeg" &&
        !JPEGIsWhole(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size()))
        return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                      bytes.size(), &error);
    // Close runs even after a failed write, since a loader must be closed before it is released.
    // It gets the error pointer only while that is still null, as a GError must not be set twice.
    ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
    GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    // The loader owns the pixbuf, so without this reference it would go with the loader below.
    if (pixbuf != nullptr) g_object_ref(pixbuf);
    if (error != nullptr) g_error_free(error);
    g_object_unref(loader);
    return pixbuf;
}

// The whole file decoded, or null when any of it cannot be.
GdkPixbuf* Decode(const std::string& path, const std::string& format) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The iterators read the buffer directly and leave the stream's flags alone; this catches a
    // file that could not be opened.
    if (!in.eof() && in.fail()) return nullptr;
    return DecodeBytes(bytes, format);
}

// The picture at the size given, or null: PDF pages rendered at that size by poppler's
// pdftoppm (another program: see PDFPages.h), other formats decoded and scaled.
GdkPixbuf* Render(const GraphicsImporter& gi, int width, int height) {
    if (gi.format == "pdf") {
        std::vector<char> ppm;
        if (!RenderPDFFirstPage(gi.path, width, height, &ppm)) return nullptr;
        GdkPixbuf* page = DecodeBytes(ppm, "pnm");
        // RenderPDFFirstPage checks only the number of bytes, so the page's real size is compared
        // here.
        if (page != nullptr &&
            (gdk_pixbuf_get_width(page) != width || gdk_pixbuf_get_height(page) != height)) {
            g_object_unref(page);
            return nullptr;
        }
        return page;
    }
    GdkPixbuf* pixbuf = Decode(gi.path, gi.format);
    if (pixbuf == nullptr ||
        (gdk_pixbuf_get_width(pixbuf) == width && gdk_pixbuf_get_height(pixbuf) == height))
        return pixbuf;
    GdkPixbuf* scaled = gdk_pixbuf_scale_simple(pixbuf, width, height, GDK_INTERP_BILINEAR);
    g_object_unref(pixbuf);
    return scaled;
}

// Puts the pixels over the port's with their top left at (left, top) of the port's local
// coordinates, within its memory.
void Composite(GdkPixbuf* pixbuf, CGrafPtr port, SInt32 left, SInt32 top) {
    PixMap& pm = port->pixMap;
    if (pm.base == nullptr) return;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    // The picture's first pixel in the memory.
    const SInt32 x0 = left - pm.bounds.left;
    const SInt32 y0 = top - pm.bounds.top;
    // Clips to the port's memory. With x0 = -10, a picture 50 wide and memory 30 wide, x runs from
    // 10 to 39 and fills columns 0 to 29.
    const SInt32 xFrom = std::max<SInt32>(0, -x0);
    const SInt32 yFrom = std::max<SInt32>(0, -y0);
    const SInt32 xTo = std::min<SInt32>(gdk_pixbuf_get_width(pixbuf), pm.Width() - x0);
    const SInt32 yTo = std::min<SInt32>(gdk_pixbuf_get_height(pixbuf), pm.Height() - y0);
    QDPixels::BeginAccess(pm);
    for (SInt32 y = yFrom; y < yTo; ++y)
        for (SInt32 x = xFrom; x < xTo; ++x) {
            const guchar* p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            const UInt32 a = alpha ? p[3] : 255;
            RGBColor under = QDPixels::ToRGB(pm, QDPixels::Read(pm, x0 + x, y0 + y));
            // Blends 16-bit components: 0x101 widens 0xFF to 0xFFFF. White at alpha 128 over black
            // gives 65535 * 128 / 255 = 32896; alpha 255 gives the source and alpha 0 what was
            // there. The sum stays below 2^24, so 32 bits hold it.
            auto mix = [a](UInt16 dst, UInt8 src) {
                return UInt16((UInt32(dst) * (255 - a) + UInt32(src) * 0x101 * a) / 255);
            };
            RGBColor c = {mix(under.red, p[0]), mix(under.green, p[1]), mix(under.blue, p[2])};
            QDPixels::Write(pm, x0 + x, y0 + y, QDPixels::FromRGB(pm, c));
        }
    QDPixels::EndAccess(pm);
}

} // namespace

OSErr GetGraphicsImporterForFile(const FSSpec* theFile, ComponentInstance* gi) {
    *gi = nullptr;
    std::string path;
    if (theFile == nullptr || !PathOf(theFile, &path)) return fnfErr;
    int width = 0, height = 0;
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &width, &height);
    // A format known without a usable size falls through to the PDF test, which comes last because
    // it may start another program.
    if (format != nullptr && width > 0 && height > 0) {
        gchar* name = gdk_pixbuf_format_get_name(format);
        *gi = new GraphicsImporter{path, name != nullptr ? name : "", width, height, nullptr};
        g_free(name);
        return noErr;
    }
    if (PDFFirstPageSize(path, &width, &height)) {
        *gi = new GraphicsImporter{path, "pdf", width, height, nullptr};
        return noErr;
    }
    return cantFindHandler;
}

ComponentResult GraphicsImportGetImageDescription(GraphicsImportComponent ci,
                                                  ImageDescriptionHandle* desc) {
    if (ci == nullptr || desc == nullptr) return paramErr;
    *desc = nullptr;
    if (ci->width > 32767 || ci->height > 32767) return paramErr;
    // The handle starts zeroed, so the fields not set below read as zero. Depth and frame count
    // are the same for any file and are not read from it.
    Handle h = NewHandleClear(sizeof(ImageDescription));
    if (h == nullptr) return memFullErr;
    auto* d = reinterpret_cast<ImageDescription*>(*h);
    d->idSize = sizeof(ImageDescription);
    d->cType = TypeOf(ci->format);
    d->width = SInt16(ci->width);
    d->height = SInt16(ci->height);
    // Fixed has 16 fraction bits, so this is 72.0.
    d->hRes = d->vRes = 72 << 16;
    d->frameCount = 1;
    d->depth = 32;
    d->clutID = -1;
    *desc = reinterpret_cast<ImageDescriptionHandle>(h);
    return noErr;
}

ComponentResult GraphicsImportSetGWorld(GraphicsImportComponent ci, CGrafPtr port, GDHandle) {
    if (ci == nullptr) return paramErr;
    ci->port = port;
    return noErr;
}

ComponentResult GraphicsImportSetBoundsRect(GraphicsImportComponent ci, const Rect* bounds) {
    if (ci == nullptr || bounds == nullptr) return paramErr;
    ci->hasBounds = true;
    ci->bounds = *bounds;
    return noErr;
}

ComponentResult GraphicsImportDraw(GraphicsImportComponent ci) {
    if (ci == nullptr || ci->port == nullptr) return paramErr;
    Rect at = ci->bounds;
    if (!ci->hasBounds) {
        at.left = ci->port->portRect.left;
        at.top = ci->port->portRect.top;
        // Rect holds 16-bit values: left 100 and width 32700 would make 32800, which wraps to
        // -32736 and would pass for empty bounds.
        at.right = SInt16(std::min<SInt32>(at.left + SInt32(ci->width), 32767));
        at.bottom = SInt16(std::min<SInt32>(at.top + SInt32(ci->height), 32767));
    }
    // Widened first, because bounds from -32768 to 32767 are 65535 wide and the area of such a
    // square overflows a signed 32-bit product.
    const int64_t width = int64_t(at.right) - at.left;
    const int64_t height = int64_t(at.bottom) - at.top;
    if (width <= 0 || height <= 0) return noErr;
    // Both sizes count: a huge picture drawn small is still decoded at full size, and a small one
    // may be scaled up to huge bounds.
    if (int64_t(ci->width) * ci->height > kMaxPixels || width * height > kMaxPixels)
        return memFullErr;
    GdkPixbuf* pixbuf = Render(*ci, int(width), int(height));
    if (pixbuf == nullptr) return codecErr;
    Composite(pixbuf, ci->port, at.left, at.top);
    g_object_unref(pixbuf);
    return noErr;
}

OSErr CloseComponent(ComponentInstance ci) {
    // Closing null is harmless, and the world is left alone since the importer never owned it.
    delete ci;
    return noErr;
}
