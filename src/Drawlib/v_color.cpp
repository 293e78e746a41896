/*
 * Gives an object its colour class and default colours, tests whether it is or could be in colour,
 * and turns palette colours into output colours. The entry functions that examine an object run
 * between VextypeEnter and VextypeExit, doing their work only when the enter call gives 0 and
 * returning what the exit call gives. For graphics, the 23-colour list and the colouring word work
 * together: the word's 0x8000 bit makes the colour test look at the list instead of at the
 * graphic's class. The colour-set calls pass straight on to the colour-matching library.
 */
#include "Drawlib/v_color.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_graphic.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

enum : SInt16 { kTextClass = 0, kSymbolClass = 1, kShapeClass = 2, kGraphicClass = 3 };

// The colours of the two named gradient graphics.
constexpr std::array<UInt8, 17> kSphericalGraphicColors = {0x36, 0x38, 0x3A, 0x3C, 0x3E, 0x40,
                                                           0x42, 0x44, 0x9C, 0x9B, 0x9A, 0x99,
                                                           0x98, 0x97, 0x96, 0x32, 0x33};

// The verdict tells of the object as it came in: one made monochrome by fix is still reported as
// in colour.
enum : SInt16 { kMonochrome = 0, kCanBeColor = 1, kInColor = 2 };
// The colouring word's bit that draws a graphic in greys.
constexpr UInt16 kGraphicMonochrome = 0x8000;
// Palette colours up to this one are greys.
constexpr UInt8 kLastGrey = 34;

// The runs (first, last, step) of palette colours in display order, ended by a first of 0.
constexpr UInt8 kPaletteOrder[][3] = {
    {0x32, 0x8C, 0x12}, {0x01, 0x11, 1}, {0x8F, 0xE2, 1}, {0xE3, 0xF4, 1}, {0x23, 0x31, 1},
    {0x33, 0x34, 1},    {0x35, 0x43, 1}, {0x45, 0x46, 1}, {0x47, 0x55, 1}, {0x57, 0x58, 1},
    {0x59, 0x67, 1},    {0x69, 0x6A, 1}, {0x6B, 0x79, 1}, {0x7B, 0x7C, 1}, {0x7D, 0x8B, 1},
    {0x8D, 0x8E, 1},    {0xF5, 0xFE, 1}, {0, 0, 0}};

// The first new best below this distance ends the search even if a later entry is nearer:
// distances 600, 400 and 10 give index 1.
constexpr UInt32 kNearEnough = 500;

// The components are not summed: differences of 600, 900 and 0 make a distance of 900.
UInt32 ComponentDistance(const RGBColor& a, const RGBColor& b) {
    const auto d = [](UInt16 x, UInt16 y) { return UInt32(x > y ? x - y : y - x); };
    return std::max({d(a.red, b.red), d(a.green, b.green), d(a.blue, b.blue)});
}

bool IsGradientGraphic(UInt16 format, const char* name) {
    return format == 3 && name != nullptr &&
           (std::strcmp(name, "Sphere") == 0 || std::strcmp(name, "Radial") == 0);
}

// The classes whose colours are the bitmap's own.
bool KeepsOwnColors(SInt16 classIndex) {
    // These are also the classes for which VextypeTestPolychrome reads the low bits of the
    // colouring word.
    return (classIndex >= -10 && classIndex <= -5) || classIndex == 43;
}

} // namespace

UInt16 VextypeGetClass(UInt16* classOut, UInt16 effectCode, SInt16 objectClass, Handle graphic,
                       UInt16 graphicFormat) {
    UInt16 arguments = effectCode;
    // The exit call is made even when entry is refused, and classOut is then left unwritten.
    if (VextypeEnter(&arguments) == 0) {
        *classOut = UInt16(objectClass == kGraphicClass ? GetGraphicClass(graphic, graphicFormat)
                                                        : CannedEffectClass(effectCode));
    }
    return VextypeExit();
}

