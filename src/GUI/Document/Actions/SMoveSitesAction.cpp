#include "GUI/Document/Actions/SMoveSitesAction.h"

namespace {

// The layout mode of a member following its group's frame.
constexpr SInt16 kGroupMemberMode = 2;

} // namespace

SMoveSitesAction::SMoveSitesAction(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                                   const Placement& after)
    // Undo and redo redraw each target where it stood before and where it stands after: a
    // site grown, moved or turned leaves no part of itself behind when it is given back.
    : SEditSitesAction(kStringList, pane, kInvalidateTargetIndexes, true, RedoIndex(grab), true),
      mBefore(before), mAfter(after) {}

void SMoveSitesAction::EditSite(SSite& site) {
    if (site.SubSelected()) {
        site.GroupEditPlacement(mGroupBefore, mGroupAfter, kGroupMemberMode);
        return;
    }
    const bool group = site.SiteType() == kGroupSite;
    if (group) mGroupBefore = site.GetPlacement();
    site.LikewiseEditPlacement(mBefore, mAfter);
    if (group) mGroupAfter = site.GetPlacement();
}

SInt16 SMoveSitesAction::RedoIndex(SInt16 grab) {
    switch (grab) {
    case kGrabPivot:
        return 1;
    case kGrabRotate:
        return 3;
    case kGrabSlant:
        return 5;
    default:
        return 7;
    }
}
