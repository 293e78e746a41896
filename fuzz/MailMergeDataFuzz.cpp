// The mail-merge wizard's reading of a data file over any bytes: its first line, the separator
// of a csv, txt or other file name, the field names and the records. A first line never holds a
// line end, there are as many names as pieces of the first line, and the records read hold
// exactly the field count of values each, whether the reading ends or stops.
//
// Input: a byte whose bits 0-1 choose the file name (".csv", ".txt", ".TXT", ".dat") and bit 2
// the names line, then the file's text.

#include "BMCocoa/MergeMailWizard/MailMergeData.h"
#include "FuzzSupport.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input input(data, size);
    const auto flags = input.Take<uint8_t>();
    const auto rest = input.Rest();
    const std::string text(reinterpret_cast<const char*>(rest.data()), rest.size());
    const char* names[] = {"/d/data.csv", "/d/data.txt", "/d/DATA.TXT", "/d/data.dat"};
    const std::string path = names[flags & 3];
    const bool namesLine = (flags & 4) != 0;

    const auto line = MailMergeData::FirstLine(text);
    if (!line) return 0;
    FUZZ_CHECK(!line->empty() && line->find_first_of("\r\n") == std::string::npos,
               "a first line that is empty or holds a line end");
    FUZZ_CHECK(text.compare(0, line->size(), *line) == 0, "a first line not at the start");
    const auto separator = MailMergeData::Separator(path, *line);
    FUZZ_CHECK(separator.has_value() == ((flags & 3) != 3), "a separator for the wrong extension");
    if (!separator) return 0;
    const auto fields = MailMergeData::FieldNames(*line, *separator, namesLine);
    FUZZ_CHECK(fields.size() == MailMergeData::Split(*line, *separator).size(),
               "names not one a piece of the first line");
    const std::string_view records =
        namesLine ? MailMergeData::AfterFirstLine(text) : std::string_view(text);
    const MailMergeData::Records read =
        MailMergeData::ReadRecords(records, *separator, fields.size());
    FUZZ_CHECK(read.count >= 0 && read.values.size() == size_t(read.count) * fields.size(),
               "records of another number of values than fields");
    for (const std::string& value : read.values)
        FUZZ_CHECK(value.find_first_of("\r\n") == std::string::npos, "a value with a line end");
    return 0;
}
