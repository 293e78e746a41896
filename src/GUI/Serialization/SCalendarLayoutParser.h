#pragma once
// Reads calendar layouts: a sign layout whose module is laid out for the model's month and
// year.

#include "GUI/Serialization/SSignLayoutParser.h"

class SCalendarLayoutParser : public SSignLayoutParser {
public:
    SCalendarLayoutParser(std::istream& in, const char* name) : SSignLayoutParser(in, name) {}
    void Parse(SQuilloryModel& model) override;
};
