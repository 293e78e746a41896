#pragma once
// The box where the two rulers meet. It draws nothing; a click in it without moving onto the
// canvas puts both rulers' origins back at the panel's corner, a drag onto the canvas sets
// them where the button goes up (each ruler whose line ended over the canvas).

#include "Platform/Cursors/Cursors.h"
#include "Platform/Framework/LAttachment.h"

class LPane;
class SRulerAttachment;
struct SMouseDownEvent;

class SRulerSetAttachment : public LAttachment {
public:
    // Attaches itself to the corner pane, which owns it. Either ruler may be null.
    SRulerSetAttachment(LPane* corner, SInt16 cursorID, SRulerAttachment* horizontal,
                        SRulerAttachment* vertical);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
    void DoClick(const SMouseDownEvent& event);

private:
    LPane* mCorner;
    Cursor mCursor{};
    bool mHasCursor = false;
    SRulerAttachment* mHorizontal;
    SRulerAttachment* mVertical;
};
