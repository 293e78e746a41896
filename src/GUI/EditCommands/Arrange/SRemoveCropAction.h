#pragma once
// Remove Crop: the current site loses its crop and its image is made again; other selected
// sites keep theirs. Construct it, call EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

// Whether two rectangles of four sides named left, top, right and bottom are equal.
template <class R> bool RectEqualsRect(const R& a, const R& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class SRemoveCropAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;
    // The crop that cuts nothing.
    static const Unrectangle sNoCrop;

    SRemoveCropAction(SInt16 stringList, SQuilloryPane* pane);

    void EditSite(SSite& site) override;
};
