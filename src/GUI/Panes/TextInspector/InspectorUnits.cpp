#include "GUI/Panes/TextInspector/InspectorUnits.h"

namespace {

constexpr UInt32 kTwentiethsPerPoint = 1440 / 72;
constexpr UInt32 kNormalWidth = 1024;

// n / d rounded to the nearest, exactly half going down.
UInt16 RoundedDown(UInt32 n, UInt32 d) {
    const UInt32 q = n / d;
    return UInt16(n - q * d > d / 2 ? q + 1 : q);
}

} // namespace

UInt16 ConvertGetFontSize(UInt16 points) {
    return UInt16(points * kTwentiethsPerPoint);
}

UInt16 ConvertSetFontSize(UInt16 twentieths) {
    return UInt16(twentieths / kTwentiethsPerPoint);
}

UInt16 FontWidthToPercent(UInt16 width) {
    return RoundedDown(UInt32(width) * 100, kNormalWidth);
}

UInt16 FontPercentToWidth(UInt16 percent) {
    return RoundedDown(UInt32(percent) * kNormalWidth, 100);
}

bool InputCharValid(const UInt16* code) {
    if (code == nullptr) return false;
    const UInt8 low = UInt8(*code & 0xFF);
    if (low >= '0' && low <= '9') return true;
    switch (*code) {
    case 8:   // backspace
    case 28:  // left arrow
    case 29:  // right arrow
    case 30:  // up arrow
    case 31:  // down arrow
    case 127: // forward delete
        return true;
    default:
        return false;
    }
}
