#pragma once
// The undoable paste of a clipboard site list into the current panel: the whole list is read
// first, so a damaged one throws before the panel changes; then the sites go in, keep their
// places relative to each other and are moved so that the middle of their bounds lies on the
// insert pivot. They keep the selection they were copied with. Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

#include "Drawlib/d_types.h"

class SPasteSitesAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    // list: the flattened site list as the clipboard holds it; it stays the caller's.
    SPasteSitesAction(SInt16 stringList, SQuilloryPane* pane, Handle list, APoint pivot);
};
