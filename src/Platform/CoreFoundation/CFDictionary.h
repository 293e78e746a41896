#pragma once
// Immutable Core Foundation dictionaries of strings, as far as the program reads them: an XML
// element's attributes. The dictionary keeps a reference to each key and value; keys are
// found by their characters.

#include "Platform/CoreFoundation/CFString.h"

#include <utility>
#include <vector>

using CFDictionaryRef = const struct OpaqueCFDictionary*;

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary);
// False for null.
Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, const void* key);
// The value of the key, owned by the dictionary; null without such a key.
const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key);

// For the layer's own use: a new dictionary of the pairs, each key and value retained; a
// later pair of an equal key replaces the earlier one.
CFDictionaryRef
CFDictionaryCreateWithStrings(const std::vector<std::pair<CFStringRef, CFStringRef>>& pairs);
