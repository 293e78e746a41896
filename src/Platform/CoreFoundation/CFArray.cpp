#include "Platform/CoreFoundation/CFArray.h"

#include "Platform/CoreFoundation/CFObject.h"

#include <vector>

struct OpaqueCFArray : CFObject {
    std::vector<const void*> values;
    ~OpaqueCFArray() override {
        for (const void* value : values)
            CFRelease(value);
    }
};

const CFArrayCallBacks kCFTypeArrayCallBacks = {0};

CFArrayRef CFArrayCreate(CFAllocatorRef, const void** values, CFIndex count,
                         const CFArrayCallBacks*) {
    auto* array = new OpaqueCFArray;
    for (CFIndex index = 0; index < count; ++index)
        array->values.push_back(CFRetain(values[index]));
    return array;
}

CFIndex CFArrayGetCount(CFArrayRef array) {
    return array != nullptr ? CFIndex(array->values.size()) : 0;
}

const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index) {
    if (array == nullptr || index < 0 || index >= CFIndex(array->values.size())) return nullptr;
    return array->values[size_t(index)];
}
