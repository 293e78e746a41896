#pragma once
// The base of attachments that follow the mouse over their pane (rulers, status displays):
// the mouse attachment's enter, within and leave messages (1001 and 1002 with the event, 1003
// with none) become the three calls, which do nothing here. The pane always goes on with its
// own handling.

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachment.h"

class SMouseMoveAttachment : public LAttachment {
public:
    SMouseMoveAttachment();

    virtual void OnMouseEnter(const EventRecord* event);
    virtual void OnMouseWithin(const EventRecord* event);
    virtual void OnMouseLeave();

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};
