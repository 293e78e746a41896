// PICT files converted to pixels: the file read into its picture-data memento and played into a
// world (SPict::ParseFile), and the same bytes taken as a stored memento and drawn again. A
// conversion either keeps the picture data it read or gives pixels of the frame's size in
// packed rows the block holds; a stored memento never throws and expands or answers a code.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "GUI/MacVantrel/SPict.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/MFileSpec.h"

#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Larger frames are read but not played: a world of them would only spend the fuzzer's memory.
constexpr long kLargestPlayed = 1L << 20;

void CheckConverted(Handle memento, const Rect& read, size_t pictureSize) {
    const size_t size = size_t(GetHandleSize(memento));
    BitmapHeaderFields header{};
    FUZZ_CHECK(ReadBitmapHeader(*memento, size, header), "a memento shorter than its header");
    FUZZ_CHECK(header.kind == 244, "a memento of another kind");
    FUZZ_CHECK(header.bounds.bottom == read.bottom && header.bounds.right == read.right,
               "bounds other than the frame's size");
    if (header.depth < 0) {
        FUZZ_CHECK(size == BitmapHeader::kSize + pictureSize, "picture data of another size");
        return;
    }
    FUZZ_CHECK(header.depth == 8 || header.depth == 32, "a depth the conversion does not make");
    FUZZ_CHECK(BitmapRowsFit(header, size), "rows the block does not hold");
}

void ConvertFile(const MFileSpec& file, size_t size) {
    Rect frame{};
    try {
        SPict picture(file, 0, 244, nullptr, false, nullptr);
        Handle memento = picture.MakeMemento();
        BitmapHeaderFields header{};
        ReadBitmapHeader(*memento, size_t(GetHandleSize(memento)), header);
        frame = header.bounds;
        DisposeHandle(memento);
    } catch (const LException&) {
        return; // refused when read
    }
    if (long(frame.bottom) * frame.right > kLargestPlayed) return;
    try {
        SPict converted(file, 0, 244, nullptr, true, nullptr);
        Handle memento = converted.MakeMemento();
        CheckConverted(memento, frame, size - 512);
        DisposeHandle(memento);
    } catch (const LException&) {
        FUZZ_CHECK(false, "a file read once and refused the second time");
    }
}

void DrawStored(const uint8_t* data, size_t size) {
    std::vector<char> block(data, data + size);
    BitmapHeaderFields header{};
    if (ReadBitmapHeader(block.data(), block.size(), header) &&
        long(header.bounds.bottom - header.bounds.top) *
                (header.bounds.right - header.bounds.left) >
            kLargestPlayed)
        return;
    ImportBitmapSpec spec{};
    spec.data = block.data();
    spec.dataSize = UInt32(block.size());
    SPict stored(block.data(), spec, nullptr);
    HORef<LGWorld> world(nullptr);
    MRect bounds, crop;
    const SInt16 result = stored.Expand(world, bounds, crop, nullptr, 1);
    FUZZ_CHECK((result == 0) == (static_cast<LGWorld*>(world) != nullptr),
               "a world without 0, or 0 without one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("converting a picture file");
    const FuzzFiles::Scratch scratch("pict-parse");
    const std::string path = scratch / "picture.pict";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    FSSpec spec;
    if (FuzzFiles::SpecOf(path, &spec)) ConvertFile(MFileSpec(spec), size);
    DrawStored(data, size);
    return 0;
}
