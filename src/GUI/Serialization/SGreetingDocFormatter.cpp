/*
 * Writes the greeting header, its print record and then the faces, the order in which
 * SGreetingDocParser reads them.
 */
#include "GUI/Serialization/SGreetingDocFormatter.h"

#include "GUI/Serialization/DocumentHeaderFields.h"

SGreetingDocFormatter::SGreetingDocFormatter(std::ostream& out, const char* name)
    : SDocFormatter(out, new SPanelFormatter(out, new SSiteFormatter(out), name)) {}

void SGreetingDocFormatter::Format(SQuilloryModel& model) {
    // SDocFormatter::Format checks again, but by then the header is out; checking here refuses an
    // oversized panel before any byte is written.
    CheckStorable(model);
    const UInt16 defaults =
        model.GetDocType() != nullptr ? model.GetDocType()->GetDefaultPrintingFlags() : 0;
    HORef<SPanel> front = model.GetPanel(SQuilloryModel::kFront);
    // The front's flags stand for the whole document; without a front panel the type's defaults
    // do.
    const UInt16 flags = front != nullptr ? front->PrintingFlags() : defaults;

    GreetingDocumentFormat header = {};
    DocumentHeaderFields::FillHeader(header, flags, defaults, model.GetPPRID());
    header.cardType = UInt8(model.GetCardType());
    header.cardFace = UInt8(model.GetCardFace());
    Stream() << header;
    DocumentHeaderFields::WriteRecord(Stream(), header, flags);
    SDocFormatter::Format(model);
}
