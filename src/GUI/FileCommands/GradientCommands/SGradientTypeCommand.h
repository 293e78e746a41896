#pragma once
// The gradient type commands of project windows: each gives every selected text, symbol and
// shape site its fill style (linear or radial) as one undoable step, and is checked on the
// current site's own fill style. A gradient takes the plain effect and drops the effect
// modifiers that do not go with it.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectCommand.h"

// Sets the plain effect, clears the modifiers of sClearModifiers the site has, then sets the
// fill style.
class SEditGradientStyleAction : public SEditEffectAction {
public:
    // The effect modifier bits a gradient site may not keep.
    static const UInt16 sClearModifiers;

    SEditGradientStyleAction(SInt16 resID, SQuilloryPane* pane, FillStyle style,
                             UInt8* customColors, SInt16& customClass);

    void EditSite(SSite& site) override;

private:
    FillStyle mStyle;
};

class SGradientTypeCommandAttachment : public SCommandAttachment {
public:
    SGradientTypeCommandAttachment(SQuilloryPane* pane, CommandT command, FillStyle style);

    // Enabled for a current site when no group is selected, a text, symbol or shape is, and
    // the current site is not a graphic of category 200 beside a graphic in the selection.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    FillStyle mStyle;
};
