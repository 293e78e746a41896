/*
 * Fills the library's symbol record from a site and runs the bounding, mapping, drawing and update
 * calls on it. The constructor does all the gathering and borrows the site's graphic; the
 * destructor returns the graphic and writes the do-level back to the site. Mapping changes the
 * record's placement and not the site's, so a structure is meant for one mapping.
 */
#include "GUI/Sites/SVexSymbol.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SiteDrawingGuards.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/v_canned_entry.h"
#include "Drawlib/v_object_entry.h"

#include "Platform/Framework/StClipRgnState.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDPorts.h"

#include "Toolbox/StFillStyle.h"

namespace {

// 100 is 0x64, the very bits that DontDraw tests.
constexpr UInt16 kNothingToDraw = 100;
constexpr UInt16 kDefaultColorStatus = 0x8000;
constexpr UInt16 kNoOutlineOption = 0x0004;
constexpr UInt16 kOutlineDiameter = 256;

} // namespace

SVexSymbol::SVexSymbol(Site* site, UInt16 drawOptions, VexoutType outputType)
    : SVexStruct(site, drawOptions, outputType) {
    site->internalStatus &= UInt16(~kDefaultColorStatus);
    mRecord.placement = site->placement;
    mRecord.outlineDiameter = (drawOptions & kNoOutlineOption) != 0 ? 0 : kOutlineDiameter;
    mRecord.modifiers = site->modifier;
    CheckVexResult(VextypeCannedEffectData(&mRecord.effect, site->effectCode, 0));
    CheckVexResult(VextypeCannedShapeData(&mRecord.shape, site->foreShape));
    CheckVexResult(VextypeCannedShapeData(&mRecord.backgroundShape, site->foreShape));
    GetDefaultAlignment(mRecord.alignment, site);
    mRecord.colorTable = mColorTable;
    mRecord.abortFunction = &SVexStruct::CheckAbortDrawing;
    mRecord.doLevel = RecordDoLevel(drawOptions, site);
    // The graphic is borrowed last: nothing after it can throw, so the destructor always gives
    // it back.
    if (site->kind.miscGraphicName[0] != 0) {
        mRecord.graphicFormat = site->miscGraphicCategory;
        mRecord.graphicData = FindGraphic(site, drawOptions);
        if (mRecord.graphicData != nullptr) {
            // The flags are saved before HNoPurge changes them, so the destructor can restore the
            // state the handle had before.
            mSavedFlags = GlobalFlags(mRecord.graphicData);
            HNoPurge(mRecord.graphicData);
        } else {
            mDrawStatus = kNothingToDraw;
        }
    }
}

SVexSymbol::~SVexSymbol() {
    mSite->doLevel = UInt16(mRecord.doLevel);
    if (mRecord.graphicData != nullptr) {
        // The flags are restored while the handle is still borrowed; after the release it is no
        // longer this structure's to touch.
        GlobalSetFlags(mRecord.graphicData, mSavedFlags);
        ReleaseGraphic(mRecord.graphicData, mSite);
        mRecord.graphicData = nullptr;
    }
}

void SVexSymbol::GetBoundingRect(Rect& bounds) {
    CheckVexResult(VextypeBoundSymbol(&bounds, &mRecord));
}

void SVexSymbol::MapBoundingRect(Rect& bounds, const Mapping& mapping) {
    // Overwrites the record's placement, so a second mapping on the same structure would start
    // from the already mapped one.
    RotangleMapPlacement(mRecord.placement, mapping.source, mapping.rotangle);
    GetBoundingRect(bounds);
}

void SVexSymbol::Draw(Handle output, const Mapping& mapping) {
    RotangleMapPlacement(mRecord.placement, mapping.source, mapping.rotangle);
    Rect crop;
    // Needs the placement mapped above, because the crop is taken from the record's bounds.
    GetCropRect(crop, mapping);
    // Stays in force until the function returns, and so covers the library call below.
    StSiteDrawing drawing(*mSite, crop);
    CheckVexResult(VextypeDrawSymbol(output, mOutputType, &mRecord));
    mSite->doLevel = UInt16(mRecord.doLevel);
}

void SVexSymbol::Update(const MergeFieldList*) {
    // Reads the site as it is now, while this structure's record still holds the state from when
    // it was built; the library compares the two.
    SVexSymbol fresh(mSite, mDrawOptions, mOutputType);
    CheckVexResult(VextypeUpdateSymbol(&fresh.mRecord, &mRecord));
    // Without this copy, this structure's destructor, which runs after that of the fresh one,
    // would overwrite the new level in the site with the old one.
    mRecord.doLevel = fresh.mRecord.doLevel;
    mSite->doLevel = UInt16(fresh.mRecord.doLevel);
}
