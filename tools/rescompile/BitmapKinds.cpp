/*
 * Turns pictures written as rows of characters into the bytes of cursor and icon resources.
 * BitmapData picks the path by type; both paths take their pixels from Rows, which checks the
 * shape and fills image and mask in one pass. Bad input leaves as a CompileError carrying the
 * definition's file and line.
 */
#include "rescompile/BitmapKinds.h"

#include "Platform/Core/BigEndian.h"

#include <sstream>

namespace ResourceCompiler {
namespace {

struct Picture {
    std::vector<UInt8> image;
    std::vector<UInt8> mask;
};

// The rows from first on, side pixels each, as image and mask bits.
Picture Rows(const ResourceDefinition& definition, size_t first, size_t side) {
    auto fail = [&](const std::string& message) {
        throw CompileError(definition.file, definition.line, message);
    };
    // The count must match exactly, so a surplus row is refused too; a cursor has 1 + 16 strings.
    // The indexing below relies on this.
    if (definition.items.size() != first + side)
        fail("a picture of " + std::to_string(side) + " rows is needed");
    Picture picture{std::vector<UInt8>(side * side / 8), std::vector<UInt8>(side * side / 8)};
    for (size_t v = 0; v < side; ++v) {
        const std::string& row = definition.items[first + v];
        if (row.size() != side) fail("a row of " + std::to_string(side) + " pixels is needed");
        for (size_t h = 0; h < side; ++h) {
            const char c = row[h];
            if (c != '#' && c != 'o' && c != '.') fail("pixels are '#', 'o' or '.'");
            // Rows need no padding, as side is a multiple of 8. With side 16, the pixel at v 1, h
            // 9 is number 25: byte 3, bit 0x40.
            const size_t byte = (v * side + h) / 8;
            const UInt8 bit = UInt8(0x80 >> (h % 8));
            if (c == '#') picture.image[byte] |= bit;
            if (c != '.') picture.mask[byte] |= bit;
        }
    }
    return picture;
}

std::vector<UInt8> CursorData(const ResourceDefinition& definition) {
    if (definition.items.empty())
        throw CompileError(definition.file, definition.line, "a cursor needs its hot spot");
    std::istringstream hot(definition.items[0]);
    std::string word;
    // The -1 survives when the string ends early: "hotspot 3" leaves h at -1, which the range test
    // refuses.
    int v = -1, h = -1;
    hot >> word >> v >> h;
    if (word != "hotspot" || v < 0 || v > 15 || h < 0 || h > 15)
        throw CompileError(definition.file, definition.line,
                           "a cursor begins with \"hotspot V H\", each 0 to 15");
    Picture picture = Rows(definition, 1, 16);
    std::vector<UInt8> data = picture.image;
    data.insert(data.end(), picture.mask.begin(), picture.mask.end());
    AppendBE16(data, UInt16(v));
    AppendBE16(data, UInt16(h));
    return data;
}

std::vector<UInt8> IconData(const ResourceDefinition& definition, size_t side) {
    Picture picture = Rows(definition, 0, side);
    std::vector<UInt8> data = picture.image;
    data.insert(data.end(), picture.mask.begin(), picture.mask.end());
    return data;
}

} // namespace

bool IsBitmapKind(ResType type) {
    return type == FourCC("CURS") || type == FourCC("ICN#") || type == FourCC("ics#");
}

std::vector<UInt8> BitmapData(const ResourceDefinition& definition) {
    if (definition.type == FourCC("CURS")) return CursorData(definition);
    // Other types would be read as 16-pixel icons, so IsBitmapKind has to be asked first.
    return IconData(definition, definition.type == FourCC("ICN#") ? 32 : 16);
}

} // namespace ResourceCompiler
