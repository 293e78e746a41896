/*
 * Encodes one image to a JPEG in memory, row by row, and answers only its size.
 */
#include "JpegFloor.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

std::size_t EncodeJPEG(const std::uint8_t* pixels, std::size_t width, std::size_t height) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    // On a little-endian machine an alpha-first 32-bit pixel lies in memory as B, G, R and an
    // ignored byte. jpeg_set_defaults picks its settings from this value, so it must be set first.
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 50, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<std::uint8_t*>(pixels + std::size_t(info.next_scanline) * width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocates the buffer, and destroying the compressor leaves it to the caller.
    std::free(buffer);
    return size;
}
