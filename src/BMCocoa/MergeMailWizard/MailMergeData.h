#pragma once
// The mail-merge wizard's reading of a data file, without the toolkit: the file's first line,
// the field separator its extension and first line choose, the field names, and the records
// (every field of every record, record after record). The text is UTF-8; a line ends at a line
// feed, a carriage return, or both in that order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MailMergeData {

// The text's first line without its end; none when the text is empty, begins with a line end
// or has no line end at all (a file of one line without one is refused).
std::optional<std::string> FirstLine(std::string_view text);

// The text after the first line's end; empty when there is no first line.
std::string_view AfterFirstLine(std::string_view text);

// "," for a path whose extension (in any case) is "csv"; for "txt" a tab when the first line
// holds one and "," when it does not; none for any other extension.
std::optional<std::string> Separator(std::string_view path, std::string_view firstLine);

// The pieces of the text between separators; neighbouring separators give empty pieces and a
// text without one is one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The names of the fields: the first line's pieces, or "Field1" up to "Field<n>" for the n
// pieces it has when it is a record itself.
std::vector<std::string> FieldNames(std::string_view firstLine, std::string_view separator,
                                    bool firstLineIsNames);

// The text without white space and line ends at either end.
std::string_view Trimmed(std::string_view text);

struct Records {
    std::vector<std::string> values; // record r, field f at r * fields + f
    int count = 0;
    bool complete = false; // false when a line stopped the reading (or there was no text)
};

// The records of the text, one a line, each of `fields` pieces; before each line the text is
// trimmed, so blank lines and white space between records are skipped. An empty text, an empty
// line or a line of another number of pieces stops the reading; the records before it stay.
Records ReadRecords(std::string_view text, std::string_view separator, size_t fields);

} // namespace MailMergeData
