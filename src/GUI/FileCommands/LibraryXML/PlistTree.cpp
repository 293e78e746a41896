/*
 * Searches property-list trees and converts their texts for readers that walk the trees
 * themselves. The two searches return child positions and compare through SameText; -1 means the
 * search ended without a match, an empty optional that the tree was malformed before one was
 * found. The strings and URLs created here are the caller's to release, while NodeString returns
 * one that still belongs to its node.
 */
#include "GUI/FileCommands/LibraryXML/PlistTree.h"

#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

namespace PlistTree {

bool SameText(CFStringRef a, CFStringRef b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a == b) return true;
    const CFIndex length = CFStringGetLength(a);
    // Lengths count UTF-16 units and nothing is normalized, so an accented letter stored as one
    // unit differs from the same letter stored as base plus accent.
    if (length != CFStringGetLength(b)) return false;
    // In pieces through buffers of the stack: the readers compare many short names.
    constexpr CFIndex kPiece = 64;
    UniChar left[kPiece], right[kPiece];
    for (CFIndex at = 0; at < length; at += kPiece) {
        // A text of 150 units is compared in pieces of 64, 64 and 22.
        const CFIndex count = std::min(kPiece, length - at);
        CFStringGetCharacters(a, CFRangeMake(at, count), left);
        CFStringGetCharacters(b, CFRangeMake(at, count), right);
        if (!std::equal(left, left + count, right)) return false;
    }
    return true;
}

CFStringRef NodeString(CFTreeRef node) {
    return CFXMLNodeGetString(CFXMLTreeGetNode(node));
}

std::optional<int> ChildNamed(CFTreeRef tree, CFStringRef name) {
    const int count = int(CFTreeGetChildCount(tree));
    for (int i = 0; i < count; ++i) {
        CFXMLNodeRef node = CFXMLTreeGetNode(CFTreeGetChildAtIndex(tree, i));
        // A broken child ends the search even if a later one would match.
        if (node == nullptr) return std::nullopt;
        if (SameText(CFXMLNodeGetString(node), name)) return i;
    }
    return -1;
}

std::optional<int> ValueOfKey(CFTreeRef dict, CFStringRef key) {
    const int count = int(CFTreeGetChildCount(dict));
    // Only even positions are compared, so a value whose text equals the key is not mistaken for
    // it. A key found at child 4 returns 5.
    for (int i = 0; i < count; i += 2) {
        CFTreeRef keyElement = CFTreeGetChildAtIndex(dict, i);
        if (keyElement == nullptr) return std::nullopt;
        // The key's name is in the element's text child; the element's own string is its tag.
        CFStringRef text = NodeString(CFTreeGetChildAtIndex(keyElement, 0));
        if (text == nullptr) return std::nullopt;
        if (SameText(text, key)) return i + 1;
    }
    return -1;
}

std::u16string CharactersOf(CFStringRef text) {
    std::u16string characters(size_t(CFStringGetLength(text)), u'\0');
    if (!characters.empty())
        CFStringGetCharacters(text, CFRangeMake(0, CFIndex(characters.size())),
                              reinterpret_cast<UniChar*>(characters.data()));
    return characters;
}

CFStringRef StringOf(const std::u16string& characters) {
    return CFStringCreateWithCharacters(kCFAllocatorDefault,
                                        reinterpret_cast<const UniChar*>(characters.data()),
                                        CFIndex(characters.size()));
}

long IntegerOf(CFStringRef text) {
    const long long read = std::strtoll(CFStringToUTF8(text).c_str(), nullptr, 10);
    const long long clamped = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : read;
    // 3000000000 is clamped to 2147483647 and becomes 0, and so does 2147483647 itself; 2147483646
    // is the largest number returned.
    return clamped == INT_MAX || clamped == INT_MIN ? 0 : long(clamped);
}

CFURLRef HomeFileURL(const char* relativePath) {
    FSRef home;
    if (FSFindFolder(kOnSystemDisk, kCurrentUserFolderType, kDontCreateFolder, &home) != noErr)
        return nullptr;
    std::vector<UInt8> path(4096);
    if (FSRefMakePath(&home, path.data(), UInt32(path.size())) != noErr) return nullptr;
    std::string file = reinterpret_cast<const char*>(path.data());
    // Adds the separator only where the home path lacks one, so relativePath is given without a
    // leading slash.
    if (file.empty() || file.back() != '/') file += '/';
    file += relativePath;
    return CFURLCreateFromFileSystemPath(kCFAllocatorDefault, file, false);
}

bool TooLarge(CFURLRef url) {
    // Directories and other non-regular files also give false, as does a file of exactly the
    // maximum length.
    struct stat facts {};
    return ::stat(CFURLToPath(url).c_str(), &facts) == 0 && S_ISREG(facts.st_mode) &&
           facts.st_size > kCFXMLTreeMaximumDataLength;
}

} // namespace PlistTree
