/*
 * Reads the sign header step by step, as its version demands, then fills the model and reads the
 * faces. Header fields are gathered in locals with stream checks between the steps, and the model
 * is first changed once they have all been read. The face count goes into the model before the
 * panels are read.
 */
#include "GUI/Serialization/SSignDocParser.h"

#include "GUI/Serialization/DocumentHeaderFields.h"

#include "Toolbox/HostFields.h"

#include <bit>
#include <cmath>

namespace {

constexpr UInt8 kFirstWithOverlay = 4;
constexpr UInt8 kFirstWithFaceCount = 5;
constexpr UInt8 kFirstWithGuides = 6;

// A diameter that is 0, or no finite length at all, gives way to the default.
float DiameterOrDefault(UInt32 bits, float fallback) {
    const float inches = std::bit_cast<float>(bits);
    return inches == 0.0f || !std::isfinite(inches) ? fallback : inches;
}

} // namespace

SSignDocParser::SSignDocParser(std::istream& in)
    : SSignDocParser(in, new SPanelParser(in, new SSiteParser(in))) {}

SSignDocParser::SSignDocParser(std::istream& in, const HORef<SPanelParser>& panelParser)
    : SDocParser(in, panelParser) {}

void SSignDocParser::Parse(SQuilloryModel& model) {
    std::istream& in = Stream();
    SignDocumentFormat header = {};
    in >> static_cast<V3DocumentHeader&>(header);
    CheckStream();

    // These values stand for fields that an older version lacks: a version 3 header gives no
    // overlay, one face, a black guide and, from the zero bits, the default diameters 4.5 and 1.6.
    UInt16 overlay = 0;
    UInt16 faceCount = 1;
    UInt16 guideSelector = 0;
    UInt32 outerBits = 0;
    UInt32 innerBits = 0;
    // Version 4 holds the overlay as decimal text, while version 5 and later hold it as a 16-bit
    // word.
    if (header.version == kFirstWithOverlay) {
        SInt16 text = 0;
        in >> text;
        overlay = UInt16(text);
    } else if (header.version >= kFirstWithFaceCount) {
        in >> Host2(overlay) >> Host2(faceCount);
        if (header.version >= kFirstWithGuides)
            in >> Host2(guideSelector) >> Host4(outerBits) >> Host4(innerBits);
    }
    CheckStream();
    const DocumentHeaderFields::StoredFlags stored = DocumentHeaderFields::ReadRecord(
        in, header,
        model.GetDocType() != nullptr ? model.GetDocType()->GetDefaultPrintingFlags() : 0);
    CheckStream();
    mStoredCalendarYear = stored.calendarYear;
    CheckFaceCount(faceCount);

    // Only the low byte counts: 0x0001 turns the overlay on, 0x0100 does not.
    model.SetOverlay((overlay & 0xFF) != 0);
    const RGBColor black = {0, 0, 0};
    const RGBColor white = {0xFFFF, 0xFFFF, 0xFFFF};
    model.SetGuideColor(guideSelector == 0 ? black : white);
    model.SetGuideOuterDiameter(DiameterOrDefault(outerBits, kDefaultOuterDiameter));
    model.SetGuideInnerDiameter(DiameterOrDefault(innerBits, kDefaultInnerDiameter));
    model.SetFaceCount(faceCount);
    // The stored word is taken as signed, so 0xFFFF becomes -1.
    model.SetPPRID(SInt16(header.printRecordId));

    ParsePanels(model, stored.printingFlags);
    SDocParser::Parse(model);
}
