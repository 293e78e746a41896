#pragma once
// The colour modifier commands of project windows (Background, Reversed, Lightened), each
// turning its bit of every selected site's colour-set word over as one undoable step, and
// Preset Colours, which gives the selected graphics their own colours back.

#include "GUI/Attachments/SCommandAttachment.h"

class SSite;

// The base of the three modifiers: bit 1, 2 or 4 of the colour-set word.
class SColorModifierCommandAttachment : public SCommandAttachment {
public:
    SColorModifierCommandAttachment(SQuilloryPane* pane, CommandT command, UInt16 bits);

    void ExecuteCommand(SInt32 param) override;

protected:
    // Checked while the model's word (that of the selected site) has the bit.
    void MarkFromModel(SCommandStatus& status) const;
    // Enabled when a selected site with neither a group in the selection, nor a gradient, nor
    // a graphic of the fixed category among a group's sites, has a word naming a canned set
    // (or a graphic's own colours); the site, or null when disabled.
    SSite* ReversibleSite() const;

private:
    UInt16 mBits;
};

class SBackgroundCommandAttachment : public SColorModifierCommandAttachment {
public:
    SBackgroundCommandAttachment(SQuilloryPane* pane, CommandT command);

    // Enabled for a selected site of a canned colour set, without gradient, while no text is
    // typed, with neither a graphic nor a group in the selection.
    void FindCommandStatus(SCommandStatus& status) override;
    // Nothing for a graphic current site, whose background is its picture's.
    void ExecuteCommand(SInt32 param) override;
};

class SReversedCommandAttachment : public SColorModifierCommandAttachment {
public:
    SReversedCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
};

class SLightenedCommandAttachment : public SColorModifierCommandAttachment {
public:
    SLightenedCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
};

class SPresetColorsCommandAttachment : public SCommandAttachment {
public:
    SPresetColorsCommandAttachment(SQuilloryPane* pane, CommandT command);

    // Enabled with a graphic among the selection; checked while the current site uses its
    // own colours without gradient.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
