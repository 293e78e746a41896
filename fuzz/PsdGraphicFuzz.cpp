// Clip art of the second vector graphic format from outside bytes: the header (completed in
// place on first use), every item of both colour sets with its outline, and all items' paths in
// one outline. Completing the header once must leave it as it is on every later use, and no
// pass may give more items than its bytes can hold.

#include "Drawlib/d_outline.h"
#include "Drawlib/v_graphic.h"
#include "Drawlib/v_psd_graphic.h"
#include "FuzzSupport.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto outline = std::make_unique<Outline>();
    std::vector<UInt8> graphic(data, data + size); // the reader writes the header back
    const UInt32 length = UInt32(size);
    GraphicData header;
    PsdStudioFunction(&header, nullptr, nullptr, graphic.data(), length, 0, 1);
    const std::vector<UInt8> completed = graphic;

    for (SInt16 colorSet = 0; colorSet < 2; ++colorSet) {
        GraphicItemData item{};
        size_t items = 0;
        while (PsdStudioFunction(nullptr, &item, outline.get(), graphic.data(), length, colorSet,
                                 0) == 0 &&
               item.nextItem != nullptr) {
            FUZZ_CHECK(++items <= size / 2, "more items than the stream can hold");
            FUZZ_CHECK(outline->vertexCount <= kOutlineVertexLimit, "an outline overflowed");
        }
    }
    PsdStudioFunction(nullptr, nullptr, outline.get(), graphic.data(), length, 1, 0);
    FUZZ_CHECK(graphic == completed, "the completed header changed on a later use");
    return 0;
}
