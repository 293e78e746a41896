/*
 * Reads and writes the gradient record of shape, text and symbol sites. For other kinds the
 * getters give zeros and the setters change nothing, except SetGradientData, which copies the
 * record without asking the site's kind. The setters of single values also set the do-level, so
 * that a drawing structure made afterwards sees that something changed.
 */
#include "GUI/Sites/SSite.h"

#include <cstring>

namespace {

constexpr UInt16 kGradientSurface = 1;

} // namespace

bool SSite::SupportsGradient() const {
    const UInt16 kind = SiteType();
    return kind == kShapeSite || kind == kTextSite || kind == kSymbolSite;
}

FillStyle SSite::GradientStyle() const {
    // The stored style is hidden on kinds without gradients, so FirstForegroundSurface, which asks
    // here, treats them as plain.
    return SupportsGradient() ? FillStyle(mSite.gradient.style) : FillStyle(0);
}

void SSite::SetGradientStyle(FillStyle style) {
    if (!SupportsGradient()) return;
    mSite.gradient.style = UInt16(style);
    // A gradient empties surfaces 0, 1 and 3, leaves surface 2 alone and makes surface 1 current.
    // Style 0 does not bring the old colours back: a caller that wants them must keep them.
    if (style != 0) {
        mSite.colorSetColors[0] = 0;
        mSite.colorSetColors[1] = 0;
        mSite.colorSetColors[3] = 0;
        mSite.currentSurface = kGradientSurface;
    }
    mSite.doLevel = kRedrawColors;
}

RGBColor SSite::GradientStart() const {
    return SupportsGradient() ? mSite.gradient.start : RGBColor{0, 0, 0};
}

void SSite::SetGradientStart(const RGBColor& color) {
    if (!SupportsGradient()) return;
    mSite.gradient.start = color;
    mSite.doLevel = kRedoAll;
}

RGBColor SSite::GradientEnd() const {
    return SupportsGradient() ? mSite.gradient.end : RGBColor{0, 0, 0};
}

void SSite::SetGradientEnd(const RGBColor& color) {
    if (!SupportsGradient()) return;
    mSite.gradient.end = color;
    mSite.doLevel = kRedoAll;
}

RGBColor SSite::GradientOutline() const {
    return SupportsGradient() ? mSite.gradient.outline : RGBColor{0, 0, 0};
}

void SSite::SetGradientOutline(const RGBColor& color) {
    if (!SupportsGradient()) return;
    mSite.gradient.outline = color;
    mSite.doLevel = kRedoAll;
}

SInt16 SSite::GradientOutlineWidth() const {
    return SupportsGradient() ? mSite.gradient.outlineWidth : SInt16(0);
}

void SSite::SetGradientOutlineWidth(SInt16 width) {
    if (!SupportsGradient()) return;
    mSite.gradient.outlineWidth = width;
    mSite.doLevel = kRedoAll;
}

SInt16 SSite::GradientAngle() const {
    return SupportsGradient() ? mSite.gradient.angle : SInt16(0);
}

void SSite::SetGradientAngle(SInt16 angle) {
    if (!SupportsGradient()) return;
    mSite.gradient.angle = angle;
    mSite.doLevel = kRedoAll;
}

bool SSite::GradientRadialCenter(SInt16* x, SInt16* y) const {
    const bool supported = SupportsGradient();
    // Either pointer may be null. The result tells a real centre at 0, 0 from the zeros given to
    // an unsupported kind.
    if (x != nullptr) *x = supported ? mSite.gradient.radialCenterX : SInt16(0);
    if (y != nullptr) *y = supported ? mSite.gradient.radialCenterY : SInt16(0);
    return supported;
}

void SSite::SetGradientRadialCenter(SInt16 x, SInt16 y) {
    if (!SupportsGradient()) return;
    mSite.gradient.radialCenterX = x;
    mSite.gradient.radialCenterY = y;
    mSite.doLevel = kRedoAll;
}

void SSite::SetGradientData(const GradientSiteData* data) {
    // Null keeps the present gradient. Unlike SetGradientStyle, this touches neither the surface
    // colours, the current surface nor the do-level.
    if (data != nullptr) std::memcpy(&mSite.gradient, data, sizeof mSite.gradient);
}
