#pragma once
// The colour-set menu of project windows: its title command and the synthetic commands of its
// colour sets, each giving every selected site that canned set (or its own colour list),
// keeping the current site's modifiers, as one undoable step.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class SQuilloryPane;

class SColorCommandAttachment : public SMenuCommandAttachment {
public:
    // Adds itself to the pane's attachments, which own it.
    SColorCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT resID);

    SQuilloryPane* GetPane() const { return mPane; }

    // The title command and every colour-set item of the colour registry's menu.
    bool HandlesCommand(CommandT command) const override;
    // Enabled with a selected and a current site, unless a fixed or uncoloured graphic is
    // among a group's sites while bitmaps are drawn in direct colour; an item is checked on
    // the selected site's colour set.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;

private:
    SQuilloryPane* mPane;
};
