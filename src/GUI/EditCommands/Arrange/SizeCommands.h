#pragma once
// The Arrange menu's size and alignment commands of a project window, each one undoable step on
// the selected sites of the current panel: Maximize, Shrink to Fit, Center Horizontally and
// Vertically (pivots onto the panel's centre lines) and Align Horizontally and Vertically
// (pivots onto the current site's coordinate, with more than one site selected).

#include "GUI/Attachments/SCommandAttachment.h"

struct APoint;

class SMaximizeCommandAttachment : public SCommandAttachment {
public:
    SMaximizeCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SShrinkToFitCommandAttachment : public SCommandAttachment {
public:
    SShrinkToFitCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SCenterHCommandAttachment : public SCommandAttachment {
public:
    SCenterHCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // The panel's centre.
    static const APoint sCenterPivot;
};

class SCenterVCommandAttachment : public SCommandAttachment {
public:
    SCenterVCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SAlignHCommandAttachment : public SCommandAttachment {
public:
    SAlignHCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SAlignVCommandAttachment : public SCommandAttachment {
public:
    SAlignVCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
