#include "GUI/Sites/SVexStruct.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SSite.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Drawlib/v_canned_entry.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_placement.h"

#include <map>

UInt8 SVexStruct::sAbortDrawing = 0;

namespace {

constexpr UInt16 kGroupDrawOptions = 0x2000;
constexpr UInt16 kMinimumMappedSide = 4;

std::map<UInt16, SVexStruct::Maker>& Makers() {
    static std::map<UInt16, SVexStruct::Maker> makers;
    return makers;
}

const SVexStruct::GraphicLookup* sGraphicLookup = nullptr;

} // namespace

void SVexStruct::InstallMaker(UInt16 siteKind, Maker maker) {
    if (maker == nullptr)
        Makers().erase(siteKind);
    else
        Makers()[siteKind] = maker;
}

void SVexStruct::InstallGraphicLookup(const GraphicLookup* lookup) {
    sGraphicLookup = lookup;
}

SVexStruct* SVexStruct::BuildVexStructure(Site* site, const MergeFieldList* fields,
                                          UInt16 drawOptions, VexoutType outputType,
                                          const CGImageAutoRef& image, Handle graphicData) {
    UInt16 kind = site->status & kSiteKindMask;
    if (kind == kGroupSite) drawOptions = kGroupDrawOptions;
    const bool served = kind == kShapeSite || kind == kSymbolSite || kind == kTextSite ||
                        kind == kGraphicSite || kind == kGroupSite;
    // Symbols and shapes share one structure, graphics and groups another.
    if (kind == kShapeSite) kind = kSymbolSite;
    if (kind == kGroupSite) kind = kGraphicSite;
    const auto maker = Makers().find(kind);
    if (!served || maker == Makers().end()) {
        CReportError::ReportError("GUI/Sites/SVexStruct", 371);
        return nullptr;
    }
    return maker->second(site, fields, drawOptions, outputType, image, graphicData);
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
    const UInt8 own = site->alignment;
    if ((own & 0xF0) != 0xF0) alignment = UInt8((alignment & 0x0F) | (own & 0xF0));
    if ((own & 0x0F) != 0x0F) alignment = UInt8((alignment & 0xF0) | (own & 0x0F));
}

void SVexStruct::RotangleMapPlacement(Placement& placement, const Rect& source,
                                      const Rotangle& rotangle) {
    VextypeMapPlacement(&placement, &source, &rotangle);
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
    if (data == nullptr) return true;
    return sGraphicLookup != nullptr && sGraphicLookup->releaseGraphic(data, site);
}

SVexStruct::SVexStruct(Site* site, UInt16 drawOptions, VexoutType outputType)
    : mColorTable(new unsigned long[kSiteColorCount]), mSite(site), mDrawOptions(drawOptions),
      mOutputType(outputType) {
    sAbortDrawing = 0;
    for (int i = 0; i < kSiteColorCount; ++i)
        mColorTable[i] = VextypeCOLORREF(site->colorSetColors[i], outputType);
}
