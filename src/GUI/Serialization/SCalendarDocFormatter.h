#pragma once
// Writes calendar projects: the pristine module is put back into the panel for the sign
// stream and taken out again afterwards, also when writing fails.

#include "GUI/Serialization/SSignDocFormatter.h"

class SCalendarDocFormatter : public SSignDocFormatter {
public:
    SCalendarDocFormatter(std::ostream& out, const char* name) : SSignDocFormatter(out, name) {}
    void Format(SQuilloryModel& model) override;

protected:
    // A yearly calendar's saved panel is its module, which holds no year: the header keeps it.
    UInt16 CalendarYear(const SQuilloryModel& model) const override;
};
