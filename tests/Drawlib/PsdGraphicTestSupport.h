#pragma once
// A writer of small graphics in the second vector format, opcode by opcode, for the reader's
// tests. Steps are written as the item's flag byte expects them; colours are given as RGB bytes
// or as a palette colour, whose RGB bytes the library's palette gives.

#include "Drawlib/d_colormatch.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacTypes.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace psd_test {

using Bytes = std::vector<UInt8>;

// Steps of the default encoding (flag byte without 0x04 and 0x08).
inline Bytes MarkedStep(SInt16 x, SInt16 y) { // to an absolute point
    Bytes b{0x80};
    AppendBE16(b, UInt16(x));
    AppendBE16(b, UInt16(y));
    return b;
}
inline Bytes RelativeStep(SInt8 dx, SInt8 dy) { // to (x - dx, y - dy)
    return {UInt8(dx), UInt8(dy)};
}
// A step of flag 0x04, and one of flag 0x08's absolute steps without its step byte.
inline Bytes AbsoluteStep(SInt16 x, SInt16 y) {
    Bytes b;
    AppendBE16(b, UInt16(x));
    AppendBE16(b, UInt16(y));
    return b;
}

class PsdGraphicBuilder {
public:
    PsdGraphicBuilder(SInt16 originX, SInt16 originY, UInt16 width, SInt16 verticalExtent,
                      UInt32 colorUse = 1, SInt16 itemLimit = 0x7FFF) {
        AppendBE16(fHeader, UInt16(originX));
        AppendBE16(fHeader, UInt16(originY));
        AppendBE16(fHeader, width);
        AppendBE16(fHeader, UInt16(verticalExtent));
        AppendBE32(fHeader, colorUse);
        AppendBE16(fHeader, 0);
        AppendBE16(fHeader, UInt16(itemLimit));
    }

    PsdGraphicBuilder& FillColor(UInt8 r, UInt8 g, UInt8 b) { return Op(14, {r, g, b}); }
    PsdGraphicBuilder& FrameColor(UInt8 r, UInt8 g, UInt8 b) { return Op(15, {r, g, b}); }
    PsdGraphicBuilder& FillColorOf(Vexcolor c) {
        const VexRGB rgb = PaletteVexRGB(c);
        return FillColor(rgb.red, rgb.green, rgb.blue);
    }
    PsdGraphicBuilder& FrameColorOf(Vexcolor c) {
        const VexRGB rgb = PaletteVexRGB(c);
        return FrameColor(rgb.red, rgb.green, rgb.blue);
    }
    PsdGraphicBuilder& FrameWidth(UInt8 elevenths) { return Op(12, {elevenths}); }
    PsdGraphicBuilder& Box(UInt8 flags, SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2) {
        Op(2, {flags});
        for (SInt16 v : {x1, y1, x2, y2})
            AppendBE16(fStream, UInt16(v));
        return *this;
    }
    // Opcode 8, or 1 for a framed polygon.
    PsdGraphicBuilder& Polygon(UInt8 flags, std::initializer_list<Bytes> steps, UInt8 opcode = 8) {
        Op(opcode, {flags});
        AppendBE16(fStream, UInt16(steps.size()));
        return Steps(steps);
    }
    // The command string's counts are its bytes; the first step is the start point.
    PsdGraphicBuilder& PackedPolygon(UInt8 flags, const std::string& commands,
                                     std::initializer_list<Bytes> steps) {
        Op(11, {flags, 0, 0, 0, 0, 0});
        fStream.insert(fStream.end(), commands.begin(), commands.end());
        fStream.push_back(0);
        return Steps(steps);
    }
    PsdGraphicBuilder& Raw(const Bytes& bytes) {
        fStream.insert(fStream.end(), bytes.begin(), bytes.end());
        return *this;
    }

    // The header with the stream's length, then the stream.
    Bytes Graphic() const {
        Bytes out = fHeader;
        AppendBE16(out, UInt16(fStream.size()));
        out.insert(out.end(), fStream.begin(), fStream.end());
        return out;
    }

private:
    PsdGraphicBuilder& Op(UInt8 opcode, std::initializer_list<UInt8> operands) {
        fStream.push_back(opcode);
        fStream.insert(fStream.end(), operands);
        return *this;
    }
    PsdGraphicBuilder& Steps(std::initializer_list<Bytes> steps) {
        for (const Bytes& s : steps)
            Raw(s);
        return *this;
    }

    Bytes fHeader;
    Bytes fStream;
};

// A red box framed in black, a blue polygon of absolute steps and a grey framed polygon over
// the bottom, coloured by palette colours, in a 200 x 100 drawing whose origin is its top left
// corner. The colour use is 0, so the first use scans it.
inline Bytes ClassColoured() {
    return PsdGraphicBuilder(0, 100, 200, -100, 0)
        .FillColorOf(89)
        .FrameColorOf(17)
        .FrameWidth(11)
        .Box(0x03, 10, 10, 60, 60)
        .FillColorOf(101)
        .Polygon(0x05, {AbsoluteStep(100, 10), AbsoluteStep(180, 10), AbsoluteStep(140, 90)})
        .FillColorOf(9)
        .Polygon(0x01, {MarkedStep(0, 95), RelativeStep(-100, 0), RelativeStep(0, 10)}, 1)
        .Graphic();
}

} // namespace psd_test
