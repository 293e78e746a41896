#pragma once
// Writes calendar layouts: the panels as they are, without the module put back that a
// calendar project's save does.

#include "GUI/Serialization/SSignLayoutFormatter.h"

class SCalendarLayoutFormatter : public SSignLayoutFormatter {
public:
    using SSignLayoutFormatter::SSignLayoutFormatter;
};
