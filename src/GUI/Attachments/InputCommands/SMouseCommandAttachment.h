#pragma once
// The canvas's mouse attachment: it hands every click and cursor request of the pane to the
// current mouse tool, whose answer says whether the pane handles the event as well. Without a
// tool the pane handles both.

#include "GUI/InputCommands/SMouseToolHolder.h"

#include "Platform/Framework/LAttachment.h"

class SQuilloryPane;

class SMouseCommandAttachment : public LAttachment, public SMouseToolHolder {
public:
    // Attaches itself to the pane (which owns it) for every message; the tool is current.
    SMouseCommandAttachment(SQuilloryPane* pane, const HORef<SMouseTool>& tool);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};