UInt16 VextypeSetDefaultColor(UInt8* colors, UInt16* colouringWord, SInt16 objectClass,
                              Handle graphic, UInt16 graphicFormat, const char* graphicName,
                              UInt8 flag) {
    UInt16 arguments = UInt16(objectClass);
    if (VextypeEnter(&arguments) != 0) return VextypeExit();
    SInt16 classIndex = 0;
    // The numbers chosen below are multiples of 8, so each names a canned set without variant
    // bits: 24 is set 3, 40 is set 5, 112 is set 14.
    UInt16 number = 24;
    GraphicData data;
    std::memset(&data, 0, sizeof data);
    if (objectClass == kTextClass) {
        number = 40;
    } else if (objectClass == kShapeClass) {
        number = flag != 0 ? 16 : 80;
    } else if (objectClass == kSymbolClass) {
        const bool read = GetGraphicData(nullptr, &data, graphic, graphicFormat, -1, 0) == 0;
        // With flag 0 the set is 112 whether or not the data could be read; otherwise only a
        // symbol read and found thin gets it, and the rest keep 24.
        if (flag == 0 || (read && TestGraphicThin(&data) != 0)) number = 112;
    } else if (objectClass == kGraphicClass) {
        classIndex = GetGraphicClass(graphic, graphicFormat);
        const SInt16 colorSet = flag == 0 ? 1 : 0;
        if (GetGraphicData(nullptr, &data, graphic, graphicFormat, colorSet, 0) != 0) {
            // The colouring word stays as the caller had it on this path, and the colours come
            // from the set for class 41.
            classIndex = 41;
        } else {
            // A vector graphic brings no colours of its own for the first 16 surfaces.
            std::memset(colors, 0, 16);
            UInt16 word = 0;
            // The same comparison, turned round, decides in VextypeTestPolychrome whether a
            // monochrome graphic could be coloured.
            const bool wholeSet = flag != 0 || data.secondCount >= SInt16(data.colorSetCount);
            const bool gradient = flag == 0 && IsGradientGraphic(graphicFormat, graphicName);
            if (wholeSet) {
                if (classIndex == -4 || classIndex == -3 || classIndex == 42) {
                    number = 40;
                    // This is the bit of kGraphicMonochrome.
                    word += 0x8000;
                } else if (classIndex == 41) {
                    word += 0x8000;
                }
            }
            // The copy must follow the clearing of the first 16 colours. Class -8 is one that
            // keeps its own colours, so the LoadColorset call below is skipped and does not
            // overwrite the 17 copied here.
            if (gradient) {
                std::memcpy(colors, kSphericalGraphicColors.data(), kSphericalGraphicColors.size());
                classIndex = -8;
            }
            if (!wholeSet && !gradient) word = UInt16(data.secondCount);
            *colouringWord = word;
        }
    }
    if (!KeepsOwnColors(classIndex))
        LoadColorset(colors, UInt16(classIndex), number, nullptr, kNoCustomColorset);
    return VextypeExit();
}

