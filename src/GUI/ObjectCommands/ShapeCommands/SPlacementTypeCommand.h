#pragma once
// The placement type commands of project windows: each lays the content of every selected site
// in a straight frame or along an arc, as one undoable step, and is checked while the selected
// site has its type.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

class SEditPlacementTypeAction : public SEditSitesAction {
public:
    SEditPlacementTypeAction(SInt16 resID, SQuilloryPane* pane, UInt8 placementType);

    void EditSite(SSite& site) override;
    // The selection's grab handles are taken away before the edit and drawn again after it, at
    // the sites' new placements.
    bool EditSitesAndUpdate() override;

private:
    UInt8 mPlacementType;
};

class SPlacementTypeCommandAttachment : public SCommandAttachment {
public:
    SPlacementTypeCommandAttachment(SQuilloryPane* pane, CommandT command, UInt8 placementType);

    void FindCommandStatus(SCommandStatus& status) override;
    // Posts an action even when the sites have the type already: they are laid out anew.
    void ExecuteCommand(SInt32 param) override;

private:
    UInt8 mPlacementType;
};
