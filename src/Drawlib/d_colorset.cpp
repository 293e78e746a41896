/*
 * Turns a colour-set code or a custom list into the 23 colour bytes of an effect, and finds the
 * code again from such bytes. LoadNumberedColorset passes the set's bytes through the class's
 * surface map and then applies the modifiers to the class's colour range. IdentifyColorset works
 * by trial, loading candidates through LoadColorset and comparing whole lists, so a change in
 * loading also changes what is recognised. The range transforms take their positions from RangeOf,
 * whose empty range makes them do nothing.
 */
#include "Drawlib/d_colorset.h"

#include "Drawlib/d_classes.h"
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt16 kFirstNumberedCode = 8;
constexpr UInt16 kLastNumberedCode = kCannedColorsetCount << kColorsetNumberShift;
constexpr int kOwnSurfaces = 2;
constexpr UInt8 kNoneIsBlack = 24;
constexpr UInt8 kWhiteIsNone = 46;
constexpr UInt8 kFixedCode = 69;
constexpr UInt8 kBlack = 17, kWhite = 1, kNone = 0;
constexpr UInt8 kFirstColorCode = 35;

const ColorsetClass* ClassOf(int classIndex) {
    if (classIndex < 0 || classIndex >= kColorsetClassCount) return nullptr;
    return class_pointer_array[size_t(classIndex)];
}

int FirstSurface(int classIndex) {
    return classIndex >= kFirstTransformClass ? 0 : kOwnSurfaces;
}

// The positions of a class's colour range; none when the range does not lie in a list.
struct ColorRange {
    int first = 0, last = -1, step = 1;
    int Count() const { return last < first ? 0 : (last - first) / step + 1; }
    int At(int j) const { return first + j * step; }
};

ColorRange RangeOf(UInt16 classIndex) {
    const ColorsetClass* c = ClassOf(classIndex);
    // A zero step would divide by zero in Count, and a last position of 23 or more would reach
    // past the list.
    if (c == nullptr || c->rangeStep == 0 || c->rangeLast >= kColorListSize) return {};
    return {c->rangeFirst, c->rangeLast, c->rangeStep};
}

template <typename Map> void MapRange(UInt8* list, UInt16 classIndex, Map map) {
    const ColorRange r = RangeOf(classIndex);
    for (int j = 0; j < r.Count(); ++j)
        list[r.At(j)] = map(list[r.At(j)]);
}

// The bands are tested from the top down because a mapping of 69 or more also passes the lower
// tests. Mapping 86 gives code 17 whatever the set holds, 50 turns a white 1 into 0, 30 turns a 0
// into 17, and below 24 the set's colour stays.
UInt8 SurfaceColor(UInt8 setColor, UInt8 mapping) {
    if (mapping >= kFixedCode) return UInt8(mapping - kFixedCode);
    if (mapping >= kWhiteIsNone) return setColor == kWhite ? kNone : setColor;
    if (mapping >= kNoneIsBlack) return setColor == kNone ? kBlack : setColor;
    return setColor;
}

bool SameList(const UInt8* a, const UInt8* b) {
    return std::memcmp(a, b, kColorListSize) == 0;
}

} // namespace

SInt16 LoadNumberedColorset(UInt8* list, UInt16 code, UInt16 classIndex) {
    std::memset(list, 0, kColorListSize);
    const ColorsetClass* c = ClassOf(classIndex);
    const int set = code >> kColorsetNumberShift;
    if (c == nullptr || set >= kCannedColorsetCount) return 0;
    if ((code & kColorsetBackground) != 0) {
        list[0] = background_colorset_data[2 * set];
        list[1] = background_colorset_data[2 * set + 1];
    }
    const int setBytes = 2 * c->setStride;
    const UInt8* data = c->colorsetData == nullptr ? nullptr : c->colorsetData + set * setBytes;
    const int first = FirstSurface(classIndex);
    const int count = std::min<int>(c->surfaceCount, kColorListSize);
    for (int s = first; s < count; ++s) {
        // Set bytes and map entries count from the first own surface, so surface 2 of an ordinary
        // class reads entry 0. A surface past the set's bytes starts from no colour but is still
        // mapped: mapping 30 makes it black.
        const int k = s - first;
        const UInt8 setColor = (data != nullptr && k < setBytes) ? data[k] : kNone;
        list[s] = SurfaceColor(setColor, c->surfaceMap[k]);
    }
    if ((code & kColorsetReversed) != 0) ReverseDrawingColors(list, classIndex);
    if ((code & kColorsetLightened) != 0) LightenDrawingColors(list, classIndex);
    return SInt16(count);
}

