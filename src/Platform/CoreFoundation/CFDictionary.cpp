/*
 * Keeps string pairs in a vector and finds a key by comparing UTF-8 text from the front. All
 * entries are added during creation; later calls only read, and the values they return carry no
 * extra reference for the caller.
 */
#include "Platform/CoreFoundation/CFDictionary.h"

#include "Platform/CoreFoundation/CFObject.h"

#include <string>

struct OpaqueCFDictionary : CFObject {
    struct Entry {
        std::string key; // the key's characters, to find it by
        CFStringRef keyString;
        CFStringRef value;
    };
    std::vector<Entry> entries;
    ~OpaqueCFDictionary() override {
        for (const Entry& entry : entries) {
            CFRelease(entry.keyString);
            CFRelease(entry.value);
        }
    }
    // The result points into entries, so adding an entry may invalidate it.
    const Entry* Find(const void* key) const {
        if (key == nullptr) return nullptr;
        const std::string wanted = CFStringToUTF8(static_cast<CFStringRef>(key));
        for (const Entry& entry : entries)
            if (entry.key == wanted) return &entry;
        return nullptr;
    }
};

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary) {
    return dictionary != nullptr ? CFIndex(dictionary->entries.size()) : 0;
}

Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, const void* key) {
    return dictionary != nullptr && dictionary->Find(key) != nullptr;
}

const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key) {
    if (dictionary == nullptr) return nullptr;
    const OpaqueCFDictionary::Entry* entry = dictionary->Find(key);
    return entry != nullptr ? entry->value : nullptr;
}

CFDictionaryRef
CFDictionaryCreateWithStrings(const std::vector<std::pair<CFStringRef, CFStringRef>>& pairs) {
    auto* dictionary = new OpaqueCFDictionary;
    for (const auto& [key, value] : pairs) {
        // Retained before an older pair is released, so a pair repeating the same objects cannot
        // free them in between.
        CFRetain(key);
        CFRetain(value);
        // The replaced entry keeps its place and its equal key text: (a,1), (b,2), (a,3) leave
        // a=3, then b=2.
        if (auto* same = const_cast<OpaqueCFDictionary::Entry*>(dictionary->Find(key))) {
            CFRelease(same->keyString);
            CFRelease(same->value);
            same->keyString = key;
            same->value = value;
        } else {
            dictionary->entries.push_back({CFStringToUTF8(key), key, value});
        }
    }
    return dictionary;
}
