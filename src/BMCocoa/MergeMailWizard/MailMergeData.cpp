/*
 * Splits delimited text into field names and records, with no toolkit and no state of its own. A
 * caller takes FirstLine, derives the separator from it and the path, builds the field names, and
 * passes their number to ReadRecords, which holds every line to it. Quotes have no special meaning
 * in the splitting.
 */
#include "BMCocoa/MergeMailWizard/MailMergeData.h"

#include <algorithm>

namespace MailMergeData {

namespace {

// A fixed ASCII set, so the locale plays no part and the bytes of UTF-8 characters never count as
// space.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Where the text's first line ends, and where the text after its end begins.
struct LineBounds {
    size_t end;
    size_t next;
};

std::optional<LineBounds> FindLine(std::string_view text) {
    // "ab", CR, LF, "cd" gives end 2 and next 4, while a lone CR or LF gives next 3. Text without
    // a line end has no line at all here, so a one-line file needs one for FirstLine to succeed.
    const size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    return LineBounds{end, next};
}

} // namespace

std::optional<std::string> FirstLine(std::string_view text) {
    const std::optional<LineBounds> line = FindLine(text);
    if (!line || line->end == 0) return std::nullopt;
    return std::string(text.substr(0, line->end));
}

std::string_view AfterFirstLine(std::string_view text) {
    const std::optional<LineBounds> line = FindLine(text);
    return line && line->end > 0 ? text.substr(line->next) : std::string_view();
}

std::optional<std::string> Separator(std::string_view path, std::string_view firstLine) {
    const size_t slash = path.rfind('/');
    // Only the part after the last slash is searched, so a dot in a folder name is not taken for
    // an extension.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (extension == "csv") return std::string(",");
    if (extension == "txt")
        return std::string(firstLine.find('\t') != std::string_view::npos ? "\t" : ",");
    return std::nullopt;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    // "a,,b" gives three pieces with an empty one in the middle, and empty text gives one empty
    // piece. An empty separator would match at the same place forever, so it skips the loop.
    for (size_t at; !separator.empty() && (at = text.find(separator, from)) != text.npos;
         from = at + separator.size())
        pieces.emplace_back(text.substr(from, at - from));
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::vector<std::string> FieldNames(std::string_view firstLine, std::string_view separator,
                                    bool firstLineIsNames) {
    std::vector<std::string> names = Split(firstLine, separator);
    if (!firstLineIsNames)
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = "Field" + std::to_string(i + 1);
    return names;
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

Records ReadRecords(std::string_view text, std::string_view separator, size_t fields) {
    Records records;
    if (text.empty()) return records;
    for (text = Trimmed(text); !text.empty();) {
        // The last record needs no line end.
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        if (end == 0) return records;
        std::vector<std::string> pieces = Split(text.substr(0, end), separator);
        // A line with another number of fields stops the reading: with two fields, "1,2" followed
        // by "3" keeps one record and never sets complete.
        if (pieces.size() != fields) return records;
        for (std::string& piece : pieces)
            records.values.push_back(std::move(piece));
        ++records.count;
        // Trimming drops the line end just reached, both characters of a CR LF pair, and any blank
        // lines after it.
        text = Trimmed(text.substr(end));
    }
    records.complete = true;
    return records;
}

} // namespace MailMergeData
