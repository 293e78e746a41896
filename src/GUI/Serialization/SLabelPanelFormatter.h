#pragma once
// Writes a label panel: its label sheet specification, then the panel record.

#include "GUI/Serialization/SPanelFormatter.h"

class SLabelPanelFormatter : public SPanelFormatter {
public:
    // name is borrowed and may be null.
    SLabelPanelFormatter(std::ostream& out, const char* name);
    void Format(SPanel& panel) override;
};
