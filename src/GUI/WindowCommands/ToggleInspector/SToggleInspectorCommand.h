#pragma once
// The Window menu's "Text Inspector" command: hides the application's text inspector while it
// counts as shown and shows it otherwise, with a check mark on the item while it is shown. The
// inspector counts as shown from the start; the command keeps its own record of it, changed only
// by a show or hide that succeeded. Disabled while the application has no inspector.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class STextInspector;

class SToggleInspectorCommandAttachment : public SAppCommandAttachment {
public:
    // inspector: where the application keeps its inspector (null while it has none).
    SToggleInspectorCommandAttachment(CommandT command, LCommander* commander,
                                      STextInspector* const* inspector);

    void FindCommandStatus(SCommandStatus& status) override;
    // A show or hide that fails is written to the error log and changes nothing.
    void ExecuteCommand(SInt32 param) override;

    bool IsShown() const { return mShown != 0; }

private:
    STextInspector* const* mInspector;
    SInt32 mShown = 1;
};
