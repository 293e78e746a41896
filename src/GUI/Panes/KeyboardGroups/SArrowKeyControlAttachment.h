#pragma once
// An attachment that lets the arrow keys change the value of a control of its host: left and
// right step the value down and up by one, up and down set its minimum and its maximum. Other
// keys, and every key when the host holds no control of the id, go on to the host.
//
// From a layout: the attachment's data (LAttachment; it is meant for msg_KeyPress), then the
// pane id of the control (32-bit).

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/PaneRecords.h"

class SArrowKeyControlAttachment : public LAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("Sakc");

    explicit SArrowKeyControlAttachment(LStream* stream);

    PaneIDT GetTargetID() const { return mTargetID; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    PaneIDT mTargetID = 0;
};
