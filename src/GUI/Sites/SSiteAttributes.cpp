/*
 * Copies the look of one site onto another and turns a site from graphic to symbol or back. The
 * copying methods compare kinds first, because texts and the other sites use the same storage for
 * different fields. A copy or a switch only changes the record; drawing happens later, from the
 * fields set here.
 */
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
    // The setter moves the glyph set reference from the old font to the new one, which a plain
    // copy of the name would not do.
    SetMiscFontName(other.Text().miscFontName);
    Text().miscPointSize = other.Text().miscPointSize;
    Text().miscCharWidth = other.Text().miscCharWidth;
}

void SSite::CopyGraphicAttributes(const SSite& other) {
    // A text keeps its message and chart where the others keep their graphic's name: taking on
    // the look of a site on the other side of that line would read one as the other.
    if (IsText() != other.IsText()) return;
    // The status is copied whole, so a site that was not current has that flag taken off again.
    const bool wasCurrent = Current();
    mSite.status = other.mSite.status;
    if (!wasCurrent) SetNotCurrent();
    // The flags are this site's own. A framed site gets the fixed alignment whatever the other
    // has.
    if ((mSite.internalStatus & kFramedFlags) != 0) {
        SetAlignmentX(kFramedAlignmentX);
        SetAlignmentY(kFramedAlignmentY);
    } else {
        // Each axis is judged alone: from 0xF0 across and 0x04 down, only the vertical alignment
        // is taken over.
        if (other.AlignmentX() != kCannedAlignmentX) SetAlignmentX(other.AlignmentX());
        if (other.AlignmentY() != kCannedAlignmentY) SetAlignmentY(other.AlignmentY());
    }
    if (other.Bitmap()) {
        SetBitmap();
        VextypeChangePlacementType(&mSite.placement, kRectanglePlacement);
    } else {
        SetNotBitmap();
    }
    mSite.miscGraphicCategory = other.mSite.miscGraphicCategory;
    // DrawEmpty returns at once on kDoNothing, so the new look needs a pending level.
    mSite.doLevel = kRedoData;
    SetMiscGraphicName(other.MiscGraphicName());
    SetMiscGraphicFile(other.MiscGraphicFile());
    mSite.miscGraphicRefType = other.mSite.miscGraphicRefType;
    if (other.DefaultColor()) SetDefaultColor();
    std::memcpy(mSite.colorSetColors, other.mSite.colorSetColors, kSiteColorCount);
    std::memcpy(mSite.monoSetColors, other.mSite.monoSetColors, kSiteColorCount);
    mSite.miscGraphicColor = other.mSite.miscGraphicColor;
    mSite.modifier = other.mSite.modifier;
    mSite.effectCode = other.mSite.effectCode;
    mSite.miscGraphicAutoRotate = other.mSite.miscGraphicAutoRotate;
    mSite.currentSurface = other.mSite.currentSurface;
    mSite.gradient = other.mSite.gradient;
    mSite.cgImage = other.mSite.cgImage;
}

void SSite::SetGraphicSite() {
    if (!HasStatusFlag(kGraphicOrSymbol)) return;
    ClearStatusFlag(kSymbolSite);
    // A site that is already a graphic keeps its surface and custom colours; a real switch resets
    // both.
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
    // The flags are changed first, because SetupCustomColors picks its colours by the site's type.
    mSite.currentSurface = kSurfaceNotChosen;
    SetupCustomColors();
}
