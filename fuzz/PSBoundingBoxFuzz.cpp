// The bounding box an EPS file declares, from any bytes: a box found has four finite numbers,
// and the same bytes as the PostScript section of a DOS EPS file give the same answer.

#include "FuzzSupport.h"
#include "Platform/PostScript/PSBoundingBox.h"

#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    float box[4] = {0, 0, 0, 0};
    const int found = PSBoundingBoxOfBytes(data, size, box);
    if (found)
        for (float value : box)
            FUZZ_CHECK(std::isfinite(value), "a number that is not finite");
    if (size >= 4 && data[0] == 0xC5) return 0;

    std::vector<uint8_t> dos = {0xC5, 0xD0, 0xD3, 0xC6, 30, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        dos.push_back(uint8_t(size >> (8 * i)));
    dos.resize(30, 0);
    dos.insert(dos.end(), data, data + size);
    float wrapped[4] = {0, 0, 0, 0};
    FUZZ_CHECK((PSBoundingBoxOfBytes(dos.data(), dos.size(), wrapped) != 0) == (found != 0),
               "the DOS section answers otherwise");
    for (int i = 0; i < 4 && found; ++i)
        FUZZ_CHECK(std::memcmp(&wrapped[i], &box[i], sizeof(float)) == 0,
                   "the DOS section gives other numbers");
    return 0;
}
