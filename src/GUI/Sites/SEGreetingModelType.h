#pragma once
// Electronic greetings: signs that can be sent by mail.

#include "GUI/Sites/SSignModelType.h"

class SEGreetingModelType : public SSignModelType {
public:
    SEGreetingModelType(OSType fileType, UInt16 mask, SInt16 margin,
                        SPanel::BlankPanelCode panelCode, UInt16 printingFlags)
        : SSignModelType(fileType, mask, margin, panelCode, printingFlags, false) {}

    bool CanPublish() const override { return true; }
};
