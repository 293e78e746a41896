#pragma once
// Reads the layouts of signs and of the types that read their layouts as signs.

#include "GUI/Serialization/SLayoutParser.h"

class SSignLayoutParser : public SLayoutParser {
public:
    SSignLayoutParser(std::istream& in, const char* name)
        : SLayoutParser(in, new SPanelParser(in, new SSiteParser(in)), name) {}
};
