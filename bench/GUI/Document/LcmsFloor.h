#pragma once
// lcms2 converting a whole image of finished pixels from one profile to another in one
// cmsDoTransform call: the floor of drawing with colour matching.

#include "Platform/ColorSync/ColorSync.h"

#include <memory>
#include <vector>

class LcmsFloor {
public:
    // Cairo's 32-bit pixels, converted from the source's bytes to the destination's.
    LcmsFloor(CMProfileRef source, CMProfileRef destination, std::vector<UInt32> pixels);
    ~LcmsFloor();
    LcmsFloor(const LcmsFloor&) = delete;
    LcmsFloor& operator=(const LcmsFloor&) = delete;

    bool Ready() const { return mTransform != nullptr; }
    void Convert();

private:
    void* mTransform = nullptr;
    std::vector<UInt32> mPixels;
    std::vector<UInt32> mConverted;
};
