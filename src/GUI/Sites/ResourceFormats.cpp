/*
 * Streams the fixed-size header and entry records of a container, field by field. A reader takes
 * the header first, since its version decides which of the two entry layouts follows and its count
 * says how many to read. The writers mirror the readers, so a change to a field's order or width
 * must be made on both sides and in kStreamSize.
 */
#include "GUI/Sites/ResourceFormats.h"

#include "GUI/Sites/RecordFields.h"
#include "GUI/Sites/StreamBounds.h"

#include "Toolbox/HostFields.h"

using RecordFields::Skip;
using RecordFields::Zeros;

std::istream& operator>>(std::istream& in, ResourceFileFormat& header) {
    if (!(in >> Host2(header.magic) >> Host2(header.version) >> Host2(header.entryCount)))
        return in;
    // The version picks the entry size before the count is judged: 3 entries need 36 bytes in
    // version 3 but 48 in version 4.
    const std::streamoff entrySize =
        header.version >= ResourceFileFormat::kFirstVersionWithTaggedData
            ? std::streamoff(V4ResourceHeader::kStreamSize)
            : std::streamoff(V3ResourceHeader::kStreamSize);
    if (header.version > ResourceFileFormat::kNewestVersion || header.entryCount < 0 ||
        !StreamHolds(in, header.entryCount * entrySize))
        return FailRead(in);
    return in;
}

std::ostream& operator<<(std::ostream& out, const ResourceFileFormat& header) {
    ResourceFileFormat h = header;
    return out << Host2(h.magic) << Host2(h.version) << Host2(h.entryCount);
}

std::istream& operator>>(std::istream& in, V3ResourceHeader& e) {
    // The nesting sets the order: the four fields, the reserved byte, then the name's length,
    // which makes 4 + 2 + 2 + 2 + 1 + 1 = 12 bytes.
    return Skip<1>(in >> Host4(e.dataOffset) >> Host2(e.type) >> Host2(e.mask) >>
                   Host2(e.category)) >>
           e.nameLength;
}

std::ostream& operator<<(std::ostream& out, const V3ResourceHeader& entry) {
    V3ResourceHeader e = entry;
    return Zeros<1>(out << Host4(e.dataOffset) << Host2(e.type) << Host2(e.mask)
                        << Host2(e.category))
           << e.nameLength;
}

std::istream& operator>>(std::istream& in, V4ResourceHeader& e) {
    return Skip<1>(in >> Host4(e.dataOffset) >> Host2(e.type) >> Host2(e.mask) >>
                   Host2(e.category) >> Host4(e.taggedDataOffset)) >>
           e.nameLength;
}

std::ostream& operator<<(std::ostream& out, const V4ResourceHeader& entry) {
    V4ResourceHeader e = entry;
    return Zeros<1>(out << Host4(e.dataOffset) << Host2(e.type) << Host2(e.mask)
                        << Host2(e.category) << Host4(e.taggedDataOffset))
           << e.nameLength;
}
