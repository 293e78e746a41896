#pragma once
// The Shape menu of project windows: each item sets the fore shape of every selected site to
// its canned shape, as one undoable step, and is checked on the selected site's own shape.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

class SEditShapeAction : public SEditSitesAction {
public:
    SEditShapeAction(SInt16 resID, SQuilloryPane* pane, UInt8 foreShape);

    void EditSite(SSite& site) override;

private:
    UInt8 mForeShape;
};

// Stands for the menu's title command and takes the synthetic commands of the menu's shapes.
class SShapeCommandAttachment : public SMenuCommandAttachment {
public:
    // Adds itself to the pane's attachments, which own it.
    SShapeCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT resID);

    SQuilloryPane* GetPane() const { return mPane; }

    bool HandlesCommand(CommandT command) const override;
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;

private:
    SQuilloryPane* mPane;
};
