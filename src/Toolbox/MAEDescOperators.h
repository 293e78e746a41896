#pragma once
// Plain values into and out of descriptors.
//
// desc << value replaces the descriptor with one of the value's descriptor type; the
// descriptor is left as it was when that fails. source >> value reads the value, coercing
// the source to the value's descriptor type first when its type differs; failures throw the
// manager's code. ExtractFromAEDesc reads the value with a descriptor type the caller
// chooses; a failed coercion throws errAETypeError. A descriptor whose data is not exactly
// the value's size is never read: >> throws errAECoercionFail for it, ExtractFromAEDesc
// errAETypeError.
//
// Which value types take which operation is fixed per type by AEValue below; the others do
// not compile. The program's own scripting enumerations specialise AEValue beside their classes
// (most through AEEnumeratedValue), so this header knows nothing of them.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Toolbox/MAEDesc.h"

// How a value type is held in a descriptor: Wire is the value as the descriptor's bytes,
// Type the descriptor type of << and >>, and Write, Read and Extract the operations offered.
template <class T> struct AEValue {
    static constexpr bool Write = false, Read = false, Extract = false;
};

// A value held as its own bytes.
template <class T, DescType type, bool write, bool read, bool extract> struct AEPlainValue {
    using Wire = T;
    static constexpr DescType Type = type;
    static constexpr bool Write = write, Read = read, Extract = extract;
    static void Create(const T& value, AEDesc* result) {
        MAEDesc::CheckOSErr(AECreateDesc(Type, &value, sizeof(T), result));
    }
    static bool FromWire(const Wire& wire, T& value) {
        value = wire;
        return true;
    }
};

// A scripting enumeration: a four-character code in a descriptor of type 'enum'.
template <class T, bool write, bool read>
struct AEEnumeratedValue : AEPlainValue<T, typeEnumerated, write, read, false> {};

template <> struct AEValue<Boolean> : AEPlainValue<Boolean, typeBoolean, true, true, true> {};
template <> struct AEValue<SInt16> : AEPlainValue<SInt16, typeSInt16, true, true, true> {};
template <> struct AEValue<UInt16> : AEPlainValue<UInt16, typeNull, false, false, true> {};
template <> struct AEValue<SInt32> : AEPlainValue<SInt32, typeSInt32, false, true, false> {};
template <> struct AEValue<UInt32> : AEPlainValue<UInt32, typeUInt32, true, true, true> {};
template <> struct AEValue<Point> : AEPlainValue<Point, typeNull, false, false, true> {};
// A file specification is read only with a name that fits its record: a longer length byte
// would send every reader of the name past its end.
template <> struct AEValue<FSSpec> : AEPlainValue<FSSpec, typeFSS, false, true, true> {
    static constexpr UInt8 kMaxNameLength = sizeof(FSSpec::name) - 1;
    static bool FromWire(const FSSpec& wire, FSSpec& value) {
        if (wire.name[0] > kMaxNameLength) return false;
        value = wire;
        return true;
    }
};
// A file-system reference is checked by the File Manager when it is used.
template <> struct AEValue<FSRef> : AEPlainValue<FSRef, typeNull, false, false, true> {};

// A flag is read from one byte: any value but 0 is true.
template <> struct AEValue<bool> {
    using Wire = UInt8;
    static constexpr bool Write = false, Read = false, Extract = true;
    static bool FromWire(Wire wire, bool& value) {
        value = wire != 0;
        return true;
    }
};

// A length-byte string travels as its bytes (the length byte, then the characters) in a
// descriptor of type '****'.
template <> struct AEValue<unsigned char*> {
    static constexpr DescType Type = typeWildCard;
    static constexpr bool Write = true, Read = false, Extract = false;
    static void Create(unsigned char* const& string, AEDesc* result);
};

namespace AEDescOperators {

// Disposes the descriptor it holds on every path.
struct Temporary {
    AEDesc desc{typeNull, nullptr};
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() { AEDisposeDesc(&desc); }
};

// Reads the value from a descriptor of the right type; wrong sizes and values throw sizeError.
template <class T> void ReadValue(const AEDesc& desc, T& value, OSErr sizeError) {
    typename AEValue<T>::Wire wire;
    if (AEGetDescDataSize(&desc) != SInt32(sizeof wire)) LException::Throw(sizeError);
    MAEDesc::CheckOSErr(AEGetDescData(&desc, &wire, sizeof wire));
    if (!AEValue<T>::FromWire(wire, value)) LException::Throw(sizeError);
}

} // namespace AEDescOperators

template <class T>
requires(AEValue<T>::Write) AEDesc& operator<<(AEDesc& target, const T& value) {
    AEDescOperators::Temporary made;
    AEValue<T>::Create(value, &made.desc);
    AEDisposeDesc(&target);
    target = made.desc;
    made.desc = AEDesc{typeNull, nullptr};
    return target;
}

template <class T>
requires(AEValue<T>::Read) const AEDesc& operator>>(const AEDesc& source, T& value) {
    if (source.descriptorType == AEValue<T>::Type) {
        AEDescOperators::ReadValue(source, value, errAECoercionFail);
    } else {
        MAEDesc coerced(AEValue<T>::Type, source);
        AEDescOperators::ReadValue(static_cast<const AEDesc&>(coerced), value, errAECoercionFail);
    }
    return source;
}

template <class T>
requires(AEValue<T>::Extract) void ExtractFromAEDesc(const AEDesc& source, DescType type,
                                                     T& value) {
    if (source.descriptorType == type) {
        AEDescOperators::ReadValue(source, value, errAETypeError);
        return;
    }
    AEDescOperators::Temporary coerced;
    if (AECoerceDesc(&source, type, &coerced.desc) != noErr) LException::Throw(errAETypeError);
    AEDescOperators::ReadValue(coerced.desc, value, errAETypeError);
}
