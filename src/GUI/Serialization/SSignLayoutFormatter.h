#pragma once
// Writes the layouts of signs, envelopes, greeting cards and the other types that store their
// layouts as sign panels.

#include "GUI/Serialization/SLayoutFormatter.h"

class SSignLayoutFormatter : public SLayoutFormatter {
public:
    // name (the layout file's name) is borrowed.
    SSignLayoutFormatter(std::ostream& out, const char* name)
        : SLayoutFormatter(out, new SPanelFormatter(out, new SSiteFormatter(out), name)) {}
};
