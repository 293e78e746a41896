#pragma once
// The text modifier commands of project windows: word wrap, quarter-spaced and spaced letters,
// spaced words and vertical text. Each turns its bit of every selected site over, as one
// undoable step, and is checked while the selected site has it.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

class SSite;

class SToggleModifiersAction : public SEditSitesAction {
public:
    SToggleModifiersAction(SInt16 resID, SQuilloryPane* pane, UInt16 mask);

    // Each site's bits are turned over by themselves, so sites that differed still differ.
    void EditSite(SSite& site) override;

private:
    UInt16 mMask;
};

class SToggleModifierCommandAttachment : public SCommandAttachment {
public:
    SToggleModifierCommandAttachment(SQuilloryPane* pane, CommandT command, UInt16 mask);

    // Enabled for a selected site that is not a graphic, symbol or shape.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

protected:
    // The selected site, or null (disabled) without one.
    const SSite* SelectedSite() const;
    void StatusOn(const SSite* site, SCommandStatus& status) const;

private:
    UInt16 mMask;
};

// Vertical text: as its base, but disabled for a text of more than 254 characters.
class SVerticalCommandAttachment : public SToggleModifierCommandAttachment {
public:
    SVerticalCommandAttachment(SQuilloryPane* pane, CommandT command);
    void FindCommandStatus(SCommandStatus& status) override;
};
