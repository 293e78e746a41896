/*
 * Builds the drawing structure that fits a site's kind and holds what the kinds share: crop
 * arithmetic, alignment, colours, graphic lookup and the abort check. BuildVexStructure folds the
 * kinds into three, then uses an installed maker or the built-in one. Makers, graphic lookup,
 * abort procedure and abort flag are static, so they act on all structures at once. Crops are
 * stored as fractions of the frame: MakeCropRect produces them, and GetCropRect turns them with
 * the mapping and has ExpandCropRect apply them to the bounds.
 */
#include "GUI/Sites/SVexStruct.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexGraphic.h"
#include "GUI/Sites/SVexMessage.h"
#include "GUI/Sites/SVexSymbol.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/v_canned_entry.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_placement.h"

#include <algorithm>
#include <map>

// Set by CheckAbortDrawing and cleared by the constructor, so building another structure, even
// while one is in use, forgets an earlier abort.
UInt8 SVexStruct::sAbortDrawing = 0;
SVexStruct::AbortProc SVexStruct::sAbortProc = nullptr;

namespace {

constexpr UInt16 kGroupDrawOptions = 0x2000;
constexpr UInt16 kMinimumMappedSide = 4;

std::map<UInt16, SVexStruct::Maker>& Makers() {
    // Created on the first call, so a maker can be installed during static initialisation,
    // whatever order the source files are initialised in.
    static std::map<UInt16, SVexStruct::Maker> makers;
    return makers;
}

// Only the pointer is kept, so the table must live as long as it is installed.
const SVexStruct::GraphicLookup* sGraphicLookup = nullptr;

// The structures each kind has without an installed maker. Symbols and shapes share one
// structure (asked for as symbols), graphics and groups another (asked for as graphics).
SVexStruct* BuiltInStructure(UInt16 kind, Site* site, const MergeFieldList* fields,
                             UInt16 drawOptions, VexoutType outputType, const CGImageAutoRef& image,
                             Handle graphicData) {
    switch (kind) {
    case kSymbolSite:
        return new SVexSymbol(site, drawOptions, outputType);
    case kTextSite:
        return new SVexMessage(site, drawOptions, outputType, fields);
    case kGraphicSite:
        return new SVexGraphic(site, drawOptions, outputType, image, graphicData);
    default:
        return nullptr;
    }
}

// The part of a side of the given length that a 0.16 fraction cuts away, rounded.
SInt16 CropPart(UInt16 side, UInt16 fraction) {
    // Adding half of 65536 before the shift rounds to the nearest unit, halves upward: a side of
    // 200 with 0x4000 gives 50, and a side of 3 with 0x8000 gives 2.
    return SInt16((MultiplyUnsigned(side, fraction) + 0x8000u) >> 16);
}

// The 0.16 fraction of a side that a cut of the given length is, rounded. A cut beyond the whole
// side (a visible rectangle apart from the frame) cuts the whole side rather than wrapping round
// to a small fraction; a side without extent is not cut.
UInt16 CropFraction(int cut, UInt16 side) {
    if (side == 0 || cut <= 0) return 0;
    // The callers pass differences of 16-bit coordinates, at most 65535, so the shift loses no
    // bits. A cut of 50 from 200 gives 0x4000.
    const UInt32 fraction = DivideUnsignedRoundedLong(UInt32(cut) << 16, side);
    // A cut of the whole side comes to 65536, which would wrap to 0 in 16 bits. Held at 0xFFFF it
    // still removes all of a side of 200 once CropPart has rounded.
    return UInt16(std::min<UInt32>(fraction, 0xFFFF));
}

} // namespace

// BuildVexStructure looks shapes up as kSymbolSite and groups as kGraphicSite, so a maker for them
// belongs under those kinds. Installing again for the same kind replaces the earlier maker.
void SVexStruct::InstallMaker(UInt16 siteKind, Maker maker) {
    if (maker == nullptr)
        Makers().erase(siteKind);
    else
        Makers()[siteKind] = maker;
}

// The find functions and releaseGraphic are called without a null test, so a table has to supply
// them; only the two Quartz release entries may be null.
void SVexStruct::InstallGraphicLookup(const GraphicLookup* lookup) {
    sGraphicLookup = lookup;
}

