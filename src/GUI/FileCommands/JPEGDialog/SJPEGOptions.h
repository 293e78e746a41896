#pragma once
// The options of a JPEG save, read from an options record: 'Bmxa' fit (bool), 'Bmxc' creator
// (type), 'Bmxd' depth (shor), 'Bmxf' format (enum: 'Kjps', 'Kjpo', 'Kjpp'), 'Bmxq' quality
// 0 to 100 (shor), 'Bmxr' resolution in pixels per unit (shor), 'Bmxs' size in pixels (QDpt:
// v the height, h the width; 0, 0 the face's natural size) and 'Bmxu' resolution unit (shor:
// 4 per centimetre, anything else per inch).

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/MacTypes.h"

namespace JPEGOptionKeys {
constexpr AEKeyword kFit = FourCC("Bmxa");
constexpr AEKeyword kCreator = FourCC("Bmxc");
constexpr AEKeyword kDepth = FourCC("Bmxd");
constexpr AEKeyword kFormat = FourCC("Bmxf");
constexpr AEKeyword kQuality = FourCC("Bmxq");
constexpr AEKeyword kResolution = FourCC("Bmxr");
constexpr AEKeyword kSize = FourCC("Bmxs");
constexpr AEKeyword kResolutionUnit = FourCC("Bmxu");

constexpr OSType kStandard = FourCC("Kjps");
constexpr OSType kOptimized = FourCC("Kjpo");
constexpr OSType kProgressive = FourCC("Kjpp");
} // namespace JPEGOptionKeys

struct SJPEGOptions {
    // The defaults, then the record's items when one is given (a null or empty record keeps
    // the defaults). An item that does not coerce to its key's type throws the coercion error.
    explicit SJPEGOptions(const AEDesc* record);

    SInt16 depth = 32;
    OSType creator = FourCC("ogle");
    OSType fileType = FourCC("JPEG");
    SInt16 quality = 100;
    // Set for the format 'Kjpo'.
    bool optimized = false;
    // Set for the format 'Kjpp'.
    bool progressive = false;
    SInt16 resolution = 0;
    // 0 when the record names no unit, 1 per inch, 2 per centimetre.
    SInt16 resolutionUnit = 0;
    Point size;
    bool fit = false;

    static Point sDefaultSize;
};
