#pragma once
// Reads calendar projects: a sign stream, then the calendar taken out of its saved module, a
// yearly one laid out for the year the header kept.

#include "GUI/Serialization/SSignDocParser.h"

class SCalendarDocParser : public SSignDocParser {
public:
    explicit SCalendarDocParser(std::istream& in) : SSignDocParser(in) {}
    void Parse(SQuilloryModel& model) override;
};
