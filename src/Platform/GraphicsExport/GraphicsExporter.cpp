#include "Platform/GraphicsExport/GraphicsExport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Quartz/CGObjects.h"

#include <cairo.h>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <vector>

struct GraphicsExporter {
    OSType format = 0;
    CGImageRef image = nullptr;
    PixMapHandle pixmap = nullptr;
    Handle output = nullptr;
    bool toFile = false;
    FSSpec file{};
    OSType fileType = 0;
    OSType creator = 0;
    CodecQ quality = codecNormalQuality;
    Fixed resolution = Fixed(72) << 16;
    UInt8 resolutionUnit = kGraphicsExportPerInch;
};

namespace {

// The image's pixels: Cairo's premultiplied ARGB32, B, G, R, A in memory on this host.
struct Pixels {
    const UInt8* data;
    size_t stride, width, height;
};

bool PixelsOf(CGImageRef image, Pixels* pixels) {
    cairo_surface_t* surface = image->pixels.get();
    if (surface == nullptr) return false;
    cairo_surface_flush(surface);
    *pixels = {cairo_image_surface_get_data(surface),
               size_t(cairo_image_surface_get_stride(surface)), image->width, image->height};
    return pixels->data != nullptr;
}

bool PixelsOf(PixMapHandle pixmap, Pixels* pixels) {
    if (pixmap == nullptr || GetPixDepth(pixmap) != 32) return false;
    Rect bounds;
    GetPixBounds(pixmap, &bounds);
    *pixels = {reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixmap)),
               size_t(GetPixRowBytes(pixmap)), size_t(SInt32(bounds.right) - bounds.left),
               size_t(SInt32(bounds.bottom) - bounds.top)};
    return pixels->data != nullptr;
}

// What a JPEG file records of the resolution: its JFIF density.
struct Density {
    UInt8 unit;
    UInt16 x, y;
};

Density DensityOf(Fixed resolution, UInt8 unit) {
    if (resolution <= 0) return {kGraphicsExportAspectOnly, 1, 1};
    double dots = double(resolution) / 65536.0;
    if (unit == kGraphicsExportPerCentimetre) dots /= 2.54;
    const long whole = std::lround(dots);
    const UInt16 value = UInt16(whole < 1 ? 1 : whole > 0xFFFF ? 0xFFFF : whole);
    return {unit == kGraphicsExportPerCentimetre ? kGraphicsExportPerCentimetre
                                                 : kGraphicsExportPerInch,
            value, value};
}

struct JPEGError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JPEGExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JPEGError*>(info->err)->jump, 1);
}

void JPEGQuiet(j_common_ptr, int) {}

