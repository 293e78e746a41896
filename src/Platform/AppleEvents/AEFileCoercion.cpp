// Coercions between file specifications and file-system references, through the File Manager.
#include "Platform/AppleEvents/AEStorage.h"

#include "Platform/Files/Files.h"

#include <cstring>

namespace {

template <class T> bool Read(const std::vector<UInt8>& bytes, T& value) {
    if (bytes.size() != sizeof(T)) return false;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return true;
}

template <class T> void Write(const T& value, std::vector<UInt8>& bytes) {
    const auto* p = reinterpret_cast<const UInt8*>(&value);
    bytes.assign(p, p + sizeof(T));
}

} // namespace

namespace AEStorage {

bool CoerceFile(DescType fromType, const std::vector<UInt8>& bytes, DescType toType,
                std::vector<UInt8>& result) {
    if (fromType == typeFSS && toType == typeFSRef) {
        FSSpec spec;
        FSRef ref{};
        if (!Read(bytes, spec) || FSpMakeFSRef(&spec, &ref) != noErr) return false;
        Write(ref, result);
        return true;
    }
    if (fromType == typeFSRef && toType == typeFSS) {
        FSRef ref;
        FSSpec spec{}; // cleared, so the padding of the record is the same every time
        if (!Read(bytes, ref) ||
            FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr) != noErr)
            return false;
        Write(spec, result);
        return true;
    }
    return false;
}

} // namespace AEStorage
