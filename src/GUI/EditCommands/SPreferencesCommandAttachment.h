#pragma once
// The Preferences command: always enabled; it sends the show-preferences event ('aevt',
// 'pref') to the application itself, so that the menu item and a script reach the same
// handler, which opens the preferences dialog.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class SPreferencesCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr CommandT cmd_Preferences = 27;

    SPreferencesCommandAttachment(CommandT command, LCommander* commander);

    void FindCommandStatus(SCommandStatus& status) override;
    // A failure to send is thrown as the command's failure.
    void ExecuteCommand(SInt32 param) override;
};
