/*
 * Edits and reads the text records packed in a message handle. The editing functions share one
 * path: an SLabelTextTable is loaded from the handle, its Records() vector is changed, and
 * returning the table converts it into the resulting handle. OrphanTextRecord instead copies a
 * single record out into a block of its own.
 */
#include "GUI/Sites/SVexMessage.h"

#include "GUI/Sites/SLabelTextTable.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <cstring>

const char SVexMessage::sFieldEscape = 0x01;

UInt16 SVexMessage::CountTextRecords(Handle message) {
    return UInt16(SLabelTextTable(message).Records().size());
}

Handle SVexMessage::InsertTextRecord(Handle message, UInt16 index, const char* text) {
    SLabelTextTable table(message);
    auto& records = table.Records();
    // An index past the end appends, so no empty records are put in between.
    const size_t at = index < records.size() ? index : records.size();
    records.insert(records.begin() + long(at), text != nullptr ? std::string(text) : std::string());
    return table;
}

Handle SVexMessage::ReplaceTextRecord(Handle message, UInt16 index, const char* text) {
    SLabelTextTable table(message);
    auto& records = table.Records();
    // Index 5 in a table of two records grows it to six, with records 2 to 4 left empty.
    if (index >= records.size()) records.resize(size_t(index) + 1);
    // A null text leaves an existing record as it was, unlike in InsertTextRecord, where it gives
    // an empty one.
    if (text != nullptr) records[index] = text;
    return table;
}

Handle SVexMessage::EraseTextRecord(Handle message, UInt16 index) {
    SLabelTextTable table(message);
    auto& records = table.Records();
    if (index < records.size())
        records[index].clear();
    else
        records.resize(size_t(index) + 1);
    return table;
}

Handle SVexMessage::DeleteTextRecord(Handle message, UInt16 index) {
    SLabelTextTable table(message);
    auto& records = table.Records();
    if (index < records.size()) records.erase(records.begin() + index);
    return table;
}

Handle SVexMessage::SetNumTextRecords(Handle message, UInt16 count) {
    SLabelTextTable table(message);
    table.Records().resize(count);
    return table;
}

Handle SVexMessage::OrphanTextRecord(Handle message, UInt16 index) {
    const SLabelTextTable table(message);
    if (index >= table.Records().size()) return nullptr;
    const std::string& record = table.Records()[index];
    Handle block = GlobalAlloc(0, SInt32(record.size() + 1));
    if (block == nullptr) LException::Throw(memFullErr);
    std::memcpy(*block, record.data(), record.size());
    return block;
}
