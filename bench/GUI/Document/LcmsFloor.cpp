/*
 * Builds one lcms2 transform between two profiles and applies it to a kept copy of the pixels.
 * Ready must be true before Convert is called.
 */
#include "LcmsFloor.h"

#include <lcms2.h>

#include <bit>

namespace {

// The finished window's pixels are opaque: lcms2's 8-bit form with the alpha copied.
constexpr cmsUInt32Number kPixelForm =
    std::endian::native == std::endian::little ? TYPE_BGRA_8 : TYPE_ARGB_8;

cmsHPROFILE Open(CMProfileRef profile) {
    const std::span<const UInt8> bytes = CMProfileBytes(profile);
    return cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size()));
}

} // namespace

// The converted buffer takes its size from mPixels, which must stay declared first: the parameter
// has been moved from by then.
LcmsFloor::LcmsFloor(CMProfileRef source, CMProfileRef destination, std::vector<UInt32> pixels)
    : mPixels(std::move(pixels)), mConverted(mPixels.size()) {
    cmsHPROFILE from = Open(source), to = Open(destination);
    if (from != nullptr && to != nullptr)
        mTransform = cmsCreateTransform(from, kPixelForm, to, kPixelForm, INTENT_PERCEPTUAL,
                                        cmsFLAGS_COPY_ALPHA);
    // A finished transform no longer needs its profiles, so both close here even when creation
    // failed.
    if (from != nullptr) cmsCloseProfile(from);
    if (to != nullptr) cmsCloseProfile(to);
}

LcmsFloor::~LcmsFloor() {
    if (mTransform != nullptr) cmsDeleteTransform(mTransform);
}

void LcmsFloor::Convert() {
    // The count is in pixels, not bytes, and the separate output leaves the input unchanged for
    // repeated calls.
    cmsDoTransform(mTransform, mPixels.data(), mConverted.data(), cmsUInt32Number(mPixels.size()));
}
