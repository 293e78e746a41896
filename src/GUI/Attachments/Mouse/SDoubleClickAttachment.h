#pragma once
// Turns a double click on a pane into a message to its listeners and a command to the
// target: on every click (message 812) whose click count is above 1, the message (when not 0)
// is broadcast with a null parameter, then the command (when not 0) is sent to the target.
// The pane always gets the click as well.
//
// From a layout (class id 'Sdca'): the attachment's data (LAttachment), then the message and
// the command, 32-bit each; the pane is the host that owns the attachment when that host is a
// pane.

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LBroadcaster.h"

class LPane;

class SDoubleClickAttachment : public LAttachment, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("Sdca");

    // Attaches itself to the pane, which owns it.
    SDoubleClickAttachment(LPane* pane, MessageT message, CommandT command);
    explicit SDoubleClickAttachment(LStream* stream);

    LPane* GetPane() const { return mPane; }
    MessageT GetDoubleClickMessage() const { return mDoubleClickMessage; }
    CommandT GetCommand() const { return mCommand; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LPane* mPane = nullptr;
    MessageT mDoubleClickMessage = 0;
    CommandT mCommand = 0;
};
