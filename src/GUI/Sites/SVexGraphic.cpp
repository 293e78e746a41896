/*
 * Fills a library graphic record from a site, then measures, draws or updates through that record.
 * The do-level travels in a circle: the constructor takes it from the site or the draw options,
 * the library works on the record's copy, and Draw, Update and the destructor write it back. Draw
 * narrows the clip, then sends bitmaps to the Quartz path and the rest to the library. Stored
 * graphic data taken from the registry is held until the structure ends.
 */
#include "GUI/Sites/SVexGraphic.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SiteDrawingGuards.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "Platform/Framework/StClipRgnState.h"

#include "Drawlib/d_device.h"
#include "Drawlib/v_canned_entry.h"
#include "Drawlib/v_object_entry.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDPorts.h"

CGRect gCGCrop = CGRectZero;

namespace {

constexpr UInt16 kGraphicObjectClass = 3;
constexpr UInt16 kMonochromeOption = 0x8000;
// The site's graphic colour word: colours still to be transformed, then the preset colours.
constexpr UInt16 kTransformColors = 0x1000;
constexpr UInt16 kPresetColors = 0x0800;

bool IsBitmapFormat(UInt16 format) {
    return format >= 226 && format <= 252;
}

// A region for the length of a call.
class StRegion {
public:
    StRegion() : mRegion(NewRgn()) {}
    ~StRegion() { DisposeRgn(mRegion); }
    // A copy would dispose of the same region a second time.
    StRegion(const StRegion&) = delete;
    StRegion& operator=(const StRegion&) = delete;
    operator RgnHandle() const { return mRegion; }

private:
    RgnHandle mRegion;
};

} // namespace

SVexGraphic::SVexGraphic(Site* site, UInt16 drawOptions, VexoutType outputType,
                         const CGImageAutoRef&, Handle graphicData)
    : SVexStruct(site, drawOptions, outputType) {
    mRecord.placement = site->placement;
    mRecord.modifiers = site->modifier;
    mRecord.colorSpecial = (drawOptions & kMonochromeOption) != 0 ? site->miscGraphicMonoColor
                                                                  : site->miscGraphicColor;
    mRecord.colorTable = mColorTable;
    mRecord.abortFunction = CheckAbortDrawing;
    if (site->kind.miscGraphicName[0] == 0) {
        mDrawStatus = 100;
    } else if ((site->status & kGroupSite) == 0) {
        // The caller's handle is used without setting mBorrowed, so GiveBackGraphic will leave it
        // alone.
        if (graphicData != nullptr) {
            mRecord.graphicData = graphicData;
        } else if ((mRecord.graphicData = FindGraphic(site, drawOptions)) != nullptr) {
            mBorrowed = true;
            // The flags are saved before HNoPurge changes them, so that the handle can go back as
            // it came. Until then the block must not be purged, as the record points to it.
            mSavedFlags = GlobalFlags(mRecord.graphicData);
            HNoPurge(mRecord.graphicData);
        }
        // The image is looked up only when there is no stored data; with neither, the draw status
        // becomes 100.
        if (mRecord.graphicData == nullptr) {
            mImage = FindCGGraphic(site);
            mRecord.image = mImage.Get();
            if (mRecord.image == nullptr) mDrawStatus = 100;
        }
        mRecord.graphicFormat = site->miscGraphicCategory;
    }
    try {
        GetDefaultAlignment(mRecord.alignment, site);
        CheckVexResult(
            VextypeCannedEffectData(&mRecord.effect, site->effectCode, kGraphicObjectClass));
        CheckVexResult(VextypeCannedShapeData(&mRecord.shape, site->foreShape));
    } catch (...) {
        // The destructor does not run for a structure that was never made.
        GiveBackGraphic();
        throw;
    }
    // These option bits can impose a do-level of -1 or -4 whatever the site says. Any other
    // combination takes the site's, read as signed: 0xFFFF becomes -1, and the destructor's cast
    // turns it back. BeginEdit's 0x1000 sets neither bit, so it uses the site's level.
    switch (drawOptions & 0x6000) {
    case 0x2000:
        mRecord.doLevel = -1;
        break;
    case 0x4000:
        mRecord.doLevel = -4;
        break;
    default:
        mRecord.doLevel = SInt16(site->doLevel);
        break;
    }
}

