/*
 * Keeps the thumbnail edge a power of two that is large enough for the number of levels; the two
 * setters correct each other's value by calling one another until both agree.
 */
#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"

#include <algorithm>

namespace {

// The whole part of log2 of a value of at least 1.
int WholeLog2(UInt32 value) {
    int k = 0;
    while (value > 1) {
        value >>= 1;
        ++k;
    }
    return k;
}

} // namespace

SDocThumbPreferences& SDocThumbPreferences::GetInstance() {
    static SDocThumbPreferences instance;
    return instance;
}

void SDocThumbPreferences::SetDimensions(UInt32 request) {
    int k = WholeLog2(mDimensions);
    k += request < mDimensions ? -1 : 1;
    const SInt64 stepped = k < 0 ? 0 : SInt64(1) << std::min(k, 31);
    mDimensions = UInt32(std::clamp<SInt64>(stepped, mMinDimension, mMaxDimension));
    const int kmin = WholeLog2(mMinDimension);
    // At 256 with 3 levels, a request of 64 gives 128 and leaves room for 2 levels (128 and 64).
    if (k < int(mMipLevels) + kmin - 1) SetNumberOfMipLevels(UInt32(std::max(k - kmin + 1, 0)));
}

void SDocThumbPreferences::SetNumberOfMipLevels(UInt32 request) {
    const int kmin = WholeLog2(mMinDimension), kmax = WholeLog2(mMaxDimension);
    mMipLevels = std::clamp<UInt32>(request, 1, UInt32(kmax - kmin + 1));
    const UInt32 needed = UInt32(1) << std::min(kmax, kmin + int(mMipLevels) - 1);
    // 5 levels asked for at 128 need 1024, but the one step reaches 256, where SetDimensions
    // lowers the count to 3.
    if (mDimensions < needed) SetDimensions(needed);
}
