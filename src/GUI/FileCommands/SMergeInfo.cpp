/*
 * Builds the lists of merge field names and values as shared strings. Both ways of setting the
 * plain names end by rebuilding the display names, so the two lists then agree in length and
 * order; the values are set separately.
 */
#include "GUI/FileCommands/SMergeInfo.h"

#include "Toolbox/MStr.h"

namespace {

using Str = MStr<unsigned char[256]>;

std::string Text(const MString& text) {
    return std::string(reinterpret_cast<const char*>(text.Chars()), text.Length());
}

} // namespace

void SMergeInfo::DefaultFieldNames(SInt32 n) {
    mFieldNames.clear();
    const Str placeholder(kStringsID, kPlaceholderIndex);
    for (SInt32 i = 1; i <= n; ++i) {
        // Starts from the template each time, so every number replaces the original placeholder.
        Str name(kStringsID, kDefaultNameIndex);
        // A template that the number would make too long keeps its placeholder.
        if (placeholder.Length() > 0) {
            try {
                name.Replace(Str(i), placeholder);
            } catch (const MString::OverflowErr&) {
                // Read again, so the name is whole whatever Replace did before it threw.
                name = Str(kStringsID, kDefaultNameIndex);
            }
        }
        mFieldNames.push_back(new std::string(Text(name)));
    }
    RebuildDisplayNames();
}

void SMergeInfo::SetFieldNames(const MergeFieldList& names) {
    mFieldNames = names;
    RebuildDisplayNames();
}

void SMergeInfo::SetFieldValues(const MergeFieldList& values, SInt32 n) {
    mFieldValues.clear();
    // With n of 3 and 2 values given, the third becomes a new empty string; with n of 1 the second
    // is left out.
    for (SInt32 i = 0; i < n; ++i)
        mFieldValues.push_back(std::size_t(i) < values.size()
                                   ? values[std::size_t(i)]
                                   : HORef<std::string>(new std::string));
}

const HORef<std::string>& SMergeInfo::Entry(const MergeFieldList& list, SInt16 n) {
    // Static, so the returned reference stays valid after the call.
    static const HORef<std::string> empty(new std::string);
    return n >= 1 && std::size_t(n) <= list.size() ? list[std::size_t(n - 1)] : empty;
}

void SMergeInfo::RebuildDisplayNames() {
    // New strings replace the old ones, so copies of this object keep the names they had.
    mDisplayNames.clear();
    const std::string prefix = Text(Str(kStringsID, kPrefixIndex));
    const std::string suffix = Text(Str(kStringsID, kSuffixIndex));
    for (const HORef<std::string>& name : mFieldNames)
        mDisplayNames.push_back(new std::string(prefix + *name + suffix));
}
