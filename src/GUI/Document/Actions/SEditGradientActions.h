#pragma once
// The undoable edits of a gradient's colours: each sets its colour as the start, end or
// outline of the gradient of every target site, redrawing the target indexes on undo and
// redo. Sites without a gradient are left as they are.

#include "GUI/Document/Actions/SEditSitesAction.h"

template <void (SSite::*SetColor)(const RGBColor&)>
class SEditGradientColorAction : public SEditSitesAction {
public:
    // Redo and undo texts are items 1 and 2 of the string list; made already done.
    SEditGradientColorAction(SInt16 stringList, SQuilloryPane* pane, const RGBColor* color)
        : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, true, 1, true),
          mColor(*color) {}

    void EditSite(SSite& site) override { (site.*SetColor)(mColor); }

private:
    RGBColor mColor;
};

class SEditGradientStartAction : public SEditGradientColorAction<&SSite::SetGradientStart> {
public:
    using SEditGradientColorAction::SEditGradientColorAction;
};

class SEditGradientEndAction : public SEditGradientColorAction<&SSite::SetGradientEnd> {
public:
    using SEditGradientColorAction::SEditGradientColorAction;
};

class SEditGradientOutlineAction : public SEditGradientColorAction<&SSite::SetGradientOutline> {
public:
    using SEditGradientColorAction::SEditGradientColorAction;
};
