#pragma once
// A status text for the pane it is attached to: when the mouse enters the pane the attachment
// sends the pane's status text to its listeners, and no text when the mouse leaves.

#include "GUI/Attachments/Mouse/SMouseMoveAttachment.h"
#include "GUI/Attachments/Status/SStatusBroadcaster.h"

class SStatusAttachment : public SMouseMoveAttachment, public SStatusBroadcaster {
public:
    void OnMouseEnter(const EventRecord* event) override;
    void OnMouseLeave() override;

    // Fills the 256-byte buffer with the status text and returns it.
    virtual unsigned char* GetStatusText(unsigned char* buffer) = 0;
};
