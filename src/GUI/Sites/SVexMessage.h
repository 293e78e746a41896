#pragma once
// The drawing structure of text sites: the site's current text (or all its records) with its
// fields expanded, the site's font found in the font registry, laid out and drawn by the
// library.
//
// The text-record functions of text sites' message handles. Each builds the records from the
// given handle (which it neither changes nor frees), changes them and answers a new handle that
// the caller owns, or null when the result is one empty record. A block that cannot be had is
// thrown as memFullErr. A field is the escape sFieldEscape, a code letter and its parameters:
//   M h h       the value of merge field hh (two hexadecimal digits, 1-based)
//   D k x...x   the date or time x...x (up to 8 hexadecimal digits of seconds since 1904) in the
//               form of kind k: D short date, L long date, A abbreviated date, T time, S time
//               with seconds
//   V k         S the short, L the long version string of the application
//   S           the user's signature

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/GlobalMemory/SHGlobal.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_records.h"

#include "Platform/Core/MacTypes.h"

#include "Toolbox/Includes/HORef.h"

class SVexMessage : public SVexStruct {
public:
    SVexMessage(Site* site, UInt16 drawOptions, VexoutType outputType,
                const MergeFieldList* values);
    ~SVexMessage() override;

    void GetBoundingRect(Rect& bounds) override;
    // The point size is not scaled here.
    void MapBoundingRect(Rect& bounds, const Mapping& mapping) override;
    // Draws through the output device, clipped to the site's crop; the do-level and the chart
    // go back into the site before the library's result is checked.
    void Draw(Handle output, const Mapping& mapping) override;
    void Update(const MergeFieldList* values) override;

    // The site's point size in layout points (1440 to 256).
    UInt16 CalcLayoutPoints() const;
    // Pre-charts; a failure clears the point size and tries once more. Answers the result.
    UInt16 Prechart(UInt16 options);
    // The point size that fits the text into the frame, in the site's units.
    UInt16 CalcPrechartPointSize();
    // Fits the frame to the text at the site's point size.
    void PrechartPointSize();
    // Resizes the frame to the text.
    void FitFrame();
    // Maps the placement and the point size; lays the text out again when it must. Answers the
    // pre-charting result, 0 when none ran.
    UInt16 MapTextForDrawing(const Mapping& mapping);

    const VexMessage& Record() const { return mRecord; }

    // The escape that starts a field in a text.
    static const char sFieldEscape;
    // The user's signature, a length-byte string.
    static Str255 sSignature;

    // A null handle holds one record.
    static UInt16 CountTextRecords(Handle message);
    // An empty record at the index (at most the count), then set to a copy of the text.
    static Handle InsertTextRecord(Handle message, UInt16 index, const char* text);
    // Empty records are added up to the index; then the record becomes a copy of the text.
    static Handle ReplaceTextRecord(Handle message, UInt16 index, const char* text);
    // The record becomes empty; empty records are added up to and including the index.
    static Handle EraseTextRecord(Handle message, UInt16 index);
    // The record is removed; an index past the records changes nothing.
    static Handle DeleteTextRecord(Handle message, UInt16 index);
    // Empty records are added, or records removed from the end, until there are count.
    static Handle SetNumTextRecords(Handle message, UInt16 count);
    // A new block of the record's text and its NUL, or null for an index past the records.
    static Handle OrphanTextRecord(Handle message, UInt16 index);

    // The text of the block (up to its NUL, never past its end) with its fields expanded and
    // its line feeds turned into carriage returns. A line that holds nothing but an empty merge
    // field goes with it. A field cut short by the end of the text expands to nothing; an
    // escape before any other letter is dropped and the letter kept.
    static HARef<char> ExpandTextFields(const SHGlobal& message, const MergeFieldList* values);
    // The text holds a field escape before its end.
    static bool HasTextFields(const SHGlobal& message);

    // Each translator empties out, reads the parameters at the cursor (just behind the code
    // letter) and moves it past them; it never moves past the text's NUL. kind, when given,
    // receives the kind letter.
    static void TranslateDateField(Str255 out, const char*& cursor, char* kind);
    static void TranslateVersionField(Str255 out, const char*& cursor, char* kind);
    // index, when given and values are given, receives the field number less one when the field
    // has a value, else the field number.
    static void TranslateMailMergeField(Str255 out, const char*& cursor,
                                        const MergeFieldList* values, UInt16* index);

    // Puts the time into every date field of the block as 8 hexadecimal digits in place of the
    // field's own digits (the block grows for a field stored with fewer); true when there was
    // a date field. A block that cannot grow ends the search.
    static bool UpdateDateFields(Handle message, UInt32 seconds);
    // True when the block holds a signature field.
    static bool UpdateSignatureFields(Handle message);
    // Turns every line feed of the text into a carriage return.
    static void AnsiToMac(char* text);

private:
    // The library may have replaced the chart (disposing of the one the site held): the site
    // takes the record's.
    void HandChartToSite();

    VexMessage mRecord{};
    HARef<char> mText{nullptr}; // the expanded text; the record's text points into it
    const MergeFieldList* mValues;
};

// Compares count bytes as memcmp does; the answer is -1, 0 or 1.
SInt16 CompareBytes(const void* a, const void* b, UInt16 count);