// JPEG has no alpha: the premultiplied colours are written as they stand, so transparent parts
// come out as if over black.
bool EncodeJPEG(const Pixels& pixels, int quality, const Density& density,
                std::vector<UInt8>* out) {
    jpeg_compress_struct info;
    JPEGError error;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JPEGExit;
    error.manager.emit_message = JPEGQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(pixels.width);
    info.image_height = JDIMENSION(pixels.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.density_unit = density.unit;
    info.X_density = density.x;
    info.Y_density = density.y;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<UInt8*>(pixels.data + info.next_scanline * pixels.stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    bool ok = buffer != nullptr;
    if (ok) out->assign(buffer, buffer + size);
    std::free(buffer);
    return ok;
}

// PNG keeps the alpha: the colours are written unpremultiplied.
bool EncodePNG(const Pixels& pixels, std::vector<UInt8>* out) {
    std::vector<UInt8> rgba(pixels.width * pixels.height * 4);
    for (size_t y = 0; y < pixels.height; ++y) {
        const UInt8* in = pixels.data + y * pixels.stride;
        UInt8* line = rgba.data() + y * pixels.width * 4;
        for (size_t x = 0; x < pixels.width; ++x, in += 4, line += 4) {
            const UInt32 a = in[3];
            auto plain = [a](UInt32 c) { return a == 0 ? 0 : UInt8((c * 255 + a / 2) / a); };
            line[0] = plain(in[2]), line[1] = plain(in[1]), line[2] = plain(in[0]);
            line[3] = UInt8(a);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(pixels.width);
    image.height = png_uint_32(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) || size == 0)
        return false;
    out->resize(size);
    bool ok = png_image_write_to_memory(&image, out->data(), &size, 0, rgba.data(), 0, nullptr);
    png_image_free(&image);
    if (ok) out->resize(size);
    return ok;
}

// The codecs' quality scale on libjpeg's 1 to 100.
int JPEGQuality(CodecQ quality) {
    int q = int((quality * 100 + codecLosslessQuality / 2) / codecLosslessQuality);
    return q < 1 ? 1 : q > 100 ? 100 : q;
}

// Replaces the output file's data fork by the data, creating the file when there is none.
OSErr WriteFile(const GraphicsExporter& ci, const std::vector<UInt8>& data) {
    OSErr err = FSpCreate(&ci.file, ci.creator, ci.fileType, -1);
    if (err != noErr && err != dupFNErr) return err;
    SInt16 refNum = 0;
    err = FSpOpenDF(&ci.file, fsRdWrPerm, &refNum);
    if (err != noErr) return err;
    err = SetEOF(refNum, 0);
    SInt32 count = SInt32(data.size());
    if (err == noErr) err = FSWrite(refNum, &count, data.data());
    const OSErr closed = FSClose(refNum);
    return err != noErr ? err : closed;
}

} // namespace

OSErr OpenADefaultComponent(OSType componentType, OSType componentSubType,
                            GraphicsExportComponent* ci) {
    if (ci == nullptr) return paramErr;
    *ci = nullptr;
    if (componentType != GraphicsExporterComponentType ||
        (componentSubType != kQTFileTypeJPEG && componentSubType != kQTFileTypePNG))
        return badComponentType;
    *ci = new GraphicsExporter;
    (*ci)->format = componentSubType;
    return noErr;
}

ComponentResult GraphicsExportSetInputCGImage(GraphicsExportComponent ci, CGImageRef image) {
    if (ci == nullptr) return paramErr;
    CGImageRetain(image);
    CGImageRelease(ci->image);
    ci->image = image;
    return noErr;
}

ComponentResult GraphicsExportSetInputPixMap(GraphicsExportComponent ci, PixMapHandle pixmap) {
    if (ci == nullptr || pixmap == nullptr || GetPixDepth(pixmap) != 32) return paramErr;
    CGImageRelease(ci->image);
    ci->image = nullptr;
    ci->pixmap = pixmap;
    return noErr;
}

ComponentResult GraphicsExportSetOutputHandle(GraphicsExportComponent ci, Handle h) {
    if (ci == nullptr) return paramErr;
    ci->output = h;
    ci->toFile = false;
    return noErr;
}

ComponentResult GraphicsExportSetOutputFile(GraphicsExportComponent ci, const FSSpec* file) {
    if (ci == nullptr || file == nullptr) return paramErr;
    ci->file = *file;
    ci->toFile = true;
    ci->output = nullptr;
    return noErr;
}

ComponentResult GraphicsExportSetOutputFileTypeAndCreator(GraphicsExportComponent ci,
                                                          OSType fileType, OSType creator) {
    if (ci == nullptr) return paramErr;
    ci->fileType = fileType;
    ci->creator = creator;
    return noErr;
}

ComponentResult GraphicsExportSetResolution(GraphicsExportComponent ci, Fixed horizontal,
                                            Fixed vertical) {
    if (ci == nullptr || horizontal < 0 || vertical < 0) return paramErr;
    // JFIF keeps one unit for both; the horizontal resolution stands for both.
    ci->resolution = horizontal;
    return noErr;
}

ComponentResult GraphicsExportSetResolutionUnit(GraphicsExportComponent ci, UInt8 unit) {
    if (ci == nullptr || unit > kGraphicsExportPerCentimetre) return paramErr;
    ci->resolutionUnit = unit;
    return noErr;
}

ComponentResult GraphicsExportSetCompressionQuality(GraphicsExportComponent ci, CodecQ quality) {
    if (ci == nullptr || quality > codecLosslessQuality) return paramErr;
    ci->quality = quality;
    return noErr;
}

ComponentResult GraphicsExportGetCompressionQuality(GraphicsExportComponent ci, CodecQ* quality) {
    if (ci == nullptr || quality == nullptr) return paramErr;
    *quality = ci->quality;
    return noErr;
}

ComponentResult GraphicsExportDoExport(GraphicsExportComponent ci,
                                       unsigned long* actualSizeWritten) {
    if (actualSizeWritten != nullptr) *actualSizeWritten = 0;
    if (ci == nullptr || (ci->image == nullptr && ci->pixmap == nullptr) ||
        (ci->output == nullptr && !ci->toFile))
        return paramErr;
    Pixels pixels;
    if (ci->image != nullptr ? !PixelsOf(ci->image, &pixels) : !PixelsOf(ci->pixmap, &pixels))
        return paramErr;
    std::vector<UInt8> data;
    bool ok = ci->format == kQTFileTypeJPEG
                  ? EncodeJPEG(pixels, JPEGQuality(ci->quality),
                               DensityOf(ci->resolution, ci->resolutionUnit), &data)
                  : EncodePNG(pixels, &data);
    if (!ok || data.empty()) return exportCodecErr;
    if (ci->toFile) {
        const OSErr err = WriteFile(*ci, data);
        if (err == noErr && actualSizeWritten != nullptr) *actualSizeWritten = data.size();
        return err;
    }
    SetHandleSize(ci->output, Size(data.size()));
    if (MemError() != noErr || GetHandleSize(ci->output) != Size(data.size())) return memFullErr;
    std::memcpy(*ci->output, data.data(), data.size());
    if (actualSizeWritten != nullptr) *actualSizeWritten = data.size();
    return noErr;
}

OSErr CloseComponent(GraphicsExportComponent ci) {
    if (ci == nullptr) return paramErr;
    CGImageRelease(ci->image);
    delete ci;
    return noErr;
}
