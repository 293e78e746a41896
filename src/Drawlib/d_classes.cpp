#include "Drawlib/d_classes.h"

#include <string_view>
#include <utility>

// The canned tables. The type objects own these records; the colours here are the ones the
// colour dialogs offer until the type effects bring their own.

namespace {

constexpr UInt8 kSetStride = 12;
constexpr int kSetBytes = 2 * kSetStride;
constexpr UInt8 kFirstOwnSurface = 2;

constexpr UInt8 kAsSet = 0;
constexpr UInt8 kNoneIsBlack = 24;
constexpr UInt8 kWhiteIsNone = 46;
constexpr UInt8 kFixed = 69;
constexpr UInt8 kBlack = 17, kWhite = 1, kMidGrey = 9;

// The canned colour sets shared by every class: the colour of each surface in turn.
constexpr UInt8 kCannedColorsets[kCannedColorsetCount][kSetBytes] = {
    // 0: black ink: black, black outline, grey shadow, white highlight
    {17, 17, 9, 1, 17, 17, 9, 1, 17, 17, 9, 1, 17, 17, 9, 1, 17, 17, 9, 1, 17, 17, 9, 1},
    // 1: red: full face, dark outline, grey shadow, pale highlight, tints and shades
    {89, 125, 9,  35,  71, 107, 53, 125, 89, 125, 9,  35,
     71, 107, 53, 125, 89, 125, 9,  35,  71, 107, 53, 125},
    // 2: vermilion: full face, dark outline, grey shadow, pale highlight, tints and shades
    {90, 126, 9,  36,  72, 108, 54, 126, 90, 126, 9,  36,
     72, 108, 54, 126, 90, 126, 9,  36,  72, 108, 54, 126},
    // 3: orange: full face, dark outline, grey shadow, pale highlight, tints and shades
    {91, 127, 9,  37,  73, 109, 55, 127, 91, 127, 9,  37,
     73, 109, 55, 127, 91, 127, 9,  37,  73, 109, 55, 127},
    // 4: amber: full face, dark outline, grey shadow, pale highlight, tints and shades
    {92, 128, 9,  38,  74, 110, 56, 128, 92, 128, 9,  38,
     74, 110, 56, 128, 92, 128, 9,  38,  74, 110, 56, 128},
    // 5: yellow: full face, dark outline, grey shadow, pale highlight, tints and shades
    {93, 129, 9,  39,  75, 111, 57, 129, 93, 129, 9,  39,
     75, 111, 57, 129, 93, 129, 9,  39,  75, 111, 57, 129},
    // 6: lime: full face, dark outline, grey shadow, pale highlight, tints and shades
    {94, 130, 9,  40,  76, 112, 58, 130, 94, 130, 9,  40,
     76, 112, 58, 130, 94, 130, 9,  40,  76, 112, 58, 130},
    // 7: chartreuse: full face, dark outline, grey shadow, pale highlight, tints and shades
    {95, 131, 9,  41,  77, 113, 59, 131, 95, 131, 9,  41,
     77, 113, 59, 131, 95, 131, 9,  41,  77, 113, 59, 131},
    // 8: green: full face, dark outline, grey shadow, pale highlight, tints and shades
    {96, 132, 9,  42,  78, 114, 60, 132, 96, 132, 9,  42,
     78, 114, 60, 132, 96, 132, 9,  42,  78, 114, 60, 132},
    // 9: jade: full face, dark outline, grey shadow, pale highlight, tints and shades
    {97, 133, 9,  43,  79, 115, 61, 133, 97, 133, 9,  43,
     79, 115, 61, 133, 97, 133, 9,  43,  79, 115, 61, 133},
    // 10: cyan: full face, dark outline, grey shadow, pale highlight, tints and shades
    {98, 134, 9,  44,  80, 116, 62, 134, 98, 134, 9,  44,
     80, 116, 62, 134, 98, 134, 9,  44,  80, 116, 62, 134},
    // 11: azure: full face, dark outline, grey shadow, pale highlight, tints and shades
    {99, 135, 9,  45,  81, 117, 63, 135, 99, 135, 9,  45,
     81, 117, 63, 135, 99, 135, 9,  45,  81, 117, 63, 135},
    // 12: sky blue: full face, dark outline, grey shadow, pale highlight, tints and shades
    {100, 136, 9,  46,  82,  118, 64, 136, 100, 136, 9,  46,
     82,  118, 64, 136, 100, 136, 9,  46,  82,  118, 64, 136},
    // 13: blue: full face, dark outline, grey shadow, pale highlight, tints and shades
    {101, 137, 9,  47,  83,  119, 65, 137, 101, 137, 9,  47,
     83,  119, 65, 137, 101, 137, 9,  47,  83,  119, 65, 137},
    // 14: indigo: full face, dark outline, grey shadow, pale highlight, tints and shades
    {102, 138, 9,  48,  84,  120, 66, 138, 102, 138, 9,  48,
     84,  120, 66, 138, 102, 138, 9,  48,  84,  120, 66, 138},
    // 15: violet: full face, dark outline, grey shadow, pale highlight, tints and shades
    {103, 139, 9,  49,  85,  121, 67, 139, 103, 139, 9,  49,
     85,  121, 67, 139, 103, 139, 9,  49,  85,  121, 67, 139},
    // 16: purple: full face, dark outline, grey shadow, pale highlight, tints and shades
    {104, 140, 9,  50,  86,  122, 68, 140, 104, 140, 9,  50,
     86,  122, 68, 140, 104, 140, 9,  50,  86,  122, 68, 140},
    // 17: magenta: full face, dark outline, grey shadow, pale highlight, tints and shades
    {105, 141, 9,  51,  87,  123, 69, 141, 105, 141, 9,  51,
     87,  123, 69, 141, 105, 141, 9,  51,  87,  123, 69, 141},
    // 18: crimson: full face, dark outline, grey shadow, pale highlight, tints and shades
    {106, 142, 9,  52,  88,  124, 70, 142, 106, 142, 9,  52,
     88,  124, 70, 142, 106, 142, 9,  52,  88,  124, 70, 142},
    // 19: red and cyan
    {89, 17,  98, 107, 80, 125, 62, 17,  89, 17,  98, 107,
     80, 125, 62, 17,  89, 17,  98, 107, 80, 125, 62, 17},
    // 20: orange and sky blue
    {91, 17,  100, 109, 82, 127, 64,  17,  91, 17,  100, 109,
     82, 127, 64,  17,  91, 17,  100, 109, 82, 127, 64,  17},
    // 21: yellow and indigo
    {93, 17,  102, 111, 84, 129, 66,  17,  93, 17,  102, 111,
     84, 129, 66,  17,  93, 17,  102, 111, 84, 129, 66,  17},
    // 22: chartreuse and purple
    {95, 17,  104, 113, 86, 131, 68,  17,  95, 17,  104, 113,
     86, 131, 68,  17,  95, 17,  104, 113, 86, 131, 68,  17},
    // 23: jade and crimson
    {97, 17,  106, 115, 88, 133, 70,  17,  97, 17,  106, 115,
     88, 133, 70,  17,  97, 17,  106, 115, 88, 133, 70,  17},
    // 24: azure and vermilion
    {99, 17,  90, 117, 72, 135, 54, 17,  99, 17,  90, 117,
     72, 135, 54, 17,  99, 17,  90, 117, 72, 135, 54, 17},
    // 25: blue and amber
    {101, 17,  92, 119, 74,  137, 56, 17,  101, 17,  92, 119,
     74,  137, 56, 17,  101, 17,  92, 119, 74,  137, 56, 17},
    // 26: violet and lime
    {103, 17,  94, 121, 76,  139, 58, 17,  103, 17,  94, 121,
     76,  139, 58, 17,  103, 17,  94, 121, 76,  139, 58, 17},
    // 27: magenta and green
    {105, 17,  96, 123, 78,  141, 60, 17,  105, 17,  96, 123,
     78,  141, 60, 17,  105, 17,  96, 123, 78,  141, 60, 17},
    // 28: white on black: white face, black outline, dark grey shadow
    {1, 17, 13, 5, 1, 17, 13, 5, 1, 17, 13, 5, 1, 17, 13, 5, 1, 17, 13, 5, 1, 17, 13, 5},
    // 29: outline only: no face, black outline
    {0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17, 0, 17},
    // 30: greys: light to dark
    {3, 17, 5, 7, 9, 11, 13, 15, 3, 17, 5, 7, 9, 11, 13, 15, 3, 17, 5, 7, 9, 11, 13, 15},
    // 31: paper white: white face, no outline
    {1, 0, 5, 1, 1, 0, 5, 1, 1, 0, 5, 1, 1, 0, 5, 1, 1, 0, 5, 1, 1, 0, 5, 1},
    // 32: pastels
    {35, 38, 41, 44, 47, 50, 17, 35, 38, 41, 44, 47,
     50, 17, 35, 38, 41, 44, 47, 50, 17, 35, 38, 41},
    // 33: earth: browns and olives
    {229, 251, 235, 230, 236, 231, 237, 232, 229, 251, 235, 230,
     236, 231, 237, 232, 229, 251, 235, 230, 236, 231, 237, 232},
    // 34: rainbow: the full hues in order
    {89, 91, 93, 95,  97,  99,  101, 103, 105, 89, 91, 93,
     95, 97, 99, 101, 103, 105, 89,  91,  93,  95, 97, 99},
    // 35: rainbow tints
    {71, 73, 75, 77, 79, 81, 83, 85, 87, 71, 73, 75,
     77, 79, 81, 83, 85, 87, 71, 73, 75, 77, 79, 81},
    // 36: rainbow shades
    {107, 109, 111, 113, 115, 117, 119, 121, 123, 107, 109, 111,
     113, 115, 117, 119, 121, 123, 107, 109, 111, 113, 115, 117},
};

// One mapping byte for a surface written as a letter: c the set's colour, o an outline (none
// draws black), f a face (white draws nothing), K, W and G fixed black, white and mid grey.
constexpr UInt8 SurfaceMapping(char kind, int k) {
    switch (kind) {
    case 'o':
        return UInt8(kNoneIsBlack + (k < 21 ? k : 21));
    case 'f':
        return UInt8(kWhiteIsNone + (k < 22 ? k : 22));
    case 'K':
        return kFixed + kBlack;
    case 'W':
        return kFixed + kWhite;
    case 'G':
        return kFixed + kMidGrey;
    default:
        return UInt8(kAsSet + (k < 23 ? k : 23));
    }
}

constexpr bool IsFixed(char kind) {
    return kind == 'K' || kind == 'W' || kind == 'G';
}

// A class with the surfaces spelled as letters, after the background pair unless it is a
// transform or bitmap class. Its colour range runs over the surfaces that are not fixed, by
// the step.
constexpr ColorsetClass EffectClass(std::string_view surfaces, UInt8 step = 1,
                                    bool transform = false) {
    ColorsetClass c{};
    const int first = transform ? 0 : kFirstOwnSurface;
    c.surfaceCount = UInt8(first + int(surfaces.size()));
    c.setStride = kSetStride;
    c.colorsetData = &kCannedColorsets[0][0];
    int last = first;
    for (int k = 0; k < int(surfaces.size()); ++k) {
        c.surfaceMap[k] = SurfaceMapping(surfaces[size_t(k)], k);
        if (!IsFixed(surfaces[size_t(k)])) last = first + k;
    }
    c.rangeStep = step;
    c.rangeFirst = UInt8(first);
    c.rangeLast = UInt8(first + (last - first) / step * step);
    return c;
}

constexpr ColorsetClass kClasses[kColorsetClassCount] = {
    EffectClass("c"),                       // 0 plain
    EffectClass("co"),                      // 1 outlined
    EffectClass("cc"),                      // 2 shadowed
    EffectClass("coc"),                     // 3 outlined and shadowed
    EffectClass("coo"),                     // 4 double outline
    EffectClass("fo"),                      // 5 hollow
    EffectClass("cG"),                      // 6 soft shadow
    EffectClass("coco", 2),                 // 7 two outlined layers
    EffectClass("cccc"),                    // 8 extruded
    EffectClass("cocccc"),                  // 9 extruded and outlined
    EffectClass("cK"),                      // 10 hard shadow
    EffectClass("ccc"),                     // 11 face, highlight and shadow
    EffectClass("cooo"),                    // 12 triple outline
    EffectClass("fooo"),                    // 13 hollow triple outline
    EffectClass("cccccc"),                  // 14 deep extrusion
    EffectClass("cocoW", 2),                // 15 layers on a white plate
    EffectClass("cccccccc"),                // 16 eight layers
    EffectClass("cocococo", 2),             // 17 four outlined layers
    EffectClass("ccoo"),                    // 18 inline
    EffectClass("fc"),                      // 19 hollow with a shadow
    EffectClass("cccccccccc"),              // 20 ten layers
    EffectClass("cococococo", 2),           // 21 five outlined layers
    EffectClass("coG"),                     // 22 outlined with a soft shadow
    EffectClass("ccK"),                     // 23 highlighted with a hard shadow
    EffectClass("ccccccccccc"),             // 24 to 34: blends of 11 to 21 steps
    EffectClass("cccccccccccc"),            // 25
    EffectClass("ccccccccccccc"),           // 26
    EffectClass("cccccccccccccc"),          // 27
    EffectClass("ccccccccccccccc"),         // 28
    EffectClass("cccccccccccccccc"),        // 29
    EffectClass("ccccccccccccccccc"),       // 30
    EffectClass("cccccccccccccccccc"),      // 31
    EffectClass("ccccccccccccccccccc"),     // 32
    EffectClass("cccccccccccccccccccc"),    // 33
    EffectClass("ccccccccccccccccccccc"),   // 34
    EffectClass("cooooo"),                  // 35 contour lines
    EffectClass("fcfc", 2),                 // 36 hollow layers
    EffectClass("cocococococococococo", 2), // 37 ten outlined layers
    EffectClass("ocococococ", 2),           // 38 outline first
    EffectClass("cGcGcG", 2),               // 39 stacked soft shadows
    EffectClass("cccoK"),                   // 40 extruded with a hard shadow
    EffectClass("co", 1, true),             // 41 transform: fill and frame
    EffectClass("coco", 1, true),           // 42 transform of two shapes
    EffectClass("cc", 1, true),             // 43 bitmap: ink and paper
};

template <size_t... I>
constexpr std::array<const ColorsetClass*, sizeof...(I)> ClassPointers(std::index_sequence<I...>) {
    return {&kClasses[I]...};
}

} // namespace

