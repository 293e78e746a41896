/*
 * Converts picture bytes to PNG and images to picture bytes. On the way out the bytes become a
 * handle, are played into a 32-bit offscreen world and go through the PNG exporter. On the way in
 * the image is decoded by GdkPixbuf, copied into an array of pixels and recorded as a picture.
 * Both ways check the number of pixels before memory for them all is taken, and a failure at any
 * step returns false with the caller's string unchanged.
 */
#include "Platform/Scrap/ScrapPictures.h"

#include "Platform/GraphicsExport/GraphicsExport.h"
#include "Platform/GraphicsImport/PictureStreams.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPixelPictures.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Scrap/Scrap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

namespace {

// A 32-bit world of more pixels would hold more bytes than the clipboard carries.
constexpr SInt64 kPixelLimit = kScrapFlavorSizeLimit / 4;

// Owns a handle and disposes of it on every way out of a function. Get merely lends it, so its
// caller must not dispose of it.
class StHandle {
public:
    explicit StHandle(Handle h) : mHandle(h) {}
    ~StHandle() {
        if (mHandle != nullptr) DisposeHandle(mHandle);
    }
    StHandle(const StHandle&) = delete;
    StHandle& operator=(const StHandle&) = delete;
    Handle Get() const { return mHandle; }
    // The handle must not be null. The size is passed because the bytes may contain zeros.
    std::string Bytes() const { return std::string(*mHandle, size_t(GetHandleSize(mHandle))); }

private:
    Handle mHandle;
};

class StWorld {
public:
    // A world that cannot be made leaves a null pointer, which the caller must test through Get
    // before drawing.
    explicit StWorld(const Rect& frame) {
        if (NewGWorld(&mWorld, 32, &frame, nullptr, nullptr, 0) != noErr) mWorld = nullptr;
    }
    ~StWorld() {
        if (mWorld != nullptr) DisposeGWorld(mWorld);
    }
    StWorld(const StWorld&) = delete;
    StWorld& operator=(const StWorld&) = delete;
    GWorldPtr Get() const { return mWorld; }

private:
    GWorldPtr mWorld = nullptr;
};

// Plays the picture into the world; false when it is damaged.
bool Play(PicHandle picture, GWorldPtr world, const Rect& frame) {
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    // DrawPicture draws into the current port, so the caller's port and device are saved here and
    // put back whether or not the picture played.
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    DrawPicture(picture, &frame);
    // QDError tells of the latest QuickDraw work, so it is read before the port is switched back.
    const bool played = QDError() == noErr;
    SetGWorld(savedPort, savedDevice);
    return played;
}

bool WritePNG(GWorldPtr world, std::string* png) {
    GraphicsExportComponent exporter = nullptr;
    if (OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypePNG, &exporter) != noErr)
        return false;
    StHandle out(NewHandle(0));
    unsigned long written = 0;
    // The chain stops at the first step that fails, and the exporter is closed either way. The
    // output handle belongs to this function, so its bytes can still be read after that.
    const bool ok = out.Get() != nullptr &&
                    GraphicsExportSetInputPixMap(exporter, GetGWorldPixMap(world)) == noErr &&
                    GraphicsExportSetOutputHandle(exporter, out.Get()) == noErr &&
                    GraphicsExportDoExport(exporter, &written) == noErr;
    CloseComponent(exporter);
    if (ok) *png = out.Bytes();
    return ok;
}

// Carries the verdict of SizePrepared back through the signal's data pointer, so it must live
// until Decode returns.
struct Sizing {
    bool tooLarge = false;
};

// Stops a decode that would make more pixels than a picture or the clipboard holds before the
// loader allocates them: the image is then decoded at one pixel and refused.
void SizePrepared(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
    // The limit is 64 MiB / 4 = 16777216 pixels: 4096 by 4096 just passes, 4097 by 4096 does not.
    // A side is held to 32767, the largest signed 16-bit coordinate. The product is taken in 64
    // bits so that it cannot overflow.
    if (width > 32767 || height > 32767 || SInt64(width) * height > kPixelLimit) {
        static_cast<Sizing*>(data)->tooLarge = true;
        gdk_pixbuf_loader_set_size(loader, 1, 1);
    }
}

