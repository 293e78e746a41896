/*
 * Reads a graphic's data by choosing a reader from its format number, and sorts graphics into
 * classes. GetGraphicData locks the handle around the read and leaves its code in theResult, so
 * the entry function above it need not pass the code on. GetGraphicClass reads through the same
 * path and can therefore change theResult too.
 */
#include "Drawlib/v_graphic.h"

#include "Drawlib/d_dispatch.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_vexgraphic.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>

// While this is null, bitmap formats are answered with kNoReader.
BitmapGraphicDataProc installedBitmapGraphicData = nullptr;

namespace {

constexpr UInt16 kNotLockable = 13;
constexpr UInt16 kNoReader = 7;

bool IsBitmapFormat(UInt16 format) {
    return format == 200 || (format >= 226 && format <= 252);
}

bool IsSecondVectorFormat(UInt16 format) {
    return format >= 210 && format <= 225;
}

UInt16 ReadGraphicData(ImportBitmap* bitmap, GraphicData* data, const void* bytes, UInt32 size,
                       UInt16 format, SInt16 colorSet, UInt8 scan) {
    // Formats 200 and 226 to 252 go to the bitmap reader and 210 to 225 to the second vector
    // reader; any other number falls through to VexStudioFunction.
    if (IsBitmapFormat(format))
        return GetBitmapGraphicData(bitmap, data, bytes, size, format, colorSet, scan);
    if (IsSecondVectorFormat(format))
        return TypePsdStudioFunction()(data, nullptr, nullptr, bytes, size, colorSet, scan);
    return VexStudioFunction(data, nullptr, nullptr, bytes, size, colorSet, scan);
}

} // namespace

UInt16 GetBitmapGraphicData(ImportBitmap* bitmap, GraphicData* data, const void* graphic,
                            UInt32 graphicSize, UInt16 format, SInt16 colorSet, UInt8 scan) {
    if (installedBitmapGraphicData == nullptr) return kNoReader;
    return installedBitmapGraphicData(bitmap, data, graphic, graphicSize, format, colorSet, scan);
}

UInt16 GetGraphicData(ImportBitmap* bitmap, GraphicData* data, Handle graphic, UInt16 format,
                      SInt16 colorSet, UInt8 scan) {
    // The second test catches a handle whose block is gone or empty, which would otherwise give
    // the reader a null pointer.
    if (graphic == nullptr || *graphic == nullptr) return theResult = kNotLockable;
    // The block must not move while the reader holds a plain pointer into it. The saved state is
    // put back instead of simply unlocking, so a handle the caller had locked stays locked.
    const SInt8 state = HGetState(graphic);
    HLockHi(graphic);
    theResult = ReadGraphicData(bitmap, data, *graphic, UInt32(GetHandleSize(graphic)), format,
                                colorSet, scan);
    HSetState(graphic, state);
    return theResult;
}

SInt16 GetGraphicClass(Handle graphic, UInt16 format) {
    // These formats are classed by number alone, without reading the graphic: 228 gives -9, 235
    // gives -4, 237 gives -10 and 226 gives -3.
    if (format >= 226 && format <= 237) {
        switch (format - 226) {
        case 2:
        case 4:
        case 6:
        case 8:
            return -9;
        case 9:
        case 10:
            return -4;
        case 11:
            return -10;
        default:
            return -3;
        }
    }
    if (graphic != nullptr) {
        GraphicData data;
        std::memset(&data, 0, sizeof data);
        const UInt8 scan = (format < 226 || format >= 256) ? 1 : 0;
        if (GetGraphicData(nullptr, &data, graphic, format, 0, scan) == 0) {
            if (format >= 238 && format <= 252) return 43;
            // The mask covers bits 2 to 16, so a colorUse of 3 gives 42, while 4 goes on to the
            // final line.
            if ((data.colorUse & 0x1FFFC) == 0) return 42;
        }
    }
    // Null handles and failed reads end here as well, so the class then rests on the format alone.
    return (format < 226 || format > 252) ? 41 : 43;
}

UInt8 TestGraphicThin(const GraphicData* data) {
    const UInt32 shorter = data->width < data->height ? data->width : data->height;
    const UInt32 longer = data->width < data->height ? data->height : data->width;
    // Thin means more than eight times as long as wide: 100 by 801 is thin, 100 by 800 is not.
    return shorter * 8 < longer ? 1 : 0;
}

UInt16 VextypeGetGraphicData(GraphicData* data, Handle graphic, UInt16 format, SInt16 colorSet,
                             UInt8 scan) {
    GraphicData copy;
    std::memset(&copy, 0, sizeof copy);
    if (VextypeEnter(&copy) == 0) {
        // The code returned here is already in theResult. The copy goes out even after a failure,
        // with zeros in whatever the reader did not fill.
        GetGraphicData(nullptr, &copy, graphic, format, colorSet, scan);
        *data = copy;
    }
    return VextypeExit();
}

UInt16 VextypeSetColoringBook(UInt8 flag) {
    UInt8 arguments = flag;
    if (VextypeEnter(&arguments) == 0) bColoringBook = flag;
    return VextypeExit();
}

UInt16 VextypeGraphicMetafile(Handle* picture, UInt16* pictureSize, Handle graphic, Rect* bounds) {
    if (VextypeEnter(&graphic) == 0) {
        // Either output pointer may be null when the caller does not want that value.
        if (picture != nullptr) *picture = nullptr;
        if (pictureSize != nullptr) *pictureSize = 0;
        static_cast<void>(bounds);
    }
    return VextypeExit();
}
