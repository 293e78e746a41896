/*
 * Reads the header, the print record and the faces in stream order, then finishes the model.
 */
#include "GUI/Serialization/SGreetingDocParser.h"

#include "GUI/Serialization/DocumentHeaderFields.h"

SGreetingDocParser::SGreetingDocParser(std::istream& in)
    : SDocParser(in, new SPanelParser(in, new SSiteParser(in))) {}

void SGreetingDocParser::Parse(SQuilloryModel& model) {
    std::istream& in = Stream();
    GreetingDocumentFormat header = {};
    in >> header;
    CheckStream();
    const UInt16 defaults =
        model.GetDocType() != nullptr ? model.GetDocType()->GetDefaultPrintingFlags() : 0;
    const UInt16 flags = DocumentHeaderFields::ReadRecord(in, header, defaults).printingFlags;
    CheckStream();
    // The count comes from the model, so a model of four faces needs at least 36 bytes still in
    // the stream.
    CheckFaceCount(model.FaceCount());
    model.SetPPRID(SInt16(header.printRecordId));
    ParsePanels(model, flags);
    model.SetCardType(header.cardType);
    // Runs last because it takes the label count from the panel shown.
    SDocParser::Parse(model);
}
