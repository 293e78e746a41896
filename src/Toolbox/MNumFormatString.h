#pragma once
// A number format compiled by the text utilities, held by value.
//
// Format strings are kept in one fixed notation, that of a stored number parts table (the
// application's 'NoPt' 200), and translated into the notation of the parts they are shown
// with before they are compiled. A format that does not compile leaves the record empty, so
// the conversions through it fail.

#include "Platform/Text/NumberFormatting.h"

class MNumFormatString {
public:
    // The format written with the parts of the resource (resourceType, resourceID), compiled
    // for the target parts; a resourceID of 0 compiles it as written with the target parts.
    MNumFormatString(const unsigned char* format, const NumberParts& parts, SInt16 resourceID,
                     ResType resourceType);
    // The format written with the parts of 'NoPt' 200 and the intermediate parts, compiled for
    // the target parts.
    MNumFormatString(const unsigned char* format, const NumberParts& parts,
                     const NumberParts& intermediate);

    // FormatRecToString: the format as text with the parts, and where its three parts stand.
    FormatStatus AsString(unsigned char* text, FVector* positions, const NumberParts& parts) const;
    FormatStatus ExtendedToString(const Float80& x, const NumberParts& parts,
                                  unsigned char* text) const;
    FormatResultType StringToExtended(const unsigned char* text, const NumberParts& parts,
                                      Float80& x) const;

    static Float80& DoubleToExtended(const double& x, Float80& x80);
    static double& ExtendedToDouble(const Float80& x80, double& x);

private:
    void Compile(const unsigned char* format, const NumberParts& parts);
    void Translate(const MNumFormatString& source, const NumberParts& parts);

    NumFormatString mRecord;
};

static_assert(sizeof(MNumFormatString) == sizeof(NumFormatString));