void LoadColorset(UInt8* list, UInt16 classIndex, UInt16 code, const UInt8* source, SInt16 key) {
    if (ClassOf(classIndex) == nullptr) return;
    if (key == kNoCustomColorset) {
        // Sets count from 1 here and from 0 in the call, so code 12, set 1 lightened, is passed on
        // as 4. Code 0 wraps round and, cut to 16 bits, asks for set 8191.
        const UInt16 set = UInt16((code >> kColorsetNumberShift) - 1);
        LoadNumberedColorset(list,
                             UInt16((set << kColorsetNumberShift) | (code & kColorsetModifierBits)),
                             classIndex);
        return;
    }
    if (source != nullptr) std::memmove(list, source, kColorListSize);
    if ((code & kColorsetLightened) != 0) LightenDrawingColors(list, classIndex);
    if ((code & kColorsetReversed) != 0) ReverseDrawingColors(list, classIndex);
}

UInt16 IdentifyColorset(const UInt8* list, SInt16 classIndex, UInt8* store, SInt16* customKey) {
    if (ClassOf(classIndex) == nullptr) return 0;
    const UInt16 step = (list[0] == 0 && list[1] == 0) ? 2 : 1;
    UInt8 candidate[kColorListSize];
    for (UInt16 low = 0; low <= kColorsetModifierBits; low += step) {
        for (UInt16 code = kFirstNumberedCode; code <= kLastNumberedCode;
             code += kFirstNumberedCode) {
            LoadColorset(candidate, UInt16(classIndex), UInt16(code | low), nullptr,
                         kNoCustomColorset);
            if (SameList(candidate, list)) return UInt16(code | low);
        }
    }
    if (*customKey != kNoCustomColorset) {
        for (UInt16 low = 0; low <= kColorsetModifierBits; low += step) {
            LoadColorset(candidate, UInt16(classIndex), low, store, *customKey);
            if (SameList(candidate, list)) return low;
        }
    }
    // For a valid class, 0 means either that the stored list already equalled this one or that it
    // is replaced here; both ways the store ends up holding the list.
    std::memmove(store, list, kColorListSize);
    *customKey = classIndex;
    return 0;
}

UInt16 DecipherCustomBits(const UInt8* target, const UInt8* custom, UInt16 classIndex) {
    if (SameList(custom, target)) return 0;
    UInt8 changed[kColorListSize];
    std::memcpy(changed, custom, kColorListSize);
    LightenDrawingColors(changed, classIndex);
    if (SameList(changed, target)) return kColorsetLightened;
    // Reversal goes on top of the lightened copy, so this tests both modifiers together; testing
    // reversal alone needs a fresh copy.
    ReverseDrawingColors(changed, classIndex);
    if (SameList(changed, target)) return kColorsetLightened | kColorsetReversed;
    std::memcpy(changed, custom, kColorListSize);
    ReverseDrawingColors(changed, classIndex);
    if (SameList(changed, target)) return kColorsetReversed;
    return 0;
}

SInt16 ColorsetSurfaceCount(SInt16 classIndex) {
    const ColorsetClass* c = ClassOf(classIndex);
    return c == nullptr ? 0 : SInt16(std::min<int>(c->surfaceCount, kColorListSize));
}

void ReverseDrawingColors(UInt8* list, UInt16 classIndex) {
    const ColorRange r = RangeOf(classIndex);
    // Writing straight into the list would overwrite entries still to be read. With positions 2, 4
    // and 6, the colour at 2 goes to 6 and the one at 4 stays.
    UInt8 before[kColorListSize];
    std::memcpy(before, list, kColorListSize);
    for (int j = 0; j < r.Count(); ++j)
        list[r.first + r.last - r.At(j)] = before[r.At(j)];
}

void RotateDrawingColors(UInt8* list, UInt16 classIndex) {
    const ColorRange r = RangeOf(classIndex);
    const int n = r.Count();
    if (n == 0) return;
    const UInt8 last = list[r.At(n - 1)];
    // Going from the top down reads each entry before it is overwritten: codes 5, 6, 7 become 7,
    // 5, 6.
    for (int j = n - 1; j > 0; --j)
        list[r.At(j)] = list[r.At(j - 1)];
    list[r.first] = last;
}

void InvertDrawingColors(UInt8* list, UInt16 classIndex) {
    MapRange(list, classIndex, InvertColorCode);
}

void LightenDrawingColors(UInt8* list, UInt16 classIndex) {
    MapRange(list, classIndex, LightenColorCode);
}

void MonoDrawingColors(UInt8* list, UInt16 classIndex) {
    MapRange(list, classIndex, [](UInt8 code) {
        return code < kFirstColorCode ? code : MonoColorCode(SInt16(code - kFirstColorCode));
    });
}

UInt8 InvertDrawingColor(UInt8 code) {
    return Invert_Colorset_Data[code];
}
