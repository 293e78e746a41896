#pragma once
// The EPS memento: the graphic data of an EPS graphic site, stored with the site in project
// files. 100 bytes, big-endian fields: the EPS file's specification, the caller's value, the
// bounds the file declares and the bounds its drawing was seen to cover, the id of its PICT
// preview, and whether the bounds were measured. It never holds the file's contents.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <cstddef>

struct EPSMementoHeaderT {
    UInt8 fileSpec[70]; // volume (16 bits), parent folder (32 bits), a length-byte name in 64
    UInt8 zero1[2];
    UInt8 value[4];          // the importer's caller's value, carried unchanged
    UInt8 psBounds[8];       // top, left, bottom, right as the file's comment gives them
    UInt8 pictID[2];         // resource id of the PICT preview, 0 for none
    UInt8 observedBounds[8]; // top, left, bottom, right in device coordinates
    UInt8 zero2[2];
    UInt8 measured[4]; // 1 once the bounds were measured
};
static_assert(sizeof(EPSMementoHeaderT) == 100);
static_assert(offsetof(EPSMementoHeaderT, zero1) == 70);
static_assert(offsetof(EPSMementoHeaderT, value) == 72);
static_assert(offsetof(EPSMementoHeaderT, psBounds) == 76);
static_assert(offsetof(EPSMementoHeaderT, pictID) == 84);
static_assert(offsetof(EPSMementoHeaderT, observedBounds) == 86);
static_assert(offsetof(EPSMementoHeaderT, zero2) == 94);
static_assert(offsetof(EPSMementoHeaderT, measured) == 96);

namespace EPSMemento {

constexpr size_t kSize = sizeof(EPSMementoHeaderT);

// A stored memento can be read: it holds all 100 bytes and its name's length byte is at most
// 63 (stored mementos come back from project files as outside bytes).
bool Usable(const void* data, size_t size);

FSSpec File(const EPSMementoHeaderT& m);
void SetFile(EPSMementoHeaderT& m, const FSSpec& file); // a longer name is cut to 63 bytes
UInt32 Value(const EPSMementoHeaderT& m);
void SetValue(EPSMementoHeaderT& m, UInt32 value);
Rect PSBounds(const EPSMementoHeaderT& m);
void SetPSBounds(EPSMementoHeaderT& m, const Rect& r);
SInt16 PictID(const EPSMementoHeaderT& m);
void SetPictID(EPSMementoHeaderT& m, SInt16 id);
Rect ObservedBounds(const EPSMementoHeaderT& m);
void SetObservedBounds(EPSMementoHeaderT& m, const Rect& r);
UInt32 Measured(const EPSMementoHeaderT& m);
void SetMeasured(EPSMementoHeaderT& m, UInt32 flag);

} // namespace EPSMemento
