/*
 * Fixes the sign type's constructor arguments for calendars and answers true to IsCalendar.
 */
#pragma once
// Calendars.

#include "GUI/Sites/SSignModelType.h"

class SCalendarModelType : public SSignModelType {
public:
    SCalendarModelType()
        : SSignModelType(FourCC("BMCL"), 0x0020, 64, SPanel::BlankPanelCode(7000), 0x0084, false) {}

    bool IsCalendar() const override { return true; }
};
