/*
 * Applies changes of text attributes to the target sites, one site at a time through EditSite,
 * while the base class walks the target list. Size and width changes pass over sites that are not
 * text; the style and bold changes do not test the kind. Only the size change needs several walks,
 * so it overrides EditSiteList and repeats the base's walk.
 */
#include "GUI/FontCommands/Commands/SFontActions.h"

#include "GUI/Sites/SSite.h"

namespace {

constexpr SInt16 kStringIndex = 1;

} // namespace

// Covers bits 4 to 8. The constructor cuts the style asked to this mask, so 0x0211 leaves 0x0010
// and no other modifier is set.
const UInt16 SEditStyleAction::sStyleMask = 0x01F0;

SEditPointSizeAction::SEditPointSizeAction(SInt16 resID, SQuilloryPane* pane, UInt16 pointSize)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, kStringIndex, true),
      mPointSize(pointSize) {}

void SEditPointSizeAction::EditSite(SSite& site) {
    if (site.SiteType() != kTextSite) return;
    const UInt16 current = site.MiscPointSize();
    const UInt16 target = mPointSize;
    if (target == current) return;
    UInt16 size = target;
    // A zero size skips the steps, which avoids dividing by zero. The quotients drop remainders,
    // so 10 to 109 is one step but 10 to 110 goes through 100. A quotient above 10 also means
    // current * 10 is below target, so it fits in 16 bits.
    if (current != 0 && target != 0) {
        if (current / target > 10)
            size = UInt16(current / 10);
        else if (target / current > 10)
            size = UInt16(current * 10);
    }
    site.SetMiscPointSize(size);
    site.SetDoLevel(kRedoAll);
    ++mChanged;
}

// The count restarts with each pass; 10 to 500 takes three, the last finding nothing to change.
void SEditPointSizeAction::EditSiteList(SiteList::iterator from) {
    do {
        mChanged = 0;
        SEditSitesAction::EditSiteList(from);
    } while (mChanged != 0);
}

SEditFontWidthAction::SEditFontWidthAction(SInt16 resID, SQuilloryPane* pane, UInt16 charWidth)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, kStringIndex, true),
      mCharWidth(charWidth) {}

void SEditFontWidthAction::EditSite(SSite& site) {
    // The width is a field of text sites; other kinds keep their record as it is.
    if (site.SiteType() == kTextSite) site.SetMiscCharWidth(mCharWidth);
}

SEditStyleAction::SEditStyleAction(SInt16 resID, SQuilloryPane* pane, UInt16 style, bool boldOff)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, kStringIndex, true),
      mStyle(style & sStyleMask), mBoldOff(boldOff) {}

void SEditStyleAction::EditSite(SSite& site) {
    // Clearing comes first, so style bits absent from mStyle go off.
    site.ClearModifier(sStyleMask);
    site.SetModifier(mStyle);
    if (mBoldOff) site.SetBold(false);
}

SBoldAction::SBoldAction(SInt16 resID, SQuilloryPane* pane)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, kStringIndex, true) {}

void SBoldAction::EditSite(SSite& site) {
    site.SetBold(!site.Bold());
}
