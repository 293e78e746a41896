/*
 * Converts a format between its parts and elements and the packed bytes of a record. Encode builds
 * the bytes aside and writes the record only once they fit; Decode checks counts, codes and
 * lengths against the used bytes as it goes. One part with a single zero placeholder becomes the
 * bytes 1, 1, 0, so fLength is 3.
 */
#include "Platform/Text/FormatRecord.h"

#include <cstring>

namespace FormatRecord {

bool Encode(const Format& format, NumFormatString* record) {
    std::string bytes(1, char(format.parts.size()));
    for (const Part& part : format.parts) {
        for (const Element& element : part) {
            bytes += char(element.code);
            if (element.code == kLiteral) {
                if (element.literal.size() > 255) return false;
                bytes += char(element.literal.size());
                bytes += element.literal;
            }
        }
        bytes += char(kEndOfPart);
    }
    if (bytes.size() > sizeof(record->data)) return false;
    std::memset(record, 0, sizeof(*record));
    record->fLength = UInt8(bytes.size());
    record->fVersion = fVNumber;
    bytes.copy(record->data, bytes.size());
    return true;
}

bool Decode(const NumFormatString& record, Format* format) {
    std::size_t length = record.fLength;
    if (record.fVersion != fVNumber || length < 2 || length > sizeof(record.data)) return false;
    // Read as unsigned, since a literal length over 127 could be negative as a char.
    auto byte = [&](std::size_t i) { return UInt8(record.data[i]); };
    std::size_t partCount = byte(0);
    if (partCount < 1 || partCount > 3) return false;
    format->parts.assign(partCount, {});
    std::size_t pos = 1;
    for (Part& part : format->parts) {
        for (;;) {
            if (pos >= length) return false;
            auto code = ElementCode(byte(pos++));
            if (code == kEndOfPart) break;
            if (code > kLiteral) return false;
            Element element{code, {}};
            if (code == kLiteral) {
                // pos stands at the length byte, and the literal behind it must end within the
                // used bytes.
                if (pos >= length || pos + 1 + byte(pos) > length) return false;
                element.literal.assign(record.data + pos + 1, byte(pos));
                pos += 1 + byte(pos);
            }
            part.push_back(std::move(element));
        }
    }
    // Bytes left over after the last part make the record invalid.
    return pos == length;
}

} // namespace FormatRecord