SVexGraphic::~SVexGraphic() {
    // Written even if nothing was drawn, so the site has to outlive the structure.
    mSite->doLevel = UInt16(mRecord.doLevel);
    GiveBackGraphic();
}

// Only a handle borrowed from the registry goes back to it; one the caller gave stays the
// caller's (an update's second structure shares the first one's handle).
void SVexGraphic::GiveBackGraphic() {
    if (!mBorrowed) return;
    // Cleared first, so a second call does nothing.
    mBorrowed = false;
    GlobalSetFlags(mRecord.graphicData, mSavedFlags);
    ReleaseGraphic(mRecord.graphicData, mSite);
    mRecord.graphicData = nullptr;
}

void SVexGraphic::GetBoundingRect(Rect& bounds) {
    CheckVexResult(VextypeBoundGraphic(&bounds, &mRecord));
}

void SVexGraphic::MapBoundingRect(Rect& bounds, const Mapping& mapping) {
    // This changes the record's own placement, not the site's, and it stays mapped: a later
    // GetBoundingRect answers in mapped coordinates.
    RotangleMapPlacement(mRecord.placement, mapping.source, mapping.rotangle);
    GetBoundingRect(bounds);
}

void SVexGraphic::Draw(Handle output, const Mapping& mapping) {
    RotangleMapPlacement(mRecord.placement, mapping.source, mapping.rotangle);
    Rect crop;
    GetCropRect(crop, mapping);
    // Must be set before drawing starts, since the image is cut by it.
    gCGCrop = GetCGCropRect(crop);
    // A bitmap is cut by cutting its image, not by the clip.
    if (IsBitmapFormat(mRecord.graphicFormat) && mRecord.doLevel != 0) GetBoundingRect(crop);

    StRegion kept;
    // The clip as it was before narrowing; the drawing calls below receive this one.
    GetClip(kept);
    StClipRgnState clipState;
    StClipRgnState::ClipToIntersection(crop);
    StRegion narrowed;
    GetClip(narrowed);
    {
        StQuartzState quartzState(theContext);
        if (theContext != nullptr) {
            Rect portBounds;
            GetPortBounds(thePort, &portBounds);
            // Quartz does not follow the QuickDraw clip by itself, so the narrowed region is
            // applied to the context as well.
            ClipCGContextToRegion(theContext, &portBounds, narrowed);
        }
        // The library draws with the transform bit off. The bit is put back before the result is
        // checked, so a failure that throws leaves the site still marked for transforming. The
        // Quartz path is not tried in this case.
        if ((mSite->miscGraphicColor & kTransformColors) != 0) {
            mSite->miscGraphicColor &= UInt16(~kTransformColors);
            const UInt16 result = VextypeDrawGraphic(output, mOutputType, &mRecord, kept);
            mSite->miscGraphicColor |= kTransformColors;
            CheckVexResult(result);
        } else if (!DrawBitmapGraphic(&mRecord, kept)) {
            CheckVexResult(VextypeDrawGraphic(output, mOutputType, &mRecord, kept));
        }
    }
    // Reached only after a successful drawing: the transform bit gives way to the preset bit, so
    // 0x1003 becomes 0x0803.
    if ((mSite->miscGraphicColor & kTransformColors) != 0)
        mSite->miscGraphicColor =
            UInt16((mSite->miscGraphicColor & ~kTransformColors) | kPresetColors);
    mSite->doLevel = UInt16(mRecord.doLevel);
}

void SVexGraphic::Update(const MergeFieldList*) {
    // Built from the site as it is now, while mRecord still describes the old one. It shares this
    // record's data handle, so it does not borrow that graphic a second time.
    SVexGraphic fresh(mSite, mDrawOptions, mOutputType, mImage, mRecord.graphicData);
    CheckVexResult(VextypeUpdateGraphic(&fresh.mRecord, &mRecord));
    // Without this the destructor would later write the level from before the edit over the new
    // one. The fresh structure's own destructor writes the same value as the line below.
    mRecord.doLevel = fresh.mRecord.doLevel;
    mSite->doLevel = UInt16(mRecord.doLevel);
}

bool SVexGraphic::DrawBitmapGraphic(VexGraphic* graphic, RgnHandle clip) {
    // False sends Draw on to the library's own drawing call, as happens for vector formats and for
    // a do-level of 0.
    if (!IsBitmapFormat(graphic->graphicFormat) || graphic->doLevel == 0) return false;
    return DrawCGImage(graphic, clip);
}
