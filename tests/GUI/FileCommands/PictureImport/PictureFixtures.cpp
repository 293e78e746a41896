/*
 * Builds the picture files: GIF and PICT bytes are assembled in a string and written in one go,
 * while the other formats pass through GdkPixbuf or Cairo, whose failures come back as false. GIF
 * numbers go low byte first and PICT numbers high byte first, so each has its own helper.
 */
#include "PictureFixtures.h"

#include "Support/FileBytes.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <vector>

namespace PictureFixtures {

namespace {

void Put16(std::string& bytes, unsigned value) {
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
}

void PutLE16(std::string& bytes, unsigned value) {
    bytes += char(value & 0xFF);
    bytes += char(value >> 8);
}

// A two-colour GIF whose pixels are all colour 0. Every pixel's code follows a clear code, so
// the code table never grows and every code takes three bits.
std::string GIFBytes(int width, int height) {
    std::string bytes = "GIF89a";
    PutLE16(bytes, unsigned(width));
    PutLE16(bytes, unsigned(height));
    bytes += char(0x80); // a global colour table of two colours
    bytes += '\0';
    bytes += '\0';
    // The length is given because the literal holds zero bytes, which would otherwise end it
    // early.
    bytes += std::string("\xFF\x00\x00\x00\x00\xFF", 6);
    bytes += ',';
    PutLE16(bytes, 0);
    PutLE16(bytes, 0);
    PutLE16(bytes, unsigned(width));
    PutLE16(bytes, unsigned(height));
    bytes += '\0';
    bytes += char(2); // minimum code size
    // With a minimum code size of 2, code 4 clears the table and 5 ends the data. A 7 by 5 picture
    // makes 71 codes, 213 bits, 27 bytes.
    std::vector<unsigned> codes;
    for (int i = 0; i < width * height; ++i) {
        codes.push_back(4);
        codes.push_back(0);
    }
    codes.push_back(5);
    std::string data;
    unsigned accumulator = 0, bits = 0;
    for (unsigned code : codes) {
        // Codes are packed from the low bits up: 4, 0, 4 give 0x104, so byte 0x04 goes out and one
        // bit stays for the next.
        accumulator |= code << bits;
        bits += 3;
        while (bits >= 8) {
            data += char(accumulator & 0xFF);
            accumulator >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) data += char(accumulator & 0xFF);
    // A block's length is a single byte, so data is cut at 255; the zero byte after the loop ends
    // the list.
    for (size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        bytes += char(block.size());
        bytes += block;
    }
    bytes += '\0';
    bytes += ';';
    return bytes;
}

} // namespace

bool WritePicture(const std::filesystem::path& path, const std::string& format, int width,
                  int height) {
    if (format == "gif") {
        TestFiles::WriteFile(path, GIFBytes(width, height));
        return true;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height);
    if (pixbuf == nullptr) return false;
    gdk_pixbuf_fill(pixbuf, 0x3366CCFF);
    const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), format.c_str(), nullptr, nullptr);
    g_object_unref(pixbuf);
    return saved;
}

bool WritePDF(const std::filesystem::path& path, double width, double height) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 0, width / 2, height / 2);
    cairo_fill(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishing writes out what is pending, so the status is read after it and before the surface
    // is destroyed.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

void WritePICT(const std::filesystem::path& path, const Rect& frame, size_t length) {
    std::string bytes(512, '\0');
    Put16(bytes, 0); // the size: unused in version 2
    // The cast keeps the bits of a negative coordinate: -32768 is written as 80 00.
    Put16(bytes, UInt16(frame.top));
    Put16(bytes, UInt16(frame.left));
    Put16(bytes, UInt16(frame.bottom));
    Put16(bytes, UInt16(frame.right));
    Put16(bytes, 0x0011); // version 2
    Put16(bytes, 0x02FF);
    // Leaves room for the closing opcode: for a length of 700 the padding stops at 698. An odd
    // length comes out one byte longer.
    while (bytes.size() + 2 < length)
        Put16(bytes, 0x0000); // no-op
    Put16(bytes, 0x00FF);     // end of picture
    TestFiles::WriteFile(path, bytes);
}

} // namespace PictureFixtures
