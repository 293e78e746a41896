#pragma once
// The Align Text menu of project windows: each item sets the horizontal or the vertical
// alignment of every selected site, as one undoable step. The item of the selected site's
// alignment is checked; while the site follows its effect's default, the choice that default
// stands for shows a dash.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

class SSite;

class SChangeAlignmentAction : public SEditSitesAction {
public:
    SChangeAlignmentAction(SInt16 resID, SQuilloryPane* pane, UInt8 mask, UInt8 value);

    void EditSite(SSite& site) override;

private:
    UInt8 mMask;
    UInt8 mValue;
};

// The alignment bits under the mask (0xF0 horizontal, 0x0F vertical) become the value; a mask
// of 0 stands for the menu's title command, enabled without a mark.
class SChangeAlignmentCommandAttachment : public SCommandAttachment {
public:
    SChangeAlignmentCommandAttachment(SQuilloryPane* pane, CommandT command, UInt8 mask,
                                      UInt8 value);

    // Enabled for a selected site that is not a shape.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

protected:
    // The status of the command on the selected site, or nothing (disabled) without one.
    void StatusOn(const SSite* site, SCommandStatus& status) const;
    // The selected site unless it is a graphic, symbol or shape, which do not justify; else
    // null.
    const SSite* JustifiableSite() const;

private:
    UInt8 mMask;
    UInt8 mValue;
};

// Letter, word and vertical justification: as their base, but disabled for graphics, symbols
// and shapes.
class SHorLetterJustCommandAttachment : public SChangeAlignmentCommandAttachment {
public:
    SHorLetterJustCommandAttachment(SQuilloryPane* pane, CommandT command);
    void FindCommandStatus(SCommandStatus& status) override;
};

class SHorWordJustCommandAttachment : public SChangeAlignmentCommandAttachment {
public:
    SHorWordJustCommandAttachment(SQuilloryPane* pane, CommandT command);
    void FindCommandStatus(SCommandStatus& status) override;
};

class SVertJustCommandAttachment : public SChangeAlignmentCommandAttachment {
public:
    SVertJustCommandAttachment(SQuilloryPane* pane, CommandT command);
    void FindCommandStatus(SCommandStatus& status) override;
};
