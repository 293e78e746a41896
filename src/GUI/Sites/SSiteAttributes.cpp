#include "GUI/Sites/SSite.h"

#include "Drawlib/v_placement_edit.h"

#include <cstring>

namespace {

constexpr UInt16 kFramedFlags = kSiteBorder | kSiteBackground;
constexpr UInt8 kFramedAlignmentX = 0x50;
constexpr UInt8 kFramedAlignmentY = 0x04;
constexpr UInt8 kCannedAlignmentX = 0xF0;
constexpr UInt8 kCannedAlignmentY = 0x0F;
constexpr UInt8 kRectanglePlacement = 1;
constexpr UInt16 kSurfaceNotChosen = 0x7FFF;
constexpr UInt16 kGraphicOrSymbol = kGraphicSite | kSymbolSite;

} // namespace

void SSite::SetCalendarDiskInfo(const SSite& other) {
    mSite.modifier = other.mSite.modifier;
    mSite.effectCode = other.mSite.effectCode;
    mSite.foreShape = other.mSite.foreShape;
    mSite.alignment = other.mSite.alignment;
    std::memcpy(mSite.colorSetColors, other.mSite.colorSetColors, kSiteColorCount);
    // Font, point size and width are text fields: another kind keeps a graphic name there.
    if (!IsText() || !other.IsText()) return;
    SetMiscFontName(other.Text().miscFontName);
    Text().miscPointSize = other.Text().miscPointSize;
    Text().miscCharWidth = other.Text().miscCharWidth;
}

void SSite::SetGraphicSite() {
    if (!HasStatusFlag(kGraphicOrSymbol)) return;
    ClearStatusFlag(kSymbolSite);
    if (HasStatusFlag(kGraphicSite)) return;
    SetStatusFlag(kGraphicSite);
    mSite.currentSurface = kSurfaceNotChosen;
    SetupCustomColors();
}

void SSite::SetSymbolSite() {
    if (!HasStatusFlag(kGraphicOrSymbol)) return;
    ClearStatusFlag(kGraphicSite);
    if (HasStatusFlag(kSymbolSite)) return;
    SetStatusFlag(kSymbolSite);
    mSite.currentSurface = kSurfaceNotChosen;
    SetupCustomColors();
}
