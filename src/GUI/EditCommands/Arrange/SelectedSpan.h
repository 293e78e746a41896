#pragma once
// The sites of a panel that are current or group-selected, taken together: the first and the
// last of them in drawing order, how many there are and the union of their bounds in layout
// coordinates (a site the drawing library cannot measure adds nothing to it).

#include "GUI/Sites/SPanel.h"

struct SelectedSpan {
    SiteList::iterator first;
    SiteList::iterator last;
    UInt16 count = 0;
    Rect bounds{0, 0, 0, 0};
    bool measured = false;

    static SelectedSpan Of(SPanel& panel, const MergeFieldList* fields);
};
