// Bitmap data from outside bytes (a picture's data stored in a project file): the header is
// read, and the rows are expanded into an offscreen world, from the block itself or from a
// memento handle. Rows are read only as far as the block holds them; a block that holds every
// row its header promises always expands, and its first pixel arrives unchanged.

#include "FuzzSupport.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <cstring>
#include <vector>

namespace {

bool ExpandsPixels(SInt16 kind) {
    return kind == 239 || kind == 241 || kind == 242 || kind == 244;
}

UInt32 FirstWorldPixel(LGWorld& world, SInt16 depth) {
    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    LockPixels(pixels);
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    UInt32 value = 0;
    if (depth == 8)
        value = base[0];
    else
        std::memcpy(&value, base, 4);
    UnlockPixels(pixels);
    return depth == 8 ? value : value & 0x00FFFFFF;
}

UInt32 FirstStoredPixel(const std::vector<char>& block, SInt16 depth) {
    const auto* p = reinterpret_cast<const UInt8*>(block.data()) + BitmapHeader::kSize;
    if (depth == 8) return p[0];
    return UInt32(p[1]) << 16 | UInt32(p[2]) << 8 | p[3];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("expanding a bitmap");
    // The block is exactly as long as the input, so a read past it is seen.
    std::vector<char> block(data, data + size);
    // The importer bytes of the header, which the bitmap itself never reads, choose how.
    const UInt8 how = size > 86 ? UInt8(data[86]) : 0;
    const SInt16 mode = SInt16(how & 0x07);
    ImportBitmapSpec spec{};
    spec.data = block.data();
    spec.dataSize = UInt32(size);
    spec.flipHorizontal = (how & 0x10) != 0;
    spec.flipVertical = (how & 0x20) != 0;

    BitmapHeaderFields header{};
    const bool hasHeader = ReadBitmapHeader(block.data(), size, header);
    SBitmap bitmap(block.data(), spec, nullptr);
    Rect bounds{};
    bitmap.GetBounds(bounds);
    if (hasHeader)
        FUZZ_CHECK(bitmap.Kind() == header.kind, "the kind was not taken from the header");
    SBitmap::SameFlavor(block.data(), size, (how & 0x40) != 0);

    if (how & 0x80) {
        Handle memento = NewHandle(Size(size));
        if (memento == nullptr) return 0;
        if (size > 0) std::memcpy(*memento, data, size);
        bitmap.SetMemento(memento);
    }
    HORef<LGWorld> world(nullptr);
    MRect expandedBounds;
    MRect crop;
    const SInt16 result = bitmap.Expand(world, expandedBounds, crop, nullptr, mode);
    const bool fits = hasHeader && BitmapRowsFit(header, size);
    if (result == 0) FUZZ_CHECK(fits, "rows the block does not hold were expanded");
    if (fits && ExpandsPixels(header.kind)) {
        FUZZ_CHECK(result == 0, "a whole bitmap did not expand");
        const bool unchanged =
            (mode == 1 || header.depth == 8) && !spec.flipHorizontal && !spec.flipVertical;
        if (unchanged)
            FUZZ_CHECK(FirstWorldPixel(*world, header.depth) ==
                           FirstStoredPixel(block, header.depth),
                       "the first pixel changed on its way into the world");
    }
    return 0;
}
