/*
 * Finds the palette index nearest to a colour given as CMYK or RGB, and maps indexes to greys.
 * CMYKVexcolor and RGBVexcolor share the Nearest search and differ in their distance function,
 * while MatchPaletteColorToDefaultIndex scans the 16-bit palette itself. The monochrome functions
 * look up an index's inks in theCMYKList and pass them to CMYKVexcolor, whose candidates come from
 * myCMYKList through VexcolorPrinterCMYK, so both lists need to agree.
 */
#include "Drawlib/d_colormatch.h"

#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFirstColorIndex = 35;
// The limits are exclusive: 18 searches the indexes 1 to 17, and 20 adds 18 and 19.
constexpr int kGreyLimit = 18;
constexpr int kFineGreyLimit = 20;
constexpr int kGreyPercentCap = 100;
constexpr int kMonoLevelCap = 15;
constexpr int kMonochromeFlags = kMatchFineGreys | kMatchGreysOnly;

int SearchLimit(UInt16 flags) {
    return (flags & kMatchFineGreys) != 0 ? kFineGreyLimit : kGreyLimit;
}

// The index with the least distance over the greys 1 to limit - 1 and, unless greysOnly, the
// colours from 35 on; the first of equals wins and an exact match ends the search.
template <typename Distance> Vexcolor Nearest(int limit, bool greysOnly, Distance distance) {
    Vexcolor best = kBlackVexcolor;
    // A negative distance means that no candidate has been seen yet, so the first one is always
    // taken.
    long bestDistance = -1;
    auto consider = [&](int index) {
        const long d = distance(index);
        if (bestDistance < 0 || d < bestDistance) {
            best = Vexcolor(index);
            bestDistance = d;
        }
        return d == 0;
    };
    for (int i = 1; i < limit; ++i)
        if (consider(i)) return best;
    if (greysOnly) return best;
    for (int i = kFirstColorIndex; i < VEX_COLOR_COUNT; ++i)
        if (consider(i)) return best;
    return best;
}

// One percentage of a packed printer CMYK: 0 C, 1 M, 2 Y, 3 K.
int CMYKByte(UInt32 packed, int which) {
    return int((packed >> (8 * which)) & 0xFF);
}

} // namespace

Vexcolor CMYKVexcolor(UInt8 c, UInt8 m, UInt8 y, UInt8 k, UInt16 flags) {
    const int limit = SearchLimit(flags);
    if ((flags & kMatchGreysOnly) != 0 || (c == m && m == y)) {
        // The inks are weighted 2, 4 and 1 out of 7, so equal inks keep their value. With c 70, m
        // 35, y 0 and k 10 this is 10 + 280 / 7 = 50. The cap matters when k comes on top of heavy
        // inks.
        const int grey = std::min(k + (y + 2 * c + 4 * m) / 7, kGreyPercentCap);
        return Nearest(limit, true, [grey](int i) {
            // Greys are compared by their black ink alone.
            return std::abs(CMYKByte(VexcolorPrinterCMYK(Vexcolor(i)), 3) - grey);
        });
    }
    return Nearest(limit, false, [&](int i) {
        const UInt32 e = VexcolorPrinterCMYK(Vexcolor(i));
        return std::abs(CMYKByte(e, 0) - c) + std::abs(CMYKByte(e, 1) - m) +
               std::abs(CMYKByte(e, 2) - y) + std::abs(CMYKByte(e, 3) - k);
    });
}

VexRGB PaletteVexRGB(Vexcolor index) {
    // Larger values become -1, which yields black; a plain cast to 16 bits could wrap them onto a
    // valid index, as 65537 would become 1.
    const RGBColor c = GetDrawLibColor(index < VEX_COLOR_COUNT ? SInt16(index) : SInt16(-1));
    return {UInt8(c.red >> 8), UInt8(c.green >> 8), UInt8(c.blue >> 8), 0};
}

Vexcolor RGBVexcolor(UInt8 r, UInt8 g, UInt8 b, VexcolorRGBLookup lookup, UInt16 flags) {
    if (lookup == nullptr) return kBlackVexcolor;
    const int limit = SearchLimit(flags);
    if ((flags & kMatchGreysOnly) != 0 || (r == g && g == b)) {
        // Unequal components get here only with kMatchGreysOnly, and their plain average is used:
        // 30, 60 and 90 give 60. Each candidate is judged by its red component alone.
        const int grey = (r + g + b) / 3;
        return Nearest(limit, true,
                       [&](int i) { return std::abs(lookup(Vexcolor(i)).red - grey); });
    }
    return Nearest(limit, false, [&](int i) {
        const VexRGB e = lookup(Vexcolor(i));
        return std::abs(e.red - r) + std::abs(e.green - g) + std::abs(e.blue - b);
    });
}

Vexcolor MatchPaletteColorToDefaultIndex(const RGBColor& rgb) {
    if (the256DefaultPalette == nullptr) return kNoColor;
    Vexcolor best = 1;
    long bestDistance = -1;
    // Unlike Nearest, this also considers the indexes 18 to 34. Index 0 is left out because it
    // stands for no colour, and the lowest index wins a tie.
    for (int i = 1; i < VEX_COLOR_COUNT; ++i) {
        const RGBColor& e = the256DefaultPalette[i];
        const long d = std::labs(long(e.red) - rgb.red) + std::labs(long(e.green) - rgb.green) +
                       std::labs(long(e.blue) - rgb.blue);
        if (bestDistance < 0 || d < bestDistance) {
            best = Vexcolor(i);
            bestDistance = d;
        }
    }
    return best;
}

Vexcolor MatchColorToMonochromeDefaultIndex(const RGBColor& rgb) {
    const Vexcolor index = MatchPaletteColorToDefaultIndex(rgb);
    // Indexes below 35 pass through unchanged, including the 0 returned without a palette.
    if (index < Vexcolor(kFirstColorIndex)) return index;
    return MonoColorCode(SInt16(index - kFirstColorIndex));
}

Vexcolor MonochromizeVexcolor(Vexcolor index) {
    const int i = int(index & 0xFF);
    if (i == 0) return kNoColor;
    const s_IntCMYK& e = theCMYKList[size_t(i - 1)];
    // These flags keep the search to the indexes 1 to 19, so the result is a grey even for a
    // strong colour.
    return CMYKVexcolor(e.c, e.m, e.y, e.k, kMonochromeFlags);
}

Vexcolor MonoviewVexcolor(Vexcolor index) {
    return MonochromizeVexcolor(index);
}

SInt16 MonoMapVexcolor(Vexcolor index) {
    const int i = int(index & 0xFF);
    if (i == 0) return 0;
    const s_IntCMYK& e = theCMYKList[size_t(i - 1)];
    const int grey = int(CMYKVexcolor(e.c, e.m, e.y, e.k, kMatchGreysOnly));
    // Levels start at 0 for index 1. Index 16 gives 15, and 17 is capped to 15 as well.
    return SInt16(std::min(grey == 0 ? 0 : grey - 1, kMonoLevelCap));
}

Vexcolor LightviewVexcolor(Vexcolor color) {
    // Only the low byte is passed on, so the argument has to be a palette index, not a direct
    // colour.
    return LightenColorCode(UInt8(color));
}

Vexcolor InvertVexcolor(Vexcolor color) {
    return InvertColorCode(UInt8(color));
}
