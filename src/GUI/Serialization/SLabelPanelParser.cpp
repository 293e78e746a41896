/*
 * Reads the sheet specification, then the panel, and joins the two.
 */
#include "GUI/Serialization/SLabelPanelParser.h"

#include "GUI/Serialization/ProjectStreamErrors.h"
#include "GUI/Serialization/SLabelSiteParser.h"

#include "GUI/Sites/DocumentFormats.h"

SLabelPanelParser::SLabelPanelParser(std::istream& in)
    : SPanelParser(in, new SLabelSiteParser(in)) {}

HORef<SPanel> SLabelPanelParser::Parse(UInt16 layoutType, UInt16 flags, const char* name) {
    LabelSpecFormat spec = {};
    // A stream ending inside the specification throws before a panel is made.
    if (!(Stream() >> spec)) LException::Throw(kDamagedProjectStream);
    HORef<SPanel> panel = SPanelParser::Parse(layoutType, flags, name);
    // The specification comes first in the stream, so it is held until its panel exists.
    panel->SetLabelSpec(spec);
    return panel;
}
