#include "Platform/GraphicsImport/GraphicsImport.h"

#include "Platform/GraphicsImport/PDFPages.h"
#include "Platform/GraphicsImport/PictureStreams.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct GraphicsImporter {
    std::string path;
    std::string format;
    int width = 0;
    int height = 0;
    CGrafPtr port = nullptr;
};

namespace {

constexpr int64_t kMaxPixels = int64_t(1) << 28;

struct Kind {
    const char* format;
    CodecType type;
};

constexpr Kind kKinds[] = {{"jpeg", FourCC("jpeg")}, {"png", FourCC("png ")},
                           {"gif", FourCC("gif ")},  {"tiff", FourCC("tiff")},
                           {"bmp", FourCC("bmp ")},  {"pdf", FourCC("pdf ")}};

CodecType TypeOf(const std::string& format) {
    for (const Kind& k : kKinds)
        if (format == k.format) return k.type;
    return FourCC("????");
}

bool PathOf(const FSSpec* spec, std::string* path) {
    FSRef ref;
    UInt8 buffer[4096];
    if (FSpMakeFSRef(spec, &ref) != noErr || FSRefMakePath(&ref, buffer, sizeof buffer) != noErr)
        return false;
    *path = reinterpret_cast<const char*>(buffer);
    return true;
}

// The whole file decoded, or null when any of it cannot be.
GdkPixbuf* Decode(const std::string& path, const std::string& format) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in.eof() && in.fail()) return nullptr;
    if (format == "jpeg" &&
        !JPEGIsWhole(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size()))
        return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                      bytes.size(), &error);
    ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
    GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf != nullptr) g_object_ref(pixbuf);
    if (error != nullptr) g_error_free(error);
    g_object_unref(loader);
    return pixbuf;
}

// Puts the pixels over the port's, from its top left, within its memory.
void Composite(GdkPixbuf* pixbuf, CGrafPtr port) {
    PixMap& pm = port->pixMap;
    if (pm.base == nullptr) return;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    const int width = std::min<int>(gdk_pixbuf_get_width(pixbuf), pm.Width());
    const int height = std::min<int>(gdk_pixbuf_get_height(pixbuf), pm.Height());
    const SInt32 left = port->portRect.left - pm.bounds.left;
    const SInt32 top = port->portRect.top - pm.bounds.top;
    QDPixels::BeginAccess(pm);
    for (int y = 0; y < height && top + y < pm.Height(); ++y)
        for (int x = 0; x < width && left + x < pm.Width(); ++x) {
            const guchar* p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            const UInt32 a = alpha ? p[3] : 255;
            RGBColor under = QDPixels::ToRGB(pm, QDPixels::Read(pm, left + x, top + y));
            auto mix = [a](UInt16 dst, UInt8 src) {
                return UInt16((UInt32(dst) * (255 - a) + UInt32(src) * 0x101 * a) / 255);
            };
            RGBColor c = {mix(under.red, p[0]), mix(under.green, p[1]), mix(under.blue, p[2])};
            QDPixels::Write(pm, left + x, top + y, QDPixels::FromRGB(pm, c));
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
    Handle h = NewHandleClear(sizeof(ImageDescription));
    if (h == nullptr) return memFullErr;
    auto* d = reinterpret_cast<ImageDescription*>(*h);
    d->idSize = sizeof(ImageDescription);
    d->cType = TypeOf(ci->format);
    d->width = SInt16(ci->width);
    d->height = SInt16(ci->height);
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

ComponentResult GraphicsImportDraw(GraphicsImportComponent ci) {
    if (ci == nullptr || ci->port == nullptr) return paramErr;
    if (int64_t(ci->width) * ci->height > kMaxPixels) return memFullErr;
    GdkPixbuf* pixbuf = Decode(ci->path, ci->format);
    if (pixbuf == nullptr) return codecErr;
    Composite(pixbuf, ci->port);
    g_object_unref(pixbuf);
    return noErr;
}

OSErr CloseComponent(ComponentInstance ci) {
    delete ci;
    return noErr;
}
