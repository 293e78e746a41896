#pragma once
// Center and Align: the selected sites' pivots take the point's horizontal coordinate, its
// vertical one, or both; the members of a selected group move with their group. Size and
// angle stay. Construct it, call EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SAlignSitesAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;
    // The mode of the library's group edit that moves a member with its group's frame.
    static constexpr SInt16 kGroupEditMode = 2;

    SAlignSitesAction(SInt16 stringList, SQuilloryPane* pane, bool horizontal, bool vertical,
                      APoint point, bool hilite, SInt16 stringIndex, bool alreadyDone);

    void EditSite(SSite& site) override;
    bool EditSitesAndUpdate() override;

private:
    UInt8 mHorizontal;
    UInt8 mVertical;
    APoint mPoint;
    // The placement of the last site moved by itself, before and after: a group's, which its
    // members then follow.
    Placement mBefore{};
    Placement mAfter{};
    bool mFramed = false;
};
