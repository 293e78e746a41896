#pragma once
// An alert whose buttons the keyboard presses by the first letter of their titles: Escape
// presses item 2, any other character the first item whose text begins with it (case aside).
// Keys that press nothing, and every other event, get the alert's standard handling (Return
// and Enter press the default button).

#include "Toolbox/MAlert.h"

class SAcceleratorAlert : public MAlert {
public:
    SAcceleratorAlert() = default;
    ~SAcceleratorAlert() override = default;

    Boolean OnModalFilter(DialogRef dialog, EventRecord& event, SInt16& itemHit) override;
};
