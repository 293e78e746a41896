/*
 * Moves sites by rewriting one or both pivot coordinates. EditSite relies on list order: a group
 * comes before its sub-selected members, so the placements stored for the group are the ones its
 * members then follow.
 */
#include "GUI/EditCommands/Arrange/SAlignSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"

SAlignSitesAction::SAlignSitesAction(SInt16 stringList, SQuilloryPane* pane, bool horizontal,
                                     bool vertical, APoint point, bool hilite, SInt16 stringIndex,
                                     bool alreadyDone)
    : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, hilite, stringIndex,
                       alreadyDone),
      mHorizontal(horizontal ? 1 : 0), mVertical(vertical ? 1 : 0), mPoint(point) {}

void SAlignSitesAction::EditSite(SSite& site) {
    if (site.SubSelected()) {
        // A member whose group did not move before it has no frame to follow.
        if (mFramed) site.GroupEditPlacement(mBefore, mAfter, kGroupEditMode);
        // Returning here keeps a member from being aligned on its own, which would pull the group
        // apart.
        return;
    }
    mBefore = site.GetPlacement();
    APoint pivot = site.Pivot();
    // With only the horizontal flag set and a point of (0, 0), a pivot of (40, 70) becomes (0,
    // 70).
    if (mHorizontal != 0) pivot.x = mPoint.x;
    if (mVertical != 0) pivot.y = mPoint.y;
    site.SetPivot(pivot);
    mAfter = site.GetPlacement();
    mFramed = true;
}

bool SAlignSitesAction::EditSitesAndUpdate() {
    SQuilloryPane& pane = *GetPane();
    pane.HiliteGrabs();
    const bool edited = SEditSitesAction::EditSitesAndUpdate();
    pane.HiliteGrabs();
    return edited;
}
