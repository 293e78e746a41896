/*
 * Splits a tab-separated text block into strings and joins them again. The constructor copies the
 * text, so the table does not depend on the handle afterwards, and the conversion allocates a new
 * block each time it is used.
 */
#include "GUI/Sites/SLabelTextTable.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <cstring>

namespace {

constexpr char kRecordSeparator = '\t';

} // namespace

size_t MessageTextLength(Handle message) {
    if (message == nullptr || *message == nullptr) return 0;
    const size_t size = size_t(GlobalSize(message));
    const void* end = std::memchr(*message, 0, size);
    return end != nullptr ? size_t(static_cast<const char*>(end) - *message) : size;
}

SLabelTextTable::SLabelTextTable(Handle message) {
    const size_t length = MessageTextLength(message);
    if (message == nullptr || *message == nullptr) {
        mRecords.emplace_back();
        return;
    }
    const char* text = *message;
    size_t start = 0;
    for (;;) {
        const void* tab = std::memchr(text + start, kRecordSeparator, length - start);
        // No further tab means the rest is the last record, even when empty: "A", tab, NUL gives
        // "A" and "".
        if (tab == nullptr) {
            mRecords.emplace_back(text + start, length - start);
            return;
        }
        const size_t stop = size_t(static_cast<const char*>(tab) - text);
        mRecords.emplace_back(text + start, stop - start);
        start = stop + 1;
    }
}

SLabelTextTable::operator Handle() const {
    size_t total = 0;
    for (const std::string& record : mRecords)
        total += record.size() + 1;
    // Each record counts one byte for its ending, so 1 means a single empty record and 0 means
    // none.
    if (total <= 1) return nullptr;
    Handle block = GlobalAlloc(0, SInt32(total));
    if (block == nullptr) LException::Throw(memFullErr);
    char* out = *block;
    for (const std::string& record : mRecords) {
        std::memcpy(out, record.data(), record.size());
        out += record.size();
        *out++ = kRecordSeparator;
    }
    // The last tab becomes the closing NUL, so "A" and "B" fill exactly 4 bytes.
    out[-1] = 0;
    return block;
}
