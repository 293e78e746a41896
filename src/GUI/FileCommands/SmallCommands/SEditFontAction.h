#pragma once
// The undoable change of the font of the target text sites: each takes the font's name; sites of
// other kinds stay as they are. The Undo and Redo texts are items 1 and 2 of the string list of
// the resource id. Build it, run EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

#include "Toolbox/Includes/HORef.h"
#include "TrueTypeGlue/PolyFont.h"

class SEditFontAction : public SEditSitesAction {
public:
    SEditFontAction(SInt16 resID, SQuilloryPane* pane, const HORef<SPolyFont>& font);

    void EditSite(SSite& site) override;

    const HORef<SPolyFont>& GetFont() const { return mFont; }

private:
    HORef<SPolyFont> mFont;
};