// Returns a reference that the caller must drop, or null when the image does not decode.
GdkPixbuf* Decode(const std::string& image, const std::string& mimeType, Sizing* sizing) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_mime_type(mimeType.c_str(), nullptr);
    if (loader == nullptr) return nullptr;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(SizePrepared), sizing);
    bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(image.data()),
                                      image.size(), nullptr);
    // The close stands first so that it runs even after a failed write: a loader must be closed
    // before it is released.
    ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
    GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    // The loader owns the pixbuf, so a reference is taken before the loader goes.
    if (pixbuf != nullptr) g_object_ref(pixbuf);
    g_object_unref(loader);
    return pixbuf;
}

// The pixbuf's pixels as 0xAARRGGBB, straight alpha.
std::vector<UInt32> Pixels(GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    std::vector<UInt32> pixels;
    pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows can be padded, so they are stepped by the stride. With three channels, a width
            // of 3 and a stride of 12, pixel 2 of row 1 starts at 12 + 6 = 18, not at 15.
            const guchar* p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            const UInt32 a = alpha ? p[3] : 0xFF;
            pixels.push_back(a << 24 | UInt32(p[0]) << 16 | UInt32(p[1]) << 8 | p[2]);
        }
    return pixels;
}

} // namespace

namespace ScrapPictures {

bool PictureToPNG(const std::string& picture, std::string* png) {
    Handle bytes = nullptr;
    if (picture.empty() || PtrToHand(picture.data(), &bytes, Size(picture.size())) != noErr)
        return false;
    // From here this object disposes of the handle; pict is the same handle under another type.
    StHandle held(bytes);
    auto pict = reinterpret_cast<PicHandle>(bytes);
    Rect bounds{};
    QDGetPictureBounds(pict, &bounds);
    const SInt32 width = SInt32(bounds.right) - bounds.left;
    const SInt32 height = SInt32(bounds.bottom) - bounds.top;
    if (width <= 0 || height <= 0 || SInt64(width) * height > kPixelLimit) return false;
    // The frame is moved to the origin: bounds from 10 to 110 across play into 0 to 100. A Rect
    // lists top, left, bottom, right, so the height comes first.
    const Rect frame = {0, 0, SInt16(height), SInt16(width)};
    StWorld world(frame);
    return world.Get() != nullptr && Play(pict, world.Get(), frame) && WritePNG(world.Get(), png);
}

bool ImageToPicture(const std::string& image, const std::string& mimeType, std::string* picture) {
    // The decoders give back what they could read of a stream cut off.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.data());
    if ((mimeType == "image/png" && !PNGIsWhole(bytes, image.size())) ||
        (mimeType == "image/jpeg" && !JPEGIsWhole(bytes, image.size())))
        return false;
    Sizing sizing;
    GdkPixbuf* pixbuf = Decode(image, mimeType, &sizing);
    if (pixbuf == nullptr) return false;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    std::vector<UInt32> pixels;
    if (!sizing.tooLarge) pixels = Pixels(pixbuf);
    // The pixels are copied by now, so the decoded image is let go before the picture is built.
    g_object_unref(pixbuf);
    if (sizing.tooLarge) return false;
    PicHandle pict = QDPictureFromPixels(pixels, width, height);
    if (pict == nullptr) return false;
    StHandle held(reinterpret_cast<Handle>(pict));
    // The pixel limit does not bound the recorded bytes, since the frame and opcodes add to them.
    if (GetHandleSize(held.Get()) > kScrapFlavorSizeLimit) return false;
    *picture = held.Bytes();
    return true;
}

} // namespace ScrapPictures
