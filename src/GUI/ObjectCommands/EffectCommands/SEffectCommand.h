#pragma once
// The Effect menu of project windows: each item gives every selected site its canned effect,
// as one undoable step, and is checked on the current site's own effect; an effect the site's
// kind cannot take is refused with a beep.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

// Changes each target site's effect code, adapting its colour set to the new effect class
// with the model's custom colours and custom class.
class SEditEffectAction : public SEditSitesAction {
public:
    SEditEffectAction(SInt16 resID, SQuilloryPane* pane, UInt16 effectCode, UInt8* customColors,
                      SInt16& customClass);

    void EditSite(SSite& site) override;

protected:
    UInt8* CustomColors() const { return mCustomColors; }
    SInt16& CustomClass() const { return mCustomClass; }

private:
    UInt16 mEffectCode;
    UInt8* mCustomColors;
    SInt16& mCustomClass;
};

// Stands for the menu's title command and takes the synthetic commands of the menu's effects.
class SEffectCommandAttachment : public SMenuCommandAttachment {
public:
    // Adds itself to the pane's attachments, which own it.
    SEffectCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT resID);

    SQuilloryPane* GetPane() const { return mPane; }

    bool HandlesCommand(CommandT command) const override;
    // Nothing is enabled without a current site, for one with a gradient, or with a group or a
    // graphic in the selection. Else the title command is enabled without a mark, and an effect
    // when the current site can take it, checked when it is the site's own.
    void FindCommandStatus(SCommandStatus& status) override;
    // The site's own effect, or any for a site with a gradient, does nothing.
    void ExecuteCommandNumber(CommandT command, void* param) override;

private:
    SQuilloryPane* mPane;
};
