#pragma once
// Reads the layouts of labels, business cards and postcards: each panel with its label sheet.

#include "GUI/Serialization/SLabelPanelParser.h"
#include "GUI/Serialization/SLayoutParser.h"

class SLabelLayoutParser : public SLayoutParser {
public:
    SLabelLayoutParser(std::istream& in, const char* name)
        : SLayoutParser(in, new SLabelPanelParser(in), name) {}
};
