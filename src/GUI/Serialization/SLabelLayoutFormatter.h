#pragma once
// Writes the layouts of labels, business cards and postcards: each panel with its label sheet.

#include "GUI/Serialization/SLabelPanelFormatter.h"
#include "GUI/Serialization/SLayoutFormatter.h"

class SLabelLayoutFormatter : public SLayoutFormatter {
public:
    SLabelLayoutFormatter(std::ostream& out, const char* name)
        : SLayoutFormatter(out, new SLabelPanelFormatter(out, name)) {}
};