UInt16 VextypeTestPolychrome(SInt16* verdict, SInt16 objectClass, UInt8* colors,
                             UInt16* colouringWord, Handle graphic, UInt16 graphicFormat,
                             UInt8 fix) {
    UInt16 arguments = UInt16(objectClass);
    if (VextypeEnter(&arguments) != 0) return VextypeExit();
    SInt16 v = kMonochrome;
    if (objectClass != kGraphicClass || (*colouringWord & kGraphicMonochrome) != 0) {
        // The scan does not stop at the first colour, since fix has to turn every colour above 34
        // into a grey.
        for (int i = 0; i < kColorListSize; ++i) {
            if (colors[i] <= kLastGrey) continue;
            v = kInColor;
            if (fix != 0) colors[i] = UInt8(MonochromizeVexcolor(colors[i]));
        }
    } else {
        const SInt16 classIndex = GetGraphicClass(graphic, graphicFormat);
        // What is left for the next branch is -10 to -5 and 43, the classes of KeepsOwnColors;
        // there a non-zero value in the word's low 11 bits means colour.
        if (classIndex < -10 || (classIndex >= -4 && classIndex != 43)) {
            v = kInColor;
            // The top five bits survive and the low 11 are cleared: 0x0805 becomes 0x8800.
            if (fix != 0) *colouringWord = UInt16((*colouringWord & 0xF800) | kGraphicMonochrome);
        } else if ((*colouringWord & 0x07FF) != 0) {
            v = kInColor;
            if (fix != 0) *colouringWord = UInt16(*colouringWord - 1);
        }
    }
    if (v == kMonochrome) {
        if (objectClass == kTextClass || objectClass == kShapeClass) {
            v = kCanBeColor;
        } else if (objectClass == kSymbolClass || objectClass == kGraphicClass) {
            GraphicData data;
            std::memset(&data, 0, sizeof data);
            // A graphic or symbol whose data cannot be read stays at 0. Text and shapes need no
            // such test.
            if (GetGraphicData(nullptr, &data, graphic, graphicFormat, 0, 0) == 0) {
                const bool colorable = objectClass == kSymbolClass
                                           ? TestGraphicThin(&data) == 0
                                           : data.secondCount < SInt16(data.colorSetCount);
                if (colorable) v = kCanBeColor;
            }
        }
    }
    *verdict = v;
    return VextypeExit();
}

SInt16 VextypeSizeColorset(SInt16 classIndex) {
    return ColorsetSurfaceCount(classIndex);
}

SInt16 VextypeIdentifyColorset(const UInt8* colors, SInt16 classIndex, UInt8* customColors,
                               SInt16* customClass) {
    if ((UInt16(classIndex) & 0x8000) != 0) return -1;
    return SInt16(IdentifyColorset(colors, classIndex, customColors, customClass));
}

void VextypeLoadColorset(UInt8* colors, SInt16 classIndex, UInt16 number, const UInt8* customColors,
                         SInt16 special) {
    LoadColorset(colors, UInt16(classIndex), number, customColors, special);
}

Vexcolor VextypeCOLORREF(Vexcolor color, VexoutType outputType) {
    const bool screen = (outputType >= 0 && outputType <= 5) || outputType == 8 || outputType == 9;
    return screen ? VexcolorScreenRGB(color) : VexcolorPrinterRGB(color);
}

UInt16 VextypeLOGPALETTE(LogPalette* palette, VexoutType outputType) {
    UInt16 n = 0;
    for (const auto& run : kPaletteOrder) {
        if (run[0] == 0) break;
        // The step lets one run pick out scattered colours: from 0x32 to 0x8C by 0x12 it takes
        // 0x32, 0x44, 0x56, 0x68, 0x7A and 0x8C, which the later runs leave out. The test on n
        // keeps the writes within the entries.
        for (UInt32 c = run[0]; c <= run[1] && n < kLogPaletteEntries; c += run[2]) {
            const VexRGB rgb = PaletteVexRGB(VextypeCOLORREF(c, outputType));
            palette->entries[n++] = {rgb.red, rgb.green, rgb.blue, 0};
        }
    }
    palette->version = kLogPaletteVersion;
    palette->count = n;
    return n;
}

SInt16 MatchRGB2Table(const RGBColor* table, SInt16 count, const RGBColor& color) {
    SInt16 best = 0;
    // One more than the largest possible distance, 0xFFFF, so the first entry of a table is always
    // taken as the best so far.
    UInt32 bestDistance = 0x10000;
    for (SInt16 i = 0; i < count; ++i) {
        const UInt32 distance = ComponentDistance(table[i], color);
        if (distance >= bestDistance) continue;
        best = i;
        bestDistance = distance;
        if (bestDistance < kNearEnough) break;
    }
    return best;
}
