#pragma once
// Reads the layouts of greeting cards, invitations and photo cards: every face is stored, and
// a later face of another size than the front takes the front's size.

#include "GUI/Serialization/SLayoutParser.h"

class SCardLayoutParser : public SLayoutParser {
public:
    SCardLayoutParser(std::istream& in, const char* name);
    void ParsePanels(SQuilloryModel& model, UInt16 flags) override;
};