SVexStruct* SVexStruct::BuildVexStructure(Site* site, const MergeFieldList* fields,
                                          UInt16 drawOptions, VexoutType outputType,
                                          const CGImageAutoRef& image, Handle graphicData) {
    UInt16 kind = site->status & kSiteKindMask;
    // This has to come before the kinds are folded, since a group can no longer be told from a
    // graphic afterwards. The caller's options are dropped for a group.
    if (kind == kGroupSite) drawOptions = kGroupDrawOptions;
    const bool served = kind == kShapeSite || kind == kSymbolSite || kind == kTextSite ||
                        kind == kGraphicSite || kind == kGroupSite;
    // Symbols and shapes share one structure, graphics and groups another.
    if (kind == kShapeSite) kind = kSymbolSite;
    if (kind == kGroupSite) kind = kGraphicSite;
    SVexStruct* structure = nullptr;
    // The test uses the kind as it was before folding; for a kind outside the five the makers are
    // not consulted at all.
    if (served) {
        const auto maker = Makers().find(kind);
        structure =
            maker != Makers().end()
                ? maker->second(site, fields, drawOptions, outputType, image, graphicData)
                : BuiltInStructure(kind, site, fields, drawOptions, outputType, image, graphicData);
    }
    // Reached with null both for an unserved kind and when an installed maker returns null, so
    // callers must be ready for a null result.
    if (structure == nullptr) CReportError::ReportError("GUI/Sites/SVexStruct", 371);
    return structure;
}

SInt16 SVexStruct::EffectFor(UInt16 statusFlags) {
    switch (statusFlags & kSiteKindMask) {
    case kShapeSite:
        return 2;
    case kGraphicSite:
        return 3;
    case kSymbolSite:
        return 1;
    default:
        return 0;
    }
}

void SVexStruct::GetDefaultAlignment(UInt8& alignment, const Site* site) {
    CheckVexResult(VextypeCannedDefaultAlignment(&alignment, site->placement.placementType,
                                                 site->effectCode, EffectFor(site),
                                                 site->foreShape));
    // The two nibbles are merged independently, and 0xF means no choice of its own. A default of
    // 0x23 with the site's 0xF1 gives 0x21: horizontal from the default, vertical from the site.
    const UInt8 own = site->alignment;
    if ((own & 0xF0) != 0xF0) alignment = UInt8((alignment & 0x0F) | (own & 0xF0));
    if ((own & 0x0F) != 0x0F) alignment = UInt8((alignment & 0xF0) | (own & 0x0F));
}

void SVexStruct::RotangleMapPlacement(Placement& placement, const Rect& source,
                                      const Rotangle& rotangle) {
    VextypeMapPlacement(&placement, &source, &rotangle);
    // The floor is applied after the mapping, so strong reduction cannot shrink a side to nothing:
    // a mapped length of 1 becomes 4. The caller's placement is changed in place.
    if (placement.length < kMinimumMappedSide) placement.length = kMinimumMappedSide;
    if (placement.breadth < kMinimumMappedSide) placement.breadth = kMinimumMappedSide;
}

Handle SVexStruct::FindGraphic(Site* site, UInt16) {
    return sGraphicLookup != nullptr ? sGraphicLookup->findGraphic(site) : nullptr;
}

CGImageAutoRef SVexStruct::FindCGGraphic(Site* site) {
    return sGraphicLookup != nullptr ? sGraphicLookup->findCGGraphic(site) : CGImageAutoRef();
}

bool SVexStruct::ReleaseGraphic(Handle data, const Site* site) {
    // Null is tested first, so having nothing to give back succeeds even without a lookup; real
    // data without a lookup gives false.
    if (data == nullptr) return true;
    return sGraphicLookup != nullptr && sGraphicLookup->releaseGraphic(data, site);
}

bool SVexStruct::ReleaseCGGraphic(CGImageRef image, const Site* site) {
    if (image == nullptr) return true;
    return sGraphicLookup != nullptr && sGraphicLookup->releaseCGGraphic != nullptr &&
           sGraphicLookup->releaseCGGraphic(image, site);
}

