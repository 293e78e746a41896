/*
 * Writes the sheet specification ahead of the panel record, as SLabelPanelParser expects.
 */
#include "GUI/Serialization/SLabelPanelFormatter.h"

#include "GUI/Sites/DocumentFormats.h"

SLabelPanelFormatter::SLabelPanelFormatter(std::ostream& out, const char* name)
    : SPanelFormatter(out, new SSiteFormatter(out), name) {}

void SLabelPanelFormatter::Format(SPanel& panel) {
    // Checked before the specification goes out, so a refused panel writes nothing.
    CheckStorable(panel);
    LabelSpecFormat spec = {};
    panel.GetLabelSpec(spec);
    Stream() << spec;
    SPanelFormatter::Format(panel);
}
