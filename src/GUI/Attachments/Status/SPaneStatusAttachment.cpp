/*
 * Chooses a control's status text from its state, read anew at each call.
 */
#include "GUI/Attachments/Status/SPaneStatusAttachment.h"

#include "Platform/Framework/Panes/LPane.h"

SPaneStatusAttachment::SPaneStatusAttachment(LPane* control, SInt16 index)
    : SStringStatusAttachment(control != nullptr ? SInt16(control->GetUserCon()) : SInt16(0),
                              index),
      mControl(control) {}

SInt16 SPaneStatusAttachment::IndexOffset() const {
    if (mControl == nullptr) return 0;
    // Tested before the value: a disabled control that is on gives 1, not 2.
    if (!mControl->IsEnabled()) return 1;
    switch (mControl->GetValue()) {
    case 0:
        return 0;
    case 1:
        return 2;
    default:
        return 3;
    }
}
