#pragma once
// The effect modifier commands of a project window: each turns one bit (or bits) of the effect
// modifier word of every selected site over, as one undoable step, and is checked while the
// current site has the bit.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

class SQuilloryModel;

// Turns the mask's bits of each target site over, adapting its colour set to its effect class
// with the model's custom colours and custom class.
class SToggleEffectModifierAction : public SEditSitesAction {
public:
    SToggleEffectModifierAction(SInt16 resID, SQuilloryPane* pane, UInt16 mask, UInt8* customColors,
                                SInt16& customClass);

    void EditSite(SSite& site) override;

private:
    UInt16 mMask;
    UInt8* mCustomColors;
    SInt16& mCustomClass;
};

class SToggleEffectModifierCommandAttachment : public SCommandAttachment {
public:
    SToggleEffectModifierCommandAttachment(SQuilloryPane* pane, CommandT command, UInt16 mask);

    UInt16 GetMask() const { return mMask; }

    // Enabled for a current site without a gradient in a selection holding no group and no
    // graphic; checked while the current site has the mask's bits.
    void FindCommandStatus(SCommandStatus& status) override;
    // Toggles the bits of the selected sites and posts the action when it changed any. A
    // failure goes to the error log and the user sees nothing.
    void ExecuteCommand(SInt32 param) override;

protected:
    static constexpr UInt16 kCheckMark = 18;

    // Uses a mark, none set, enabled when the model has a current site without a gradient and
    // no group is selected: the conditions every modifier command shares. The current site, or
    // null when the command is disabled by them.
    static SSite* SharedStatus(SQuilloryModel& model, SCommandStatus& status);
    // Builds the action of the mask over the selection, runs it and posts it when it changed a
    // site. A failure goes to the error log under the source name: an error number in the line
    // field, any other failure on a line of its own.
    void ToggleSelectedLogging(const char* logSource);

private:
    UInt16 mMask;
};
