#pragma once
// A mouse-move attachment that tells its listeners: 1001 and 1002 with the event record, 1003
// with a null parameter. The canvas's rulers listen to one attached to the canvas.

#include "GUI/Attachments/Mouse/SMouseMoveAttachment.h"
#include "Platform/Framework/LBroadcaster.h"

class SMouseMoveBroadcaster : public SMouseMoveAttachment, public LBroadcaster {
public:
    SMouseMoveBroadcaster() = default;

    void OnMouseEnter(const EventRecord* event) override;
    void OnMouseWithin(const EventRecord* event) override;
    void OnMouseLeave() override;
};
