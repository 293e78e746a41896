#pragma once
// What the readers of the media applications' library files share: property-list documents
// read with the XML tree parser, their texts compared exactly, their numbers read as 32-bit
// decimals, and the files found under the user's home folder.

#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include <optional>
#include <string>

namespace PlistTree {

// Releases a Core Foundation object when the scope ends.
class CFHolder {
public:
    explicit CFHolder(CFTypeRef object) : mObject(object) {}
    ~CFHolder() { CFRelease(mObject); }
    CFHolder(const CFHolder&) = delete;
    CFHolder& operator=(const CFHolder&) = delete;

private:
    CFTypeRef mObject;
};

// Whether the two texts are equal character for character (two nulls are).
bool SameText(CFStringRef a, CFStringRef b);
// The node's string (an element's tag, a text node's text); null without a node or string.
CFStringRef NodeString(CFTreeRef node);
std::u16string CharactersOf(CFStringRef text);
// A new string of the characters.
CFStringRef StringOf(const std::u16string& characters);
// The position of the first child whose node string is the name (-1 when none); none when a
// child has no XML node.
std::optional<int> ChildNamed(CFTreeRef tree, CFStringRef name);
// The position of the value of the key in a dictionary, whose children alternate key elements
// and values (-1 when the key is not there); none when a key element or its text is missing.
std::optional<int> ValueOfKey(CFTreeRef dict, CFStringRef key);
// The text read as a 32-bit decimal number; 0 for text that is none and for the two values an
// overflow gives (the largest and the smallest).
long IntegerOf(CFStringRef text);

// A new URL of the file at the path below the user's home folder; null without a home folder.
CFURLRef HomeFileURL(const char* relativePath);
// Whether the file is larger than the XML parser reads; false when it cannot be looked at (the
// parser then finds it missing).
bool TooLarge(CFURLRef url);

} // namespace PlistTree
