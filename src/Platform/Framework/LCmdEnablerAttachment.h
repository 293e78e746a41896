#pragma once
// Keeps one command enabled: it answers that command's status request (enabled, nothing
// else changed) and lets every other request pass to its host.

#include "Platform/Framework/LAttachment.h"

class LCmdEnablerAttachment : public LAttachment {
public:
    explicit LCmdEnablerAttachment(CommandT command);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    CommandT mCommand;
};
