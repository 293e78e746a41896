/*
 * Converts between the 100 raw bytes of a stored memento and native values, with fixed big-endian
 * order so that project files read alike on any host. Usable is the gate for bytes from outside;
 * the accessors take a whole header for granted and check no size.
 */
#include "GUI/FileCommands/EPS/EPSMemento.h"

#include "Platform/Core/BigEndian.h"

#include <algorithm>
#include <cstring>

namespace {

// The name's length byte follows the volume and folder, 2 + 4 = 6 bytes. With its 64-byte field it
// ends at 70, the size of fileSpec.
constexpr size_t kName = 6;
constexpr size_t kNameField = 64;

// The casts keep negative coordinates: bytes FF F6 read as -10.
Rect ReadRect(const UInt8* p) {
    return Rect{SInt16(ReadBE16(p)), SInt16(ReadBE16(p + 2)), SInt16(ReadBE16(p + 4)),
                SInt16(ReadBE16(p + 6))};
}

void WriteRect(UInt8* p, const Rect& r) {
    WriteBE16(p, UInt16(r.top));
    WriteBE16(p + 2, UInt16(r.left));
    WriteBE16(p + 4, UInt16(r.bottom));
    WriteBE16(p + 6, UInt16(r.right));
}

} // namespace

namespace EPSMemento {

bool Usable(const void* data, size_t size) {
    // The tests run in this order so that the length byte is read only from a block known to be
    // large enough.
    return data != nullptr && size >= kSize &&
           static_cast<const EPSMementoHeaderT*>(data)->fileSpec[kName] < kNameField;
}

FSSpec File(const EPSMementoHeaderT& m) {
    FSSpec spec{};
    spec.vRefNum = SInt16(ReadBE16(m.fileSpec));
    spec.parID = SInt32(ReadBE32(m.fileSpec + 2));
    // Bounds the copy even if Usable was not called: a length byte of 200 copies 63 characters.
    const size_t length = std::min<size_t>(m.fileSpec[kName], kNameField - 1);
    spec.name[0] = UInt8(length);
    std::memcpy(spec.name + 1, m.fileSpec + kName + 1, length);
    return spec;
}

void SetFile(EPSMementoHeaderT& m, const FSSpec& file) {
    // Clearing first keeps the tail of a longer, earlier name out of the stored bytes.
    std::memset(m.fileSpec, 0, sizeof m.fileSpec);
    WriteBE16(m.fileSpec, UInt16(file.vRefNum));
    WriteBE32(m.fileSpec + 2, UInt32(file.parID));
    const size_t length = std::min<size_t>(file.name[0], kNameField - 1);
    m.fileSpec[kName] = UInt8(length);
    std::memcpy(m.fileSpec + kName + 1, file.name + 1, length);
}

UInt32 Value(const EPSMementoHeaderT& m) {
    return ReadBE32(m.value);
}
void SetValue(EPSMementoHeaderT& m, UInt32 value) {
    WriteBE32(m.value, value);
}
Rect PSBounds(const EPSMementoHeaderT& m) {
    return ReadRect(m.psBounds);
}
void SetPSBounds(EPSMementoHeaderT& m, const Rect& r) {
    WriteRect(m.psBounds, r);
}
SInt16 PictID(const EPSMementoHeaderT& m) {
    return SInt16(ReadBE16(m.pictID));
}
void SetPictID(EPSMementoHeaderT& m, SInt16 id) {
    WriteBE16(m.pictID, UInt16(id));
}
Rect ObservedBounds(const EPSMementoHeaderT& m) {
    return ReadRect(m.observedBounds);
}
void SetObservedBounds(EPSMementoHeaderT& m, const Rect& r) {
    WriteRect(m.observedBounds, r);
}
UInt32 Measured(const EPSMementoHeaderT& m) {
    return ReadBE32(m.measured);
}
void SetMeasured(EPSMementoHeaderT& m, UInt32 flag) {
    WriteBE32(m.measured, flag);
}

} // namespace EPSMemento
