/*
 * Backs immutable and mutable arrays with one vector of pointers. The retains flag decides whether
 * adding a value takes a reference and whether removal gives one back, so it must not change while
 * the array holds values.
 */
#include "Platform/CoreFoundation/CFArray.h"

#include "Platform/CoreFoundation/CFObject.h"

#include <vector>

struct OpaqueCFArray : CFObject {
    std::vector<const void*> values;
    bool retains = true; // the values are objects it holds a reference to
    ~OpaqueCFArray() override { RemoveAll(); }
    void RemoveAll() {
        if (retains)
            for (const void* value : values)
                CFRelease(value);
        values.clear();
    }
};

const CFArrayCallBacks kCFTypeArrayCallBacks = {0};

CFArrayRef CFArrayCreate(CFAllocatorRef, const void** values, CFIndex count,
                         const CFArrayCallBacks*) {
    auto* array = new OpaqueCFArray;
    // CFRetain returns its argument, so the pointer is stored with its reference already taken. A
    // count of 0 gives an empty array.
    for (CFIndex index = 0; index < count; ++index)
        array->values.push_back(CFRetain(values[index]));
    return array;
}

CFIndex CFArrayGetCount(CFArrayRef array) {
    return array != nullptr ? CFIndex(array->values.size()) : 0;
}

const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index) {
    // Null can also be a stored value, so compare the index with the count to tell the two apart.
    if (array == nullptr || index < 0 || index >= CFIndex(array->values.size())) return nullptr;
    return array->values[size_t(index)];
}

CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex capacity,
                                       const CFArrayCallBacks* callBacks) {
    auto* array = new OpaqueCFArray;
    // Only whether callBacks is null matters; its contents are not read.
    array->retains = callBacks != nullptr;
    if (capacity > 0) array->values.reserve(size_t(capacity));
    return array;
}

void CFArrayAppendValue(CFMutableArrayRef array, const void* value) {
    if (array == nullptr) return;
    array->values.push_back(array->retains ? CFRetain(value) : value);
}

void CFArrayRemoveAllValues(CFMutableArrayRef array) {
    if (array != nullptr) array->RemoveAll();
}
