/*
 * Reads the album file's property list into two class-wide tables, one of albums and one of
 * picture paths by key. ParseIPhotoXML walks down from the document to the top dictionary and
 * hands the album array to GetAlbums and the image dictionary to GetImages. Inside the LogFailures
 * blocks, returning false ends quietly while throwing a line number gets that step logged. The
 * tables borrow their strings from the kept document, so ReleaseDocument empties all of them
 * together.
 */
#include "GUI/FileCommands/PhotoLibrary/SIPhotoParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/ReportError/LogFailures.h"
#include "GUI/FileCommands/LibraryXML/PlistTree.h"

#include <climits>
#include <string>

using namespace PlistTree;

std::vector<SIPhotoAlbum*> SIPhotoParser::m_albumVector;
SIPhotoParser::ImageMap SIPhotoParser::m_imageMap;
// Owns the strings the two tables point to, except the constant one GetItemValue hands out for an
// absent value.
CFXMLTreeRef SIPhotoParser::sDocument = nullptr;

namespace {

const char* const kLibraryPath = "Pictures/iPhoto Library/AlbumData.xml";

// The array positions follow KeyKind, so both must change together; a kind outside 1 to 7 gives
// null, which GetIndex reports as a failure.
CFStringRef KeyText(int kind) {
    static const CFStringRef keys[] = {nullptr,
                                       CFSTR("PhotoCount"),
                                       CFSTR("AlbumName"),
                                       CFSTR("KeyList"),
                                       CFSTR("List of Albums"),
                                       CFSTR("Master Image List"),
                                       CFSTR("ImagePath"),
                                       CFSTR("ThumbPath")};
    return kind >= 1 && kind <= 7 ? keys[kind] : nullptr;
}

// A whole decimal number strictly inside the 32-bit range (its ends are what an overflow
// gives); none otherwise.
bool StrictInteger(CFStringRef text, int& value) {
    const std::string digits = CFStringToUTF8(text);
    if (digits.empty()) return false;
    size_t at = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    // At most ten digits keep stoll clear of overflow, so that it cannot throw; "00000000012" with
    // eleven is refused although its value is small. A sign alone is refused too.
    if (at == digits.size() || digits.size() - at > 10) return false;
    for (size_t i = at; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return false;
    const long long read = std::stoll(digits);
    // 2147483646 is accepted and 2147483647 refused; likewise -2147483647 is accepted and
    // -2147483648 refused.
    if (read <= INT_MIN || read >= INT_MAX) return false;
    value = int(read);
    return true;
}

} // namespace

SIPhotoParser::SIPhotoParser() {
    // Because the tables are shared, making a parser also discards what an earlier one read.
    ReleaseDocument();
}

SIPhotoParser::~SIPhotoParser() {
    ReleaseDocument();
}

void SIPhotoParser::ReleaseDocument() {
    // The albums and paths go before the document, as they hold its strings without retaining
    // them.
    for (SIPhotoAlbum* album : m_albumVector)
        delete album;
    m_albumVector.clear();
    m_imageMap.clear();
    if (sDocument != nullptr) CFRelease(sDocument);
    sDocument = nullptr;
}

bool SIPhotoParser::GetXMLURL(CFURLRef& url) {
    url = HomeFileURL(kLibraryPath);
    if (url == nullptr) CReportError::ReportError(__FILE__, __LINE__);
    return url != nullptr;
}

int SIPhotoParser::GetNumberOfChildNodes(CFTreeRef tree) {
    if (tree == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        // Minus one sets a null tree apart from a tree with no children, which gives 0.
        return -1;
    }
    return int(CFTreeGetChildCount(tree));
}

bool SIPhotoParser::VerifyXMLTreeRef(CFTreeRef tree, int nodeType, int childCount,
                                     CFStringRef name) {
    return LogFailures(__FILE__, [&] {
        if (tree == nullptr) return false;
        if (childCount >= 0 && GetNumberOfChildNodes(tree) != childCount) {
            // An empty string element has no child: quietly not a value.
            if (childCount == 1 && SameText(name, CFSTR("string"))) return false;
            throw __LINE__;
        }
        CFXMLNodeRef node = CFXMLTreeGetNode(tree);
        if (node == nullptr) throw __LINE__;
        if (nodeType != -1 && CFXMLNodeGetTypeCode(node) != nodeType) throw __LINE__;
        if (name != nullptr && !SameText(CFXMLNodeGetString(node), name)) throw __LINE__;
        return true;
    });
}

// True does not mean found: an absent key gives true with index -1, so callers that need the value
// also test for a negative index. False is for a dictionary that could not be searched or an
// unknown kind.
bool SIPhotoParser::GetIndex(CFTreeRef dict, int keyKind, int& index) {
    index = -1;
    const CFStringRef key = KeyText(keyKind);
    const std::optional<int> found =
        key != nullptr && GetNumberOfChildNodes(dict) >= 0 ? ValueOfKey(dict, key) : std::nullopt;
    if (!found) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    index = *found;
    return true;
}

bool SIPhotoParser::GetIndex(CFTreeRef tree, CFStringRef name, int& index) {
    if (GetNumberOfChildNodes(tree) < 0) return true;
    const std::optional<int> found = ChildNamed(tree, name);
    if (!found) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    // The caller's index survives when nothing matches, so it must be set to -1 beforehand to tell
    // the cases apart.
    if (*found >= 0) index = *found;
    return true;
}

// Goes from the key's value element to its text child and hands out that text, still owned by the
// document. An absent key or an element of the wrong shape yields the default and true, so one odd
// entry does not stop the reading.
bool SIPhotoParser::GetItemValue(CFTreeRef dict, int keyKind, CFStringRef elementName,
                                 CFStringRef& value) {
    value = CFSTR("");
    return LogFailures(__FILE__, [&] {
        int index = -1;
        if (!GetIndex(dict, keyKind, index)) return false;
        if (index < 0) return true;
        CFTreeRef element = CFTreeGetChildAtIndex(dict, index);
        if (element == nullptr) throw __LINE__;
        if (!VerifyXMLTreeRef(element, kCFXMLNodeTypeElement, 1, elementName)) return true;
        CFTreeRef text = CFTreeGetChildAtIndex(element, 0);
        if (!VerifyXMLTreeRef(text, kCFXMLNodeTypeText, -1, nullptr)) return true;
        CFStringRef found = NodeString(text);
        if (found == nullptr) throw __LINE__;
        value = found;
        return true;
    });
}

bool SIPhotoParser::GetItemValue(CFTreeRef dict, int keyKind, CFStringRef elementName,
                                 long& value) {
    value = 0;
    CFStringRef text = nullptr;
    if (!GetItemValue(dict, keyKind, elementName, text)) return false;
    value = IntegerOf(text);
    return true;
}

bool SIPhotoParser::SetAlbum(CFStringRef name, std::vector<int>* keys) {
    if (name == nullptr || keys == nullptr) return false;
    // The album copies the keys, so the caller's vector may be a local one; the table owns the new
    // object until ReleaseDocument.
    m_albumVector.push_back(new SIPhotoAlbum(name, keys));
    return true;
}

bool SIPhotoParser::SetImageMapEntry(int key, CFStringRef imagePath, CFStringRef thumbPath) {
    if (imagePath == nullptr || thumbPath == nullptr) return false;
    // A key met twice keeps the later paths.
    m_imageMap[key] = {imagePath, thumbPath};
    return true;
}

bool SIPhotoParser::KeyOfElement(CFTreeRef element, int& key) {
    // No element name is asked for, since keys come both as entries of an album's array and as
    // "key" elements of the image dictionary.
    if (!VerifyXMLTreeRef(element, kCFXMLNodeTypeElement, 1, nullptr)) return false;
    CFTreeRef text = CFTreeGetChildAtIndex(element, 0);
    if (!VerifyXMLTreeRef(text, kCFXMLNodeTypeText, -1, nullptr)) return false;
    return StrictInteger(NodeString(text), key);
}

bool SIPhotoParser::GetAlbums(CFTreeRef albums) {
    return LogFailures(__FILE__, [&] {
        const int count = GetNumberOfChildNodes(albums);
        for (int a = 0; a < count; ++a) {
            CFTreeRef album = CFTreeGetChildAtIndex(albums, a);
            int index = -1;
            if (!GetIndex(album, kPhotoCount, index)) throw __LINE__;
            // A dictionary of another element is logged and read on.
            VerifyXMLTreeRef(album, kCFXMLNodeTypeElement, -1, CFSTR("dict"));
            CFStringRef name = nullptr;
            long photos = 0;
            if (!GetItemValue(album, kAlbumName, CFSTR("string"), name) ||
                !GetItemValue(album, kPhotoCount, CFSTR("integer"), photos))
                throw __LINE__;
            if (!GetIndex(album, kKeyList, index) || index < 0) throw __LINE__;
            CFTreeRef list = CFTreeGetChildAtIndex(album, index);
            // The stated count must equal the array's children: a PhotoCount of 3 with two keys
            // listed stops the reading.
            if (!VerifyXMLTreeRef(list, kCFXMLNodeTypeElement, int(photos), CFSTR("array")))
                throw __LINE__;
            std::vector<int> keys;
            for (int k = 0; k < int(photos); ++k) {
                int key = 0;
                if (!KeyOfElement(CFTreeGetChildAtIndex(list, k), key)) throw __LINE__;
                keys.push_back(key);
            }
            // Added only once its keys are all read, so a failure leaves whole albums and no
            // partial one.
            if (!SetAlbum(name, &keys)) throw __LINE__;
        }
        return true;
    });
}

bool SIPhotoParser::GetImages(CFTreeRef images) {
    return LogFailures(__FILE__, [&] {
        const int count = GetNumberOfChildNodes(images);
        // Keys and dictionaries alternate, so a count of 4 is read as the pairs 0 and 1, 2 and 3.
        // An odd count cannot be paired, and the -1 of a null tree is refused too.
        if (count % 2 != 0) throw __LINE__;
        for (int i = 0; i < count; i += 2) {
            CFTreeRef keyElement = CFTreeGetChildAtIndex(images, i);
            if (!VerifyXMLTreeRef(keyElement, kCFXMLNodeTypeElement, 1, CFSTR("key")))
                throw __LINE__;
            int key = 0;
            if (!KeyOfElement(keyElement, key)) throw __LINE__;
            CFTreeRef image = CFTreeGetChildAtIndex(images, i + 1);
            if (!VerifyXMLTreeRef(image, kCFXMLNodeTypeElement, -1, CFSTR("dict"))) throw __LINE__;
            CFStringRef path = nullptr, thumb = nullptr;
            if (!GetItemValue(image, kImagePath, CFSTR("string"), path) ||
                !GetItemValue(image, kThumbPath, CFSTR("string"), thumb))
                throw __LINE__;
            if (!SetImageMapEntry(key, path, thumb)) throw __LINE__;
        }
        return true;
    });
}

bool SIPhotoParser::ParseIPhotoXML() {
    return LogFailures(__FILE__, [&] {
        CFURLRef url = nullptr;
        if (!GetXMLURL(url)) return false;
        CFHolder urlHolder(url);
        // Checked before ReleaseDocument, so a failure up to here leaves the tables of an earlier
        // reading in place.
        if (TooLarge(url)) throw __LINE__;
        // A second reading starts afresh: the tables refer to the earlier document's strings.
        ReleaseDocument();
        sDocument = CFXMLTreeCreateWithDataFromURL(kCFAllocatorDefault, url, kCFXMLParserAllOptions,
                                                   kCFXMLNodeCurrentVersion);
        // A missing or unparsable file ends here quietly.
        if (sDocument == nullptr || GetNumberOfChildNodes(sDocument) != 2 ||
            CFXMLNodeGetTypeCode(CFXMLTreeGetNode(sDocument)) != kCFXMLNodeTypeDocument)
            return false;
        int index = -1;
        if (!GetIndex(sDocument, CFSTR("plist"), index) || index < 0) throw __LINE__;
        CFTreeRef plist = CFTreeGetChildAtIndex(sDocument, index);
        if (!VerifyXMLTreeRef(plist, kCFXMLNodeTypeElement, 1, CFSTR("plist"))) throw __LINE__;
        // Needed because this overload leaves the index alone when nothing matches: the position
        // of "plist" would otherwise pass for that of "dict".
        index = -1;
        if (!GetIndex(plist, CFSTR("dict"), index) || index < 0) throw __LINE__;
        CFTreeRef top = CFTreeGetChildAtIndex(plist, index);
        if (!VerifyXMLTreeRef(top, kCFXMLNodeTypeElement, -1, CFSTR("dict"))) throw __LINE__;
        if (!GetIndex(top, kListOfAlbums, index) || index < 0) throw __LINE__;
        CFTreeRef albums = CFTreeGetChildAtIndex(top, index);
        if (!VerifyXMLTreeRef(albums, kCFXMLNodeTypeElement, -1, CFSTR("array"))) throw __LINE__;
        // Albums come first, so a failure in the image list leaves them in the table.
        if (!GetAlbums(albums)) throw __LINE__;
        if (!GetIndex(top, kMasterImageList, index) || index < 0) throw __LINE__;
        CFTreeRef images = CFTreeGetChildAtIndex(top, index);
        if (!VerifyXMLTreeRef(images, kCFXMLNodeTypeElement, -1, CFSTR("dict"))) throw __LINE__;
        if (!GetImages(images)) throw __LINE__;
        return true;
    });
}

// The pointers are borrowed and go stale at the next ReleaseDocument; an array with the usual Core
// Foundation callbacks would try to retain C++ objects.
bool SIPhotoParser::GetAlbums(CFMutableArrayRef albums) {
    if (albums == nullptr) return false;
    CFArrayRemoveAllValues(albums);
    for (SIPhotoAlbum* album : m_albumVector)
        CFArrayAppendValue(albums, album);
    return true;
}

// On a miss both outputs stay untouched; on success the strings are borrowed and need a CFRetain
// to outlive the document.
bool SIPhotoParser::GetPaths(int key, CFStringRef& imagePath, CFStringRef& thumbPath) {
    const auto found = m_imageMap.find(key);
    if (found == m_imageMap.end()) {
        CReportError::ReportError(__FILE__, __LINE__);
        return false;
    }
    imagePath = found->second.first;
    thumbPath = found->second.second;
    return true;
}
