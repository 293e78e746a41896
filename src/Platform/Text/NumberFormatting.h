#pragma once
// Number formats of the Text Utilities: a number parts table (the symbols one script writes
// numbers with), format strings compiled into a format record, and conversions between
// numbers and text through a record.
//
// Format notation. A format string is read with the symbols of a number parts table; with
// the usual table:
//   0        a digit, shown as 0 where the number has none
//   #        a digit, left out where the number has none (and trailing zeros of the fraction)
//   ^        a digit, shown as the table's leader (a blank) where the number has none
//   .        the decimal point; left out when no fraction digit is shown
//   ,        anywhere in the integer digits: group the integer digits by thousands
//   -  +     a minus or plus sign at that place
//   %        the number is shown in hundredths, with the percent sign at that place
//   E+ E-    scientific form: the digits after it are the exponent's; E+ always shows the
//            exponent's sign, E- only a minus
//   '...'    literal text; the escape \ before a character makes it literal, also inside quotes
//   ;        separates the parts: positive;negative;zero. Without a negative part a negative
//            number is shown by the positive part with a minus sign in front; without a zero
//            part zero is shown by the positive part.
// The table's leader may stand unquoted as literal text; any other character that is not a
// symbol of the table is refused (fSpuriousChars). Integer digits beyond the placeholders are
// all shown; in scientific form without integer placeholders the mantissa is a fraction
// (.12E+05). Numbers are rounded to nearest, ties to even.

#include "Platform/Core/MacTypes.h"

// One symbol: a one-byte symbol has a[0] == 0 and the byte in a[1]; a two-byte symbol has
// both bytes; a[0] == a[1] == 0 means the table has no such symbol.
struct WideChar {
    UInt8 a[2];
};

struct WideCharArr {
    SInt16 size; // entries used in data
    WideChar data[10];
};

// Symbol indexes of NumberParts::data (data[token - 1]).
enum : SInt16 {
    tokLeftQuote = 1,
    tokRightQuote = 2,
    tokLeadPlacer = 3, // the '^' placeholder
    tokLeader = 4,     // the character that '^' shows where the number has no digit
    tokNonLeader = 5,  // the '#' placeholder
    tokZeroLead = 6,   // the '0' placeholder
    tokPercent = 7,
    tokPlusSign = 8,
    tokMinusSign = 9,
    tokThousands = 10,
    tokReserved = 11,
    tokSeparator = 12,
    tokEscape = 13,
    tokDecPoint = 14,
    tokEPlus = 15,
    tokEMinus = 16,
    tokMaxSymbols = 31,
    curNumberPartsVersion = 1,
};

// The number parts table. pePlus and peMinus list further signs accepted when reading
// numbers; peMinusPlus and altNumTable are kept for the record's layout and not used.
struct NumberParts {
    SInt16 version;
    WideChar data[tokMaxSymbols];
    WideCharArr pePlus;
    WideCharArr peMinus;
    WideCharArr peMinusPlus;
    WideCharArr altNumTable;
    char reserved[20];
};
static_assert(sizeof(NumberParts) == 172);

// A number parts table stored in a resource ('NoPt') is this record byte for byte, with the
// 16-bit fields (version and the four sizes) little-endian.
constexpr Size kNumberPartsResourceSize = 172;
// Reads a stored table; false (and *parts untouched) when the data is too short.
bool UnflattenNumberParts(const void* data, Size size, NumberParts* parts);
void FlattenNumberParts(const NumberParts& parts, void* data);

// A compiled format; its data is private to the text utilities. fLength 0 means no format.
struct NumFormatString {
    UInt8 fLength;
    UInt8 fVersion;
    char data[254];
};
static_assert(sizeof(NumFormatString) == 256);

enum : UInt8 { fVNumber = 0 };

using FormatResultType = SInt8;
using FormatStatus = SInt16;

enum : FormatResultType {
    fFormatOK = 0,
    fBestGuess = 1,
    fOutOfSynch = 2,
    fSpuriousChars = 3,
    fMissingDelimiter = 4,
    fExtraDecimal = 5,
    fMissingLiteral = 6,
    fExtraExp = 7,
    fFormatOverflow = 8,
    fFormStrIsNAN = 9,
    fBadPartsTable = 10,
    fExtraPercent = 11,
    fExtraSeparator = 12,
    fEmptyFormatString = 13,
};

// Where one part of a format stands in the text FormatRecToString wrote: start is the index
// of its first character in the length-byte string (1 = the first character), 0 with length 0
// for a part the format does not have.
struct FVector {
    SInt16 start;
    SInt16 length;
};
using TripleInt = FVector[3];

// The 80-bit extended number of the text utilities.
struct Float80 {
    long double value;
};
using extended80 = Float80;

void dtox80(const double* x, extended80* x80);
double x80tod(const extended80* x80);
// Each returns its output.
Float80& DoubleToExtended(const double& x, Float80& x80);
double& ExtendedToDouble(const Float80& x80, double& x);

// Compiles a format string written with partsTable's symbols. On a result other than
// fFormatOK the record holds no format.
FormatStatus StringToFormatRec(ConstStr255Param inString, const NumberParts* partsTable,
                               NumFormatString* outString);

// Writes a compiled format back as a format string with partsTable's symbols, with where each
// of its parts stands.
FormatStatus FormatRecToString(const NumFormatString* myCanonical, const NumberParts* partsTable,
                               Str255 outString, TripleInt positions);

// Formats a number; on a failure the text is empty, except "NAN" for a number that is not one
// (fFormStrIsNAN). Text longer than 255 characters gives fFormatOverflow.
FormatStatus ExtendedToString(const extended80* x, const NumFormatString* myCanonical,
                              const NumberParts* partsTable, Str255 outString);

// Reads a number. fFormatOK when the text has the shape of one part of the format (digits may
// be fewer or more than the placeholders, thousands separators may stand between integer
// digits, blanks are skipped); fBestGuess when the number could be read all the same; a
// failure code otherwise (fFormStrIsNAN with a NaN value when the text holds no digit).
FormatStatus StringToExtended(ConstStr255Param source, const NumFormatString* myCanonical,
                              const NumberParts* partsTable, extended80* x);
