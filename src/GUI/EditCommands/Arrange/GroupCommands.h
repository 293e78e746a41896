#pragma once
// The Arrange menu's grouping and crop commands of a project window, each one undoable step:
// Group (two or more selected sites, none of a calendar), Ungroup (a selected group) and
// Remove Crop (the selected site is cropped).

#include "GUI/Attachments/SCommandAttachment.h"

class SGroupSiteCommandAttachment : public SCommandAttachment {
public:
    SGroupSiteCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SUngroupSiteCommandAttachment : public SCommandAttachment {
public:
    SUngroupSiteCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SRemoveCropCommandAttachment : public SCommandAttachment {
public:
    SRemoveCropCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
