/*
 * Changes a site's placement through the library's placement calls, and fits a text's point size
 * or frame through a short-lived SVexMessage built on the site. The text methods do nothing for
 * other kinds of site.
 */
#include "GUI/Sites/SSite.h"

#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexMessage.h"

#include "Drawlib/v_placement_edit.h"

namespace {

constexpr UInt8 kMaximizedAlignment = 0x54;
constexpr UInt16 kUnstretched = 4096;
constexpr UInt16 kPrechartOptions = 0x10;

} // namespace

UInt16 SSite::CalcPrechartPointSize(const MergeFieldList* fields) {
    if (!IsText()) return 0;
    SVexMessage message(&mSite, 0, 0, fields);
    return message.CalcPrechartPointSize();
}

void SSite::PrechartPointSize(const MergeFieldList* fields) {
    // Runs only for a text that has a point size and is due for a full redo; any other do-level
    // leaves the site as it is.
    if (!IsText() || Text().miscPointSize == 0 || mSite.doLevel != kRedoAll) return;
    SVexMessage message(&mSite, kPrechartOptions, 0, fields);
    message.PrechartPointSize();
}

void SSite::FitFrameToText(const MergeFieldList* fields) {
    // Only a text has a text to fit; the message structure would read another kind's area as
    // text fields.
    if (!IsText()) return;
    SVexMessage message(&mSite, 0, 0, fields);
    message.FitFrame();
}

void SSite::Maximize(const Rect& rect) {
    mSite.alignment = kMaximizedAlignment;
    VextypeBuildRectanglePlacement(&mSite.placement, &rect, kUnstretched);
    // Centring works on the placement just built from the rectangle, so it has to come second.
    VextypeCenterPlacement(&mSite.placement, 0, 0);
}

void SSite::LikewiseEditPlacement(const Placement& oldPlacement, const Placement& newPlacement) {
    // The references may name this site's own placement, which the library is about to change;
    // copies keep both frames steady during the call.
    const Placement before = oldPlacement;
    const Placement after = newPlacement;
    CheckVexResult(VextypeLikewiseEditPlacement(&mSite.placement, &before, &after));
}

void SSite::GroupEditPlacement(const Placement& oldFrame, const Placement& newFrame, SInt16 mode) {
    // The point size follows the frame for the library's arithmetic only.
    UInt16 pointSize = IsText() ? Text().miscPointSize : 0;
    const Placement before = oldFrame;
    const Placement after = newFrame;
    CheckVexResult(VextypeGroupEditPlacement(&mSite.placement, &pointSize, &before, &after, mode));
}

UInt16 SSite::FitPlacement(const Rect& rect) {
    const Rect copy = rect;
    return VextypeFitPlacementToRectangle(&mSite.placement, &copy);
}

void SSite::ChangePlacementType(UInt8 type) {
    VextypeChangePlacementType(&mSite.placement, type);
    // Each side is raised from 0 to 1 by itself: 0 by 300 becomes 1 by 300.
    if (mSite.placement.length == 0) mSite.placement.length = 1;
    if (mSite.placement.breadth == 0) mSite.placement.breadth = 1;
}
