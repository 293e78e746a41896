/*
 * Applies one crop to the current site; other sites return early, without being marked as holding
 * redo data.
 */
#include "GUI/InputCommands/SCropAction.h"

SCropAction::SCropAction(SInt16 stringList, SQuilloryPane* pane, const Unrectangle& crop)
    : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, true, kStringIndex, true),
      mCrop(crop) {}

void SCropAction::EditSite(SSite& site) {
    if (!site.Current()) return;
    site.SetCrop(mCrop);
    site.SetDoLevel(kRedoData);
}
