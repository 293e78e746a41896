/*
 * Keeps each stream's byte order inside the stream itself and moves single bytes unformatted.
 */
#include "Toolbox/HostFields.h"

namespace {

int ByteOrderSlot() {
    // Allocated once, on first use, and shared by all streams; a slot never written reads 0, which
    // is LittleEndian.
    static const int slot = std::ios_base::xalloc();
    return slot;
}

} // namespace

ByteOrder StreamByteOrder(std::ios_base& stream) {
    return stream.iword(ByteOrderSlot()) == long(ByteOrder::BigEndian) ? ByteOrder::BigEndian
                                                                       : ByteOrder::LittleEndian;
}

void SetStreamByteOrder(std::ios_base& stream, ByteOrder order) {
    stream.iword(ByteOrderSlot()) = long(order);
}

std::istream& operator>>(std::istream& in, unsigned char& byte) {
    char c;
    // On a failed read the caller's byte keeps its old value.
    if (in.get(c)) byte = static_cast<unsigned char>(c);
    return in;
}

std::ostream& operator<<(std::ostream& out, const unsigned char byte) {
    return out.put(static_cast<char>(byte));
}
