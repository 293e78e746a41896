#pragma once
// The View menu's settings of a project window, each checked while it is on: Wireframe (this
// canvas draws its sites as outlines), Snap to Grid and Resize from Center (shared by every
// project window); and Redraw, which draws the whole canvas again.

#include "GUI/Attachments/SCommandAttachment.h"

class SWireCommandAttachment : public SCommandAttachment {
public:
    SWireCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SSnapToGridCommandAttachment : public SCommandAttachment {
public:
    SSnapToGridCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SResizeCenterCommandAttachment : public SCommandAttachment {
public:
    SResizeCenterCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SRedrawCommandAttachment : public SCommandAttachment {
public:
    SRedrawCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
