/*
 * Reads each panel as a sign project does, then takes the label count from it.
 */
#include "GUI/Serialization/SLabelDocParser.h"

#include "GUI/Serialization/SLabelPanelParser.h"

SLabelDocParser::SLabelDocParser(std::istream& in)
    : SSignDocParser(in, new SLabelPanelParser(in)) {}

HORef<SPanel> SLabelDocParser::ParsePanel(SQuilloryModel& model, UInt16 flags) {
    HORef<SPanel> panel = SSignDocParser::ParsePanel(model, flags);
    // Each panel read replaces the count; an absent face leaves it alone.
    if (panel != nullptr) model.SetLabelCount(panel->CalcMessageRecords());
    return panel;
}
