#pragma once
// A project's mail-merge information: the names of the merge fields and the values of the
// record that is current. Three lists of shared strings: the display names (each field name
// wrapped in the display prefix and suffix, the list drawing and the message editor show), the
// plain field names (a field's number is its 1-based place) and the current record's values.
// Strings are shared, never changed in place: a copy is a snapshot that shares them.
//
// The texts come from string list 11060: item 1 the template of a default field name, item 2
// the placeholder in it that the field's number replaces, items 3 and 4 the display prefix and
// suffix.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"

#include <string>
#include <vector>

// The field names (or the current record's values), each a shared string.
using MergeFieldList = std::vector<HORef<std::string>>;

class SMergeInfo {
public:
    static constexpr SInt16 kStringsID = 11060;
    enum : SInt16 { kDefaultNameIndex = 1, kPlaceholderIndex, kPrefixIndex, kSuffixIndex };

    SMergeInfo() = default;
    SMergeInfo(const SMergeInfo&) = default;
    SMergeInfo& operator=(const SMergeInfo&) = default;
    ~SMergeInfo() = default;

    // n numbered default names (none for n of 0 or less), the display names rebuilt.
    void DefaultFieldNames(SInt32 n);
    // The names become exactly these strings; the display names are rebuilt.
    void SetFieldNames(const MergeFieldList& names);
    // Exactly n values: the first n given, an empty string for each field the record lacks.
    void SetFieldValues(const MergeFieldList& values, SInt32 n);

    // The display names.
    MergeFieldList* GetFieldNames() { return &mDisplayNames; }
    const MergeFieldList* GetFieldNames() const { return &mDisplayNames; }
    MergeFieldList* GetFieldValues() { return &mFieldValues; }
    const MergeFieldList* GetFieldValues() const { return &mFieldValues; }
    SInt32 GetFieldCount() const { return SInt32(mFieldNames.size()); }
    // Field numbers from 1; a number outside the list gives a shared empty string.
    const HORef<std::string>& FieldName(SInt16 n) const { return Entry(mFieldNames, n); }
    const HORef<std::string>& CurrentField(SInt16 n) const { return Entry(mFieldValues, n); }

private:
    static const HORef<std::string>& Entry(const MergeFieldList& list, SInt16 n);
    void RebuildDisplayNames();

    MergeFieldList mDisplayNames;
    MergeFieldList mFieldNames;
    MergeFieldList mFieldValues;
};
