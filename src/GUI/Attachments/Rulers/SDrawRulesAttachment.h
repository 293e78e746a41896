#pragma once
// Draws the guides of both rulers across the canvas whenever the pane it is attached to draws
// (the guide pane, which lies over the canvas and is drawn after it); the pane then draws as
// usual. The guides keep within the area being drawn, so an update of part of the canvas
// draws only that part of them again.

#include "Platform/Framework/LAttachment.h"

class LPane;
class SRulerAttachment;

class SDrawRulesAttachment : public LAttachment {
public:
    // Attaches itself to the pane, which owns it.
    SDrawRulesAttachment(LPane* pane, SRulerAttachment* horizontal, SRulerAttachment* vertical);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LPane* mPane;
    SRulerAttachment* mHorizontal;
    SRulerAttachment* mVertical;
};
