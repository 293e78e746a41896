#pragma once
// The undoable edits of the selected sites' colours: a colour-set word with its colour list and
// class given to every target site, and one modifier of the colour-set word (background,
// reversed, lightened) turned over site by site.

#include "GUI/Document/Actions/SEditSitesAction.h"
#include "GUI/Sites/Site.h"

// Removes each site's gradient, then gives it the colour-set word, the colour list and the
// class (-99 a canned set, -1 the list given, 0 the list given and a graphic's own colours).
class SEditColorAction : public SEditSitesAction {
public:
    // The list (23 entries) is copied, so the caller's may go at once.
    SEditColorAction(SInt16 resID, SQuilloryPane* pane, UInt16 colorSet, const UInt8* colors,
                     SInt16 colorClass);

    void EditSite(SSite& site) override;

private:
    UInt16 mColorSet;
    UInt8 mColors[kSiteColorCount];
    SInt16 mClass;
};

// Turns the modifier bits (1, 2 or 4) of each site's own colour-set word over; the site's
// colours are read into the list and class given (the model's), which stay the caller's.
class SToggleColorModifierAction : public SEditSitesAction {
public:
    SToggleColorModifierAction(SInt16 resID, SQuilloryPane* pane, UInt16 bits, UInt8* colors,
                               SInt16& colorClass);

    void EditSite(SSite& site) override;

private:
    UInt16 mBits;
    UInt8* mColors;
    SInt16& mClass;
};
