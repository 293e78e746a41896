#pragma once
// Reads a label panel: its label sheet specification, then the panel record, with the label
// site reader (a text of several records is one record per label).

#include "GUI/Serialization/SPanelParser.h"

class SLabelPanelParser : public SPanelParser {
public:
    explicit SLabelPanelParser(std::istream& in);
    HORef<SPanel> Parse(UInt16 layoutType, UInt16 flags, const char* name) override;
};
