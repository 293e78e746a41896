/*
 * Resets the crop of the current site, then marks it as replacing and sets its do level.
 */
#include "GUI/EditCommands/Arrange/SRemoveCropAction.h"

// The Remove Crop command also compares with this value to decide whether there is a crop to
// remove.
const Unrectangle SRemoveCropAction::sNoCrop = {0, 0, 0, 0};

SRemoveCropAction::SRemoveCropAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, true, kStringIndex, true) {}

void SRemoveCropAction::EditSite(SSite& site) {
    if (!site.Current()) return;
    site.SetCrop(sNoCrop);
    site.SetHasCrop(false);
    site.SetIsReplacing(true);
    site.SetDoLevel(kRedoData);
}