std::array<const ColorsetClass*, kColorsetClassCount> class_pointer_array =
    ClassPointers(std::make_index_sequence<kColorsetClassCount>());

const UInt8 background_colorset_data[2 * kCannedColorsetCount] = {
    1,  17, 1,  17, 17, 0,  14, 0, 1,  17, 17, 0,  14, 0,  1,  17, // sets 0-7
    17, 0,  14, 0,  1,  17, 17, 0, 14, 0,  1,  17, 17, 0,  14, 0,  // sets 8-15
    1,  17, 17, 0,  14, 0,  17, 0, 1,  17, 14, 0,  17, 0,  1,  17, // sets 16-23
    14, 0,  17, 0,  1,  17, 14, 0, 17, 0,  1,  17, 1,  17, 14, 0,  // sets 24-31
    17, 0,  1,  17, 17, 0,  14, 0, 1,  17,                         // sets 32-36
};

const UInt8 Invert_Colorset_Data[kColorCodeCount] = {
    0,   17,  16,  15,  14,  13,  12,  11,  10,  9,   8,   7,   6,   5,   4,   3,   // 0-15
    2,   1,   17,  16,  16,  15,  14,  13,  12,  11,  10,  9,   8,   7,   6,   5,   // 16-31
    4,   3,   2,   216, 218, 220, 251, 220, 254, 254, 225, 206, 206, 206, 208, 209, // 32-47
    211, 213, 253, 253, 253, 134, 135, 136, 137, 138, 139, 140, 141, 142, 125, 126, // 48-63
    127, 128, 129, 130, 131, 132, 133, 116, 117, 118, 119, 120, 121, 122, 123, 124, // 64-79
    107, 108, 109, 110, 111, 112, 113, 114, 115, 98,  99,  100, 101, 102, 103, 104, // 80-95
    105, 106, 89,  90,  91,  92,  93,  94,  95,  96,  97,  80,  81,  82,  83,  84,  // 96-111
    85,  86,  87,  88,  71,  72,  73,  74,  75,  76,  77,  78,  79,  62,  63,  64,  // 112-127
    65,  66,  67,  68,  69,  70,  53,  54,  55,  56,  57,  58,  59,  60,  61,  195, // 128-143
    196, 197, 198, 200, 201, 202, 202, 203, 204, 205, 186, 231, 188, 237, 189, 190, // 144-159
    191, 193, 194, 195, 174, 175, 176, 177, 179, 180, 181, 181, 182, 247, 184, 165, // 160-175
    229, 167, 235, 168, 169, 170, 172, 173, 174, 153, 154, 155, 156, 158, 159, 160, // 176-191
    160, 161, 162, 163, 144, 228, 146, 234, 147, 148, 149, 151, 152, 153, 43,  239, // 192-207
    46,  47,  47,  48,  48,  49,  245, 245, 35,  227, 227, 227, 233, 233, 40,  41,  // 208-223
    41,  42,  42,  218, 197, 176, 241, 155, 240, 220, 199, 178, 177, 157, 240, 207, // 224-239
    232, 230, 166, 228, 246, 215, 194, 173, 174, 152, 240, 56,  43,  51,  40,  255, // 240-255
};
