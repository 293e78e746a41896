/*
 * Writes a sign project in one fixed order: the common header, the sign fields, the header's
 * record, then the faces through the base class. The storable check comes before the first write,
 * so a model refused there leaves no partial header. SSignDocParser reads the same fields in the
 * same order.
 */
#include "GUI/Serialization/SSignDocFormatter.h"

#include "GUI/Serialization/DocumentHeaderFields.h"
#include "GUI/Serialization/SSignDocParser.h"

#include "Toolbox/HostFields.h"

#include <bit>
#include <cmath>

namespace {

// Diameters are inches in the model and in the file; 0 is never written.
UInt32 StoredDiameter(float inches, float fallback) {
    // The float's bit pattern goes out as a 32-bit word: an outer diameter of 0 gives way to 4.5,
    // stored as 0x40900000.
    return std::bit_cast<UInt32>(inches == 0.0f || !std::isfinite(inches) ? fallback : inches);
}

} // namespace

SSignDocFormatter::SSignDocFormatter(std::ostream& out, const char* name)
    : SSignDocFormatter(out, new SPanelFormatter(out, new SSiteFormatter(out), name)) {}

SSignDocFormatter::SSignDocFormatter(std::ostream& out,
                                     const HORef<SPanelFormatter>& panelFormatter)
    : SDocFormatter(out, panelFormatter) {}

// An override's year goes both into the filled header and into the record written after it.
UInt16 SSignDocFormatter::CalendarYear(const SQuilloryModel&) const {
    return 0;
}

void SSignDocFormatter::Format(SQuilloryModel& model) {
    CheckStorable(model);
    const UInt16 defaults =
        model.GetDocType() != nullptr ? model.GetDocType()->GetDefaultPrintingFlags() : 0;
    HORef<SPanel> front = model.GetPanel(SQuilloryModel::kFront);
    // The front panel's flags stand for the whole document; the type's defaults serve when there
    // is no front panel.
    const UInt16 flags = front != nullptr ? front->PrintingFlags() : defaults;

    SignDocumentFormat header = {};
    const UInt16 year = CalendarYear(model);
    DocumentHeaderFields::FillHeader(header, flags, defaults, model.GetPPRID(), year);
    UInt16 overlay = model.GetOverlay() ? 1 : 0;
    UInt16 faceCount = model.FaceCount();
    const RGBColor guide = model.GetGuideColor();
    // The file knows two guide colours: black is stored as 0 and another colour as 1, which the
    // parser reads back as white.
    UInt16 guideSelector = guide.red == 0 && guide.green == 0 && guide.blue == 0 ? 0 : 1;
    UInt32 outer =
        StoredDiameter(model.GetGuideOuterDiameter(), SSignDocParser::kDefaultOuterDiameter);
    UInt32 inner =
        StoredDiameter(model.GetGuideInnerDiameter(), SSignDocParser::kDefaultInnerDiameter);

    std::ostream& out = Stream();
    out << static_cast<const V3DocumentHeader&>(header) << Host2(overlay) << Host2(faceCount)
        << Host2(guideSelector) << Host4(outer) << Host4(inner);
    DocumentHeaderFields::WriteRecord(out, header, flags, year);
    SDocFormatter::Format(model);
}
