#pragma once
// The status text of a control: its string list (the control's user constant) holds four texts
// from the base index on, for the control off, disabled, on and mixed.

#include "GUI/Attachments/Status/SStringStatusAttachment.h"

class LPane;

class SPaneStatusAttachment : public SStringStatusAttachment {
public:
    // The control is not owned; the caller attaches the attachment to it.
    SPaneStatusAttachment(LPane* control, SInt16 index);

    // 1 for a disabled control; else by its value: 0 for 0, 2 for 1, 3 for any other value.
    SInt16 IndexOffset() const override;

private:
    LPane* mControl;
};
