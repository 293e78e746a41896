/*
 * Compiles format strings into a record and converts numbers through it. A format in another
 * notation goes through a temporary object: it is compiled with the parts it was written in,
 * turned back into text with the target parts, and compiled again from that text. The object keeps
 * only the record, so callers supply the parts for each text conversion.
 */
#include "Toolbox/MNumFormatString.h"

#include "Toolbox/MNumberParts.h"

namespace {

constexpr SInt16 kReferencePartsID = 200;
constexpr ResType kNumberPartsType = 'NoPt';

} // namespace

MNumFormatString::MNumFormatString(const unsigned char* format, const NumberParts& parts,
                                   SInt16 resourceID, ResType resourceType) {
    if (resourceID == 0) {
        Compile(format, parts);
        return;
    }
    // The temporary passes a resource ID of 0, so its constructor compiles directly and the
    // nesting ends after one level.
    MNumFormatString source(format, MNumberParts(resourceID, resourceType), 0, 0);
    Translate(source, parts);
}

MNumFormatString::MNumFormatString(const unsigned char* format, const NumberParts& parts,
                                   const NumberParts& intermediate) {
    // Two translations happen here: from 'NoPt' 200 to the intermediate parts while source is
    // built, then from those to the target parts.
    MNumFormatString source(format, intermediate, kReferencePartsID, kNumberPartsType);
    Translate(source, parts);
}

void MNumFormatString::Compile(const unsigned char* format, const NumberParts& parts) {
    // The result is not consulted: a failed compile leaves an empty record.
    ::StringToFormatRec(format, &parts, &mRecord);
}

void MNumFormatString::Translate(const MNumFormatString& source, const NumberParts& parts) {
    Str255 text;
    TripleInt positions;
    source.AsString(text, positions, parts);
    Compile(text, parts);
}

FormatStatus MNumFormatString::AsString(unsigned char* text, FVector* positions,
                                        const NumberParts& parts) const {
    return ::FormatRecToString(&mRecord, &parts, text, positions);
}

FormatStatus MNumFormatString::ExtendedToString(const Float80& x, const NumberParts& parts,
                                                unsigned char* text) const {
    return ::ExtendedToString(&x, &mRecord, &parts, text);
}

FormatResultType MNumFormatString::StringToExtended(const unsigned char* text,
                                                    const NumberParts& parts, Float80& x) const {
    return FormatResultType(::StringToExtended(text, &mRecord, &parts, &x));
}

Float80& MNumFormatString::DoubleToExtended(const double& x, Float80& x80) {
    return ::DoubleToExtended(x, x80);
}

double& MNumFormatString::ExtendedToDouble(const Float80& x80, double& x) {
    return ::ExtendedToDouble(x80, x);
}
