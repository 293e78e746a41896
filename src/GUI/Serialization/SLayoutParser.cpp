/*
 * Reads the faces of a layout into a model whose face count is already set, since the stream
 * itself carries none. Parse checks that count, has the panels read with the document type's
 * default printing flags, and sets the label count last.
 */
#include "GUI/Serialization/SLayoutParser.h"

#include "GUI/Sites/DocumentFormats.h"

SLayoutParser::SLayoutParser(std::istream& in, const HORef<SPanelParser>& panelParser,
                             const char* name)
    : SDocParser(in, panelParser), mName(name) {}

HORef<SPanel> SLayoutParser::ParsePanel(SQuilloryModel& model, UInt16 flags) {
    // A face count of 0 takes the single-face type as well.
    const UInt16 layoutType = model.FaceCount() < 2 ? kSingleFaceLayout : kMultiFaceLayout;
    HORef<SPanel> panel = PanelParser().Parse(layoutType, flags, mName);
    panel->SetSourceMap(model.GetDocMargin());
    return panel;
}

void SLayoutParser::Parse(SQuilloryModel& model) {
    const UInt16 flags =
        model.GetDocType() != nullptr ? model.GetDocType()->GetDefaultPrintingFlags() : 0;
    CheckFaceCount(model.FaceCount(), V5LayoutFormat::kStreamSize);
    ParsePanels(model, flags);
    // Taken after the panels are read, because the label count comes from the shown panel's
    // message records.
    HORef<SPanel> shown = model.Panel();
    model.SetLabelCount(shown != nullptr ? shown->CalcMessageRecords() : 1);
}
