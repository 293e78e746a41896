#pragma once
// The undoable changes of the text attributes of the target sites that the Font menu's commands,
// the text inspector and scripts make: point size, character width, the style modifier bits and
// bold. Each is built, run with EditSitesAndUpdate and posted when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

// Moves each text site's point size toward the size asked, by at most a factor of ten a pass,
// and repeats the passes until one changes nothing: 10 to 500 goes through 100.
class SEditPointSizeAction : public SEditSitesAction {
public:
    SEditPointSizeAction(SInt16 resID, SQuilloryPane* pane, UInt16 pointSize);

    void EditSite(SSite& site) override;
    void EditSiteList(SiteList::iterator from) override;

private:
    UInt16 mPointSize;
    UInt32 mChanged = 0;
};

// Gives each text site the character width (1024 the normal width).
class SEditFontWidthAction : public SEditSitesAction {
public:
    SEditFontWidthAction(SInt16 resID, SQuilloryPane* pane, UInt16 charWidth);

    void EditSite(SSite& site) override;

private:
    UInt16 mCharWidth;
};

// Gives each site the style modifier bits (of the mask sStyleMask) and, with boldOff, turns its
// bold off; its other modifier bits stay.
class SEditStyleAction : public SEditSitesAction {
public:
    static const UInt16 sStyleMask;

    SEditStyleAction(SInt16 resID, SQuilloryPane* pane, UInt16 style, bool boldOff);

    void EditSite(SSite& site) override;

private:
    UInt16 mStyle;
    bool mBoldOff;
};

// Turns each site's own bold over: a bold site becomes plain and a plain one bold.
class SBoldAction : public SEditSitesAction {
public:
    SBoldAction(SInt16 resID, SQuilloryPane* pane);

    void EditSite(SSite& site) override;
};
