#pragma once
// The undoable insertion of a double arc: the text site set along a counter-clockwise arc, a
// copy of it along a clockwise arc, and a group of the two before them at the end of the
// current panel; the group selected and both arcs sub-selected. Construct it, run
// EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SCommandAttachment;

class SInsertDoubleArcAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;
    static constexpr UInt16 kGroupFlags = 0x400;

    // The attachment gives the pane and the undo texts' string list.
    SInsertDoubleArcAction(SCommandAttachment* attachment, const HORef<SSite>& site);
    ~SInsertDoubleArcAction() override;
};
