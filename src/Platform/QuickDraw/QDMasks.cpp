/*
 * Floods inward from the white pixels of the image's four edges with a stack of its own, then
 * writes as black every pixel the flood did not reach. The source is read to the end before the
 * first destination byte is written, so both may be the same memory.
 */
#include "Platform/QuickDraw/QDMasks.h"

#include <cstring>
#include <vector>

void CalcMask(const void* srcPtr, void* dstPtr, SInt16 srcRow, SInt16 dstRow, SInt16 height,
              SInt16 words) {
    if (srcPtr == nullptr || dstPtr == nullptr || height <= 0 || words <= 0) return;
    const size_t rowLength = size_t(words) * 2;
    // Negative row lengths are turned away first, since the cast to size_t would make them huge
    // and let them pass.
    if (srcRow < 0 || dstRow < 0 || size_t(srcRow) < rowLength || size_t(dstRow) < rowLength)
        return;
    const auto* source = static_cast<const UInt8*>(srcPtr);
    auto* destination = static_cast<UInt8*>(dstPtr);
    const size_t width = rowLength * 8;
    const size_t rows = size_t(height);
    auto black = [&](size_t x, size_t y) {
        return (source[y * size_t(srcRow) + x / 8] & (0x80 >> (x % 8))) != 0;
    };

    // The white pixels joined to the edge, found from every white pixel of the edge.
    std::vector<UInt8> outside(width * rows, 0);
    std::vector<size_t> pending;
    auto reach = [&](size_t x, size_t y) {
        const size_t at = y * width + x;
        // A pixel is marked as it is pushed, so it enters pending at most once and the loop ends.
        if (outside[at] != 0 || black(x, y)) return;
        outside[at] = 1;
        pending.push_back(at);
    };
    for (size_t x = 0; x < width; ++x) {
        reach(x, 0);
        reach(x, rows - 1);
    }
    for (size_t y = 0; y < rows; ++y) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!pending.empty()) {
        const size_t at = pending.back();
        pending.pop_back();
        const size_t x = at % width;
        const size_t y = at / width;
        if (x > 0) reach(x - 1, y);
        if (x + 1 < width) reach(x + 1, y);
        if (y > 0) reach(x, y - 1);
        if (y + 1 < rows) reach(x, y + 1);
    }

    for (size_t y = 0; y < rows; ++y) {
        UInt8* row = destination + y * size_t(dstRow);
        // Clears just the words' bytes; whatever lies between rowLength and dstRow stays as it
        // was.
        std::memset(row, 0, rowLength);
        for (size_t x = 0; x < width; ++x)
            if (outside[y * width + x] == 0) row[x / 8] |= UInt8(0x80 >> (x % 8));
    }
}
