/*
 * Gives the font's name to each text site it is handed; with a null font no site is changed.
 */
#include "GUI/FileCommands/SmallCommands/SEditFontAction.h"

#include "GUI/Sites/SSite.h"

SEditFontAction::SEditFontAction(SInt16 resID, SQuilloryPane* pane, const HORef<SPolyFont>& font)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true), mFont(font) {}

void SEditFontAction::EditSite(SSite& site) {
    if (site.SiteType() == kTextSite && mFont != nullptr)
        site.SetMiscFontName(mFont->fPolyFont.fontName);
}
