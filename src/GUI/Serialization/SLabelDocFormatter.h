#pragma once
// Writes the project streams of labels, business cards and postcards: a sign stream whose
// panels carry their label sheet.

#include "GUI/Serialization/SLabelPanelFormatter.h"
#include "GUI/Serialization/SSignDocFormatter.h"

class SLabelDocFormatter : public SSignDocFormatter {
public:
    SLabelDocFormatter(std::ostream& out, const char* name)
        : SSignDocFormatter(out, new SLabelPanelFormatter(out, name)) {}
};
