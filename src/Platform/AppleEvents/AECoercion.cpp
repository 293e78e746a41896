// The coercions of the manager:
// - any value to its own type and to typeWildCard: a copy;
// - numbers among 'shor', 'long', 'magn', 'comp', 'sing', 'doub' and 'bool' ('true' and
//   'fals' read as Booleans), when the value fits the target exactly; decimal integers in
//   'TEXT' to numbers and integers to 'TEXT';
// - four-character codes among 'enum', 'type', 'keyw' and 'prop', and from and to a 'TEXT'
//   of four characters;
// - file specifications ('fss ') and file-system references ('fsrf') of existing items into
//   each other;
// - any descriptor that is not a list to 'list': a list of that one item;
// - a record to any type but 'list' and 'aevt': the same record with the new type.
// Plain data of the wrong size for its type is never read: its coercion fails.

#include "Platform/AppleEvents/AEDataModel.h"

#include "Platform/AppleEvents/AEStorage.h"
#include "Platform/Core/MacErrors.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using AEStorage::Data;
using AEStorage::Kind;
using Bytes = std::vector<UInt8>;

namespace {

// A number read from a descriptor: an integer, or a floating-point value.
struct Number {
    bool isFloat;
    SInt64 integer;
    double real;
};

template <class T> std::optional<T> ReadExactly(const Bytes& bytes) {
    if (bytes.size() != sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

template <class T> Bytes BytesOf(T value) {
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

std::optional<Number> Integer(std::optional<SInt64> v) {
    if (!v) return std::nullopt;
    return Number{false, *v, 0};
}

std::optional<Number> Real(std::optional<double> v) {
    if (!v) return std::nullopt;
    return Number{true, 0, *v};
}

// A decimal integer with an optional sign, blanks allowed around it.
std::optional<Number> ParseText(const Bytes& bytes) {
    std::string text(bytes.begin(), bytes.end());
    size_t first = text.find_first_not_of(' ');
    size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    size_t digits = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (digits == text.size() || text.size() - digits > 18) return std::nullopt;
    for (size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return Number{false, std::stoll(text), 0};
}

std::optional<Number> ReadNumber(DescType type, const Bytes& bytes) {
    switch (type) {
    case typeSInt16:
        return Integer(ReadExactly<SInt16>(bytes));
    case typeSInt32:
        return Integer(ReadExactly<SInt32>(bytes));
    case typeUInt32:
        return Integer(ReadExactly<UInt32>(bytes));
    case typeSInt64:
        return Integer(ReadExactly<SInt64>(bytes));
    case typeBoolean: {
        std::optional<UInt8> b = ReadExactly<UInt8>(bytes);
        if (!b) return std::nullopt;
        return Number{false, *b != 0, 0};
    }
    case typeTrue:
        return bytes.empty() ? std::optional(Number{false, 1, 0}) : std::nullopt;
    case typeFalse:
        return bytes.empty() ? std::optional(Number{false, 0, 0}) : std::nullopt;
    case typeIEEE32BitFloatingPoint:
        return Real(ReadExactly<float>(bytes));
    case typeIEEE64BitFloatingPoint:
        return Real(ReadExactly<double>(bytes));
    case typeChar:
        return ParseText(bytes);
    default:
        return std::nullopt;
    }
}

// The number as an integer in [low, high], when it is one.
std::optional<SInt64> IntegerIn(const Number& n, SInt64 low, SInt64 high) {
    SInt64 value = n.integer;
    if (n.isFloat) {
        if (!std::isfinite(n.real) || std::trunc(n.real) != n.real) return std::nullopt;
        // high + 1 as a double is exact or rounds up, so the test never lets an overflow by.
        if (n.real < double(low) || n.real >= double(high) + 1.0) return std::nullopt;
        value = SInt64(n.real);
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

template <class T> std::optional<Bytes> IntegerBytes(const Number& n) {
    std::optional<SInt64> v =
        IntegerIn(n, SInt64(std::numeric_limits<T>::min()), SInt64(std::numeric_limits<T>::max()));
    if (!v) return std::nullopt;
    return BytesOf(T(*v));
}

std::optional<Bytes> WriteNumber(const Number& n, DescType toType) {
    double real = n.isFloat ? n.real : double(n.integer);
    switch (toType) {
    case typeSInt16:
        return IntegerBytes<SInt16>(n);
    case typeSInt32:
        return IntegerBytes<SInt32>(n);
    case typeUInt32:
        return IntegerBytes<UInt32>(n);
    case typeSInt64:
        return IntegerBytes<SInt64>(n);
    case typeBoolean: {
        std::optional<SInt64> v = IntegerIn(n, 0, 1);
        if (!v) return std::nullopt;
        return BytesOf(UInt8(*v));
    }
    case typeIEEE32BitFloatingPoint:
        return BytesOf(float(real));
    case typeIEEE64BitFloatingPoint:
        return BytesOf(real);
    case typeChar: {
        if (n.isFloat) return std::nullopt;
        std::string text = std::to_string(n.integer);
        return Bytes(text.begin(), text.end());
    }
    default:
        return std::nullopt;
    }
}

// Types whose data is a plain value; a record is never relabelled as one of them.
bool IsPlainValueType(DescType type) {
    switch (type) {
    case typeBoolean:
    case typeTrue:
    case typeFalse:
    case typeSInt16:
    case typeSInt32:
    case typeUInt32:
    case typeSInt64:
    case typeIEEE32BitFloatingPoint:
    case typeIEEE64BitFloatingPoint:
    case typeChar:
    case typeEnumerated:
    case typeType:
    case typeKeyword:
    case typeProperty:
    case typeProcessSerialNumber:
    case typeApplSignature:
    case typeQDPoint:
    case typeFSS:
    case typeFSRef:
        return true;
    default:
        return false;
    }
}

bool IsCodeType(DescType type) {
    return type == typeEnumerated || type == typeType || type == typeKeyword ||
           type == typeProperty;
}

std::optional<Bytes> CoerceCode(DescType fromType, const Bytes& bytes, DescType toType) {
    bool fromCode = IsCodeType(fromType) || fromType == typeChar;
    bool toCode = IsCodeType(toType) || toType == typeChar;
    if (!fromCode || !toCode || fromType == toType) return std::nullopt;
    if (!IsCodeType(fromType) && !IsCodeType(toType)) return std::nullopt;
    if (bytes.size() != 4) return std::nullopt;
    if (fromType != typeChar && toType != typeChar) return bytes;
    // A code as text is its four characters, first character first.
    UInt32 code = 0;
    if (fromType == typeChar) {
        for (UInt8 c : bytes)
            code = (code << 8) | c;
        return BytesOf(code);
    }
    std::memcpy(&code, bytes.data(), 4);
    return Bytes{UInt8(code >> 24), UInt8(code >> 16), UInt8(code >> 8), UInt8(code)};
}

bool IsFileType(DescType type) {
    return type == typeFSS || type == typeFSRef;
}

std::optional<Bytes> CoercePlain(DescType fromType, const Bytes& bytes, DescType toType) {
    if (IsFileType(fromType) || IsFileType(toType)) {
        Bytes file;
        if (!AEStorage::CoerceFile(fromType, bytes, toType, file)) return std::nullopt;
        return file;
    }
    if (std::optional<Bytes> code = CoerceCode(fromType, bytes, toType)) return code;
    if (IsCodeType(fromType) || IsCodeType(toType)) return std::nullopt;
    std::optional<Number> n = ReadNumber(fromType, bytes);
    if (!n) return std::nullopt;
    return WriteNumber(*n, toType);
}

} // namespace

namespace AEStorage {

OSErr Coerce(DescType fromType, const Data& from, DescType toType, AEDesc* result) {
    if (toType == fromType || toType == typeWildCard) {
        DescFromItem(Item{typeWildCard, fromType, from}, result);
        return noErr;
    }
    if (fromType == typeNull) return errAECoercionFail;
    if (toType == typeAEList && from.kind != Kind::List) {
        Data list(Kind::List);
        list.items.push_back(Item{typeWildCard, fromType, from});
        AdoptData(typeAEList, std::move(list), result);
        return noErr;
    }
    if (from.kind == Kind::Record) {
        if (toType == typeAppleEvent || IsPlainValueType(toType)) return errAECoercionFail;
        AdoptData(toType, Data(from), result);
        return noErr;
    }
    if (from.kind != Kind::Plain || IsCompositeType(toType) || toType == typeNull)
        return errAECoercionFail;
    std::optional<Bytes> bytes = CoercePlain(fromType, from.bytes, toType);
    if (!bytes) return errAECoercionFail;
    Data data;
    data.bytes = std::move(*bytes);
    AdoptData(toType, std::move(data), result);
    return noErr;
}

} // namespace AEStorage

OSErr AECoerceDesc(const AEDesc* theAEDesc, DescType toType, AEDesc* result) {
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    if (result == nullptr) return paramErr;
    return AEStorage::Guarded([&] {
        if (theAEDesc->dataHandle == nullptr)
            return AEStorage::Coerce(typeNull, Data(), toType, result);
        return AEStorage::Coerce(theAEDesc->descriptorType, *theAEDesc->dataHandle, toType, result);
    });
}

OSErr AECoercePtr(DescType typeCode, const void* dataPtr, Size dataSize, DescType toType,
                  AEDesc* result) {
    if (result == nullptr || dataSize < 0 || (dataPtr == nullptr && dataSize > 0)) return paramErr;
    if (AEStorage::IsCompositeType(typeCode)) return errAEWrongDataType;
    if (typeCode == typeNull && dataSize > 0) return paramErr;
    return AEStorage::Guarded([&] {
        Data data;
        const UInt8* bytes = static_cast<const UInt8*>(dataPtr);
        if (dataSize > 0) data.bytes.assign(bytes, bytes + dataSize);
        return AEStorage::Coerce(typeCode, data, toType, result);
    });
}
