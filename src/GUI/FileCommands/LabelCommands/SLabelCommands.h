#pragma once
// The label commands of a project window: New, Delete and Reset Label post their undoable
// actions; the label count and the current label (from 1) are status texts; First, Previous,
// Next, Last and the given label go to a label without undo. Each registers itself with the
// pane's dispatcher, which owns it; its resource id is its command number.

#include "GUI/Attachments/SCommandAttachment.h"

// Enabled for label projects; adds a label after the current one and makes it current.
class SNewLabelCommandAttachment : public SCommandAttachment {
public:
    SNewLabelCommandAttachment(SQuilloryPane* pane, long command);
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

// Enabled for label projects of more than one label; deletes the current label.
class SDeleteLabelCommandAttachment : public SCommandAttachment {
public:
    SDeleteLabelCommandAttachment(SQuilloryPane* pane, long command);
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

// Always enabled, its text the label count in decimal; executing does nothing.
class SLabelCountCommandAttachment : public SCommandAttachment {
public:
    SLabelCountCommandAttachment(SQuilloryPane* pane, long command);
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32) override {}
};

// Always enabled, its text the current label + 1 in decimal; executing does nothing.
class SCurrentLabelCommandAttachment : public SCommandAttachment {
public:
    SCurrentLabelCommandAttachment(SQuilloryPane* pane, long command);
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32) override {}
};

// Goes to the first, previous, next or last label, or to the label given as the command's
// parameter (from 0); enabled for label projects when the target differs from the current
// label (the given label's status takes target 0). A given label past the last does nothing.
class SUseLabelCommandAttachment : public SCommandAttachment {
public:
    enum UseCode : SInt32 {
        kFirstLabel = 0,
        kPreviousLabel = 1,
        kNextLabel = 2,
        kLastLabel = 3,
        kGivenLabel = 4,
    };

    SUseLabelCommandAttachment(SQuilloryPane* pane, long command, UseCode use);

    UseCode GetUseCode() const { return mUseCode; }
    // The label the command goes to.
    UInt16 GetLabelIndex(long parameter) const;

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    UseCode mUseCode;
};

// Enabled for label projects when the current label is not the first; the current label's
// texts become copies of the first label's.
class SResetLabelCommandAttachment : public SCommandAttachment {
public:
    SResetLabelCommandAttachment(SQuilloryPane* pane, long command);
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

// Disabled; its text is item 3 of its string list with "^0" the current label + 1 and "^1"
// the label count. Project windows do not install it.
class SLabelStatusCommandAttachment : public SCommandAttachment {
public:
    static constexpr SInt16 kStatusIndex = 3;

    SLabelStatusCommandAttachment(SQuilloryPane* pane, long command);
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32) override {}
};
