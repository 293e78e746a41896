#pragma once
// Reads envelope layouts: a panel within two layout units of a standard envelope's size takes
// that size exactly.

#include "GUI/Serialization/SSignLayoutParser.h"

class SEnvelopeLayoutParser : public SSignLayoutParser {
public:
    SEnvelopeLayoutParser(std::istream& in, const char* name) : SSignLayoutParser(in, name) {}
    HORef<SPanel> ParsePanel(SQuilloryModel& model, UInt16 flags) override;
};
