/*
 * Measures a site, decides whether damage reaches it, and fits, scales or replaces its content.
 * Bounds come from a structure built for the call, and CalcBoundingRect stores them in the record,
 * where IntersectRect later tests them. Changes that call for drawing are noted in doLevel, which
 * Draw uses up.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexStruct.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Drawlib/v_graphic.h"
#include "Drawlib/v_placement.h"

#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"

#include "Toolbox/MNewRegion.h"

#include <algorithm>

namespace {

constexpr UInt16 kMinWidthHeight = 4;
constexpr UInt16 kNoGraphicData = 13;
// An angle with a full turn at 0x10000: 0xC000 is three quarters of it.
constexpr UInt16 kQuarterTurnsThree = 0xC000;
constexpr UInt16 kKeptSelection = kSiteCurrent | kSiteSelected | kSiteSubSelected;

bool IsQuartzPicture(UInt16 category) {
    return category == 242 || category == 246;
}

} // namespace

// Leaves the stored bounds alone, and leaves the caller's rectangle unchanged when no structure
// can be built.
void SSite::GetBounds(Rect& out, const MergeFieldList* fields) {
    const HORef<SVexStruct> structure =
        SVexStruct::BuildVexStructure(&mSite, fields, 0, -1, CGImageAutoRef(), nullptr);
    if (structure != nullptr) structure->GetBoundingRect(out);
}

void SSite::CalcBoundingRect(const Mapping& mapping, const MergeFieldList* fields) {
    const HORef<SVexStruct> structure =
        SVexStruct::BuildVexStructure(&mSite, fields, 0, -1, mSite.cgImage, nullptr);
    if (structure != nullptr)
        structure->MapBoundingRect(mSite.bounds, mapping);
    else
        mSite.bounds = Rect{0, 0, 0, 0};
    // One unit is added on each side. Without a structure the zero rectangle therefore ends as top
    // -1, left -1, bottom 1, right 1, not as an empty one.
    --mSite.bounds.top;
    --mSite.bounds.left;
    ++mSite.bounds.bottom;
    ++mSite.bounds.right;
}

void SSite::IntersectRect(const Rect& area, RgnHandle region) {
    // Levels are ordered. A site already due for this much work or more must not be lowered to
    // kRedrawColors.
    if (mSite.doLevel >= kRedrawColors) return;
    Rect common;
    if (!SectRect(&area, &mSite.bounds, &common)) return;
    // The rectangles may meet where the region has a gap, so the region gets a test of its own.
    // The result goes into the local region and the caller's stays unchanged.
    if (region != nullptr) {
        MNewRegion damaged(NewRgn());
        RectRgn(damaged, &mSite.bounds);
        SectRgn(damaged, region, damaged);
        if (EmptyRgn(damaged)) return;
    }
    mSite.doLevel = kRedrawColors;
}

// Returns 0 on success. The Quartz path fills in width and height alone, so callers clear the
// structure beforehand.
UInt16 SSite::GetGraphicData(GraphicData& out, SInt16 colorSet, UInt8 flag, Handle graphicData) {
    if (IsQuartzPicture(mSite.miscGraphicCategory)) {
        const CGImageAutoRef image = SVexStruct::FindCGGraphic(&mSite);
        if (image.Get() != nullptr) {
            out.width = UInt16(CGImageGetWidth(image.Get()));
            out.height = UInt16(CGImageGetHeight(image.Get()));
            return 0;
        }
    }
    Handle data = graphicData != nullptr ? graphicData : SVexStruct::FindGraphic(&mSite, 0);
    if (data == nullptr) return kNoGraphicData;
    const UInt16 result =
        VextypeGetGraphicData(&out, data, mSite.miscGraphicCategory, colorSet, flag);
    // Only a graphic found here is released; one passed in still belongs to the caller.
    if (graphicData == nullptr) SVexStruct::ReleaseGraphic(data, &mSite);
    return result;
}

// True means that auto-rotation is on and the site has an effect or a shape. False is also the
// answer after a plain successful fit, so it does not signal failure.
bool SSite::FitFrameToGraphic() {
    GraphicData data{};
    if (GetGraphicData(data, SInt16(0xFFFF), 0, nullptr) != 0) return false;
    const UInt16 width = std::max(data.width, kMinWidthHeight);
    const UInt16 height = std::max(data.height, kMinWidthHeight);
    UInt8 alignment = 0;
    SVexStruct::GetDefaultAlignment(alignment, &mSite);
    VextypeProportionPlacement(&mSite.placement, width, height, alignment);
    if (mSite.miscGraphicAutoRotate == 0) return false;
    Placement& p = mSite.placement;
    // A 300 by 200 graphic in a frame of length 50 and breadth 80 gives length 80, breadth 50 and
    // the three-quarter angle. A square graphic is never turned.
    if ((width > height && p.length < p.breadth) || (height > width && p.breadth < p.length)) {
        std::swap(p.length, p.breadth);
        p.baselineAngle = kQuarterTurnsThree;
    }
    return mSite.effectCode != 0 || mSite.foreShape != 0;
}

void SSite::ScalePlacement(UInt16 oldWidth, UInt16 oldHeight, UInt16 newWidth, UInt16 newHeight,
                           UInt8 keep) {
    if (!HasStatusFlag(kSiteScalable)) return;
    // The library scales the point size along with the placement; other kinds pass a dummy that is
    // thrown away.
    UInt16 pointSize = IsText() ? Text().miscPointSize : 0;
    VextypeLayoutEditPlacement(&mSite.placement, &pointSize, oldWidth, oldHeight, newWidth,
                               newHeight, SInt16(keep != 0 ? 2 : 0));
    if (IsText()) {
        Text().miscPointSize = pointSize;
        // The chart belongs to the old layout. The pointer is cleared so that the freed block is
        // not used again.
        GlobalFree(Text().chart);
        Text().chart = nullptr;
    }
    mSite.doLevel = kRedoAll;
}

void SSite::DoPasteInto(const SSite& other) {
    // The other's message is copied first, so that a failure changes nothing.
    Handle message = other.IsText() ? DuplicateMessage(other.Text().miscMessage) : nullptr;
    // The assignment below overwrites these handles, so they are kept for freeing at the end. For
    // other kinds the same bytes hold a name, hence the null.
    Handle oldMessage = IsText() ? Text().miscMessage : nullptr;
    Handle oldChart = IsText() ? Text().chart : nullptr;
    Handle oldOffscreen = mSite.offscreen;
    const Placement placement = mSite.placement;
    const UInt32 instanceWord = mSite.instanceWord;
    // Place, instance word and selection stay this site's own; everything else comes from the
    // other.
    const UInt16 kept = mSite.status & kKeptSelection;

    mSite = other.mSite;
    mSite.status = UInt16((mSite.status & ~kKeptSelection) | kept);
    mSite.placement = placement;
    mSite.instanceWord = instanceWord;
    // The blocks copied with the record are the other's.
    mSite.offscreen = nullptr;
    // IsText now answers for the pasted kind. Both handles still point at the other's blocks, so
    // they are cleared before the duplicate is adopted.
    if (IsText()) {
        Text().chart = nullptr;
        Text().miscMessage = nullptr;
        AdoptMiscMessage(message);
    }
    GlobalFree(oldMessage);
    GlobalFree(oldChart);
    GlobalFree(oldOffscreen);
}