bool SVexStruct::ReleaseCGGraphic(CGImageRef image) {
    if (image == nullptr) return true;
    return sGraphicLookup != nullptr && sGraphicLookup->releaseCGGraphicAlone != nullptr &&
           sGraphicLookup->releaseCGGraphicAlone(image);
}

UInt8 SVexStruct::CheckAbortDrawing() {
    // Once the flag is set the procedure is not asked again, so one abort holds for the library's
    // later calls even if the procedure would now answer no.
    if (sAbortDrawing == 0 && sAbortProc != nullptr && sAbortProc() != 0) sAbortDrawing = 1;
    return sAbortDrawing;
}

void SVexStruct::ExpandCropRect(Rect& result, const Rect& frame, const Unrectangle& crop) {
    result = frame;
    // Both extents are taken before an edge moves, so each fraction refers to the full frame and
    // result may be the same object as frame. Edges 0 and 200, each cut by 0x4000, become 50 and
    // 150.
    const UInt16 height = UInt16(frame.bottom - frame.top);
    const UInt16 width = UInt16(frame.right - frame.left);
    result.top = SInt16(result.top + CropPart(height, crop.top));
    result.bottom = SInt16(result.bottom - CropPart(height, crop.bottom));
    result.left = SInt16(result.left + CropPart(width, crop.left));
    result.right = SInt16(result.right - CropPart(width, crop.right));
}

void SVexStruct::MakeCropRect(Unrectangle& crop, const Rect& frame, const Rect& visible) {
    // Limiting the visible rectangle to the frame makes an edge outside it count as no cut. With a
    // frame from 100 to 300 and visible from 150 to 400, the top fraction is 0x4000 and the bottom
    // one 0.
    const Rect inside = {std::max(frame.top, visible.top), std::max(frame.left, visible.left),
                         std::min(frame.bottom, visible.bottom),
                         std::min(frame.right, visible.right)};
    const UInt16 height = UInt16(frame.bottom - frame.top);
    const UInt16 width = UInt16(frame.right - frame.left);
    crop.top = CropFraction(inside.top - frame.top, height);
    crop.bottom = CropFraction(frame.bottom - inside.bottom, height);
    crop.left = CropFraction(inside.left - frame.left, width);
    crop.right = CropFraction(frame.right - inside.right, width);
}

void SVexStruct::GetCropRect(Rect& result, const Mapping& mapping) {
    Rect bounds;
    // The bounds come from the derived class and reflect its current placement, so the placement
    // must be mapped before this call, as SVexSymbol::Draw does.
    GetBoundingRect(bounds);
    const Unrectangle& c = mSite->crop;
    Unrectangle turned = c;
    switch (mapping.rotangle.rotation & 3) {
    case 1:
        // The values are in the order left, top, right, bottom. One turn moves the site's left cut
        // to the top, its top cut to the right and so on; a crop set on the left alone then trims
        // the top of the mapped bounds.
        turned = {c.bottom, c.left, c.top, c.right};
        break;
    case 2:
        turned = {c.right, c.bottom, c.left, c.top};
        break;
    case 3:
        turned = {c.top, c.right, c.bottom, c.left};
        break;
    default:
        break;
    }
    ExpandCropRect(result, bounds, turned);
}

CGRect SVexStruct::GetCGCropRect(Rect crop) {
    return Rect2CGRect(crop);
}

SVexStruct::SVexStruct(Site* site, UInt16 drawOptions, VexoutType outputType)
    : mColorTable(new UInt32[kSiteColorCount]), mSite(site), mDrawOptions(drawOptions),
      mOutputType(outputType) {
    sAbortDrawing = 0;
    for (int i = 0; i < kSiteColorCount; ++i)
        mColorTable[i] = VextypeCOLORREF(site->colorSetColors[i], outputType);
}

SInt16 SVexStruct::RecordDoLevel(UInt16 drawOptions, const Site* site) {
    // With both bits set neither case matches and the site's own level is used. Its 0xFFFF becomes
    // -1 in the signed result, the same value as the first case.
    switch (drawOptions & 0x6000) {
    case 0x2000:
        return -1;
    case 0x4000:
        return -4;
    default:
        return SInt16(site->doLevel);
    }
}
