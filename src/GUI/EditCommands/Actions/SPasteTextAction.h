#pragma once
// The undoable paste of a text as a new text site. The text site is filled first with
// PasteTextIntoSite; the action inserts it as SInsertSiteAction does and then gives every
// text site of the panel that keeps one text per label as many records as the larger of the
// project's label count and the new site's record count, which becomes the label count.

#include "GUI/EditCommands/Actions/SInsertSiteAction.h"

class SPasteTextAction : public SInsertSiteAction {
public:
    // The source name of this unit's lines in the error log.
    static constexpr const char* kLogSource = "GUI/Edit Commands/SPasteTextAction";

    SPasteTextAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& site);

    // Gives the text site a copy of the block's bytes, ended with a NUL. In a project whose
    // type keeps label records, each line end (CR or LF) separates two labels' records and
    // each tab becomes a line break within its record; otherwise the text is shown on all
    // labels as it stands.
    static void PasteTextIntoSite(SSite& site, Handle text, bool usesLabelRecords);
    // Gives the text site a copy of the string. A missing or empty string, or a block that
    // cannot be made, is written to the error log and leaves the site's message as it was.
    static void PasteTextIntoSite(SSite& site, const char* text);

private:
    void MatchLabelCount();
};
