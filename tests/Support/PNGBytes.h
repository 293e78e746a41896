#pragma once
// PNG files written by the tests themselves (through zlib): 8-bit RGB pictures of any size,
// each row compressed as it is made, and pictures whose header claims a size their data lacks.
// Link with zlib ("z").

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace TestPNG {

struct RGB {
    std::uint8_t r, g, b;
};

inline void PutWord(std::string& out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((word >> shift) & 0xFF);
}

inline void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutWord(out, std::uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutWord(out, std::uint32_t(
                     crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

inline std::string Header(std::uint32_t width, std::uint32_t height) {
    std::string ihdr;
    PutWord(ihdr, width);
    PutWord(ihdr, height);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, no interlace
    std::string out("\x89PNG\r\n\x1a\n", 8);
    PutChunk(out, "IHDR", ihdr);
    return out;
}

// A width by height picture of the colour each pixel function gives.
inline std::string Picture(std::uint32_t width, std::uint32_t height,
                           const std::function<RGB(std::uint32_t x, std::uint32_t y)>& pixel) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    std::string compressed;
    std::vector<Bytef> row(1 + std::size_t(width) * 3), chunk(1 << 16);
    for (std::uint32_t y = 0; y < height; ++y) {
        row[0] = 0; // no filter
        for (std::uint32_t x = 0; x < width; ++x) {
            const RGB c = pixel(x, y);
            row[1 + x * 3] = c.r, row[2 + x * 3] = c.g, row[3 + x * 3] = c.b;
        }
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = chunk.data();
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(chunk.data()),
                              chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::string out = Header(width, height);
    PutChunk(out, "IDAT", compressed);
    PutChunk(out, "IEND", "");
    return out;
}

inline std::string Solid(std::uint32_t width, std::uint32_t height, RGB colour) {
    return Picture(width, height, [colour](std::uint32_t, std::uint32_t) { return colour; });
}

// A whole file whose header gives the size, with the data of one row only.
inline std::string Claiming(std::uint32_t width, std::uint32_t height) {
    std::string out = Header(width, height);
    const std::string row(1 + 3, '\0');
    uLongf size = compressBound(uLong(row.size()));
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
             reinterpret_cast<const Bytef*>(row.data()), uLong(row.size()));
    compressed.resize(size);
    PutChunk(out, "IDAT", compressed);
    PutChunk(out, "IEND", "");
    return out;
}

} // namespace TestPNG
