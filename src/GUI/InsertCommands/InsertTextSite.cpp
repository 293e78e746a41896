/*
 * Makes a text site from the pane's insert pivot, size and current font, puts the text into it and
 * runs an insert action, which is posted to the pane only when it reports success.
 */
#include "GUI/InsertCommands/InsertTextSite.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"
#include "GUI/EditCommands/Actions/SPasteTextAction.h"

#include <memory>

void InsertTextSite(SQuilloryPane& pane, SInt16 stringList, Handle text) {
    const APoint pivot = pane.GetInsertPivot();
    const APoint size = pane.GetInsertSize();
    HORef<SSite> site = new SSite(kTextSite, 0, pivot, UInt16(size.x), UInt16(size.y), 0,
                                  pane.Model()->GetCurrentFont());
    // Not read as label records: the one text serves every label.
    SPasteTextAction::PasteTextIntoSite(*site, text, false);
    auto action = std::make_unique<SInsertSiteAction>(stringList, &pane, site,
                                                      SInsertSiteAction::kInvalidateAddedOrRemoved);
    // Posting releases the action to the pane; on failure the unique_ptr destroys it here.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}
