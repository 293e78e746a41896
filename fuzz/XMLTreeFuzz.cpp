// The XML tree parser: any bytes give either no tree or a tree of the node model it promises.
// The first byte chooses the parse options, the rest is the document. Whether a tree is made
// does not depend on the options; every node has a type the parser makes, a string exactly
// when its type carries one, and the document node holds at most one document type before
// exactly one element; skipped whitespace and meta data are not in the tree.

#include "FuzzSupport.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include <string>
#include <string_view>

namespace {

bool IsWhitespace(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void CheckNode(CFTreeRef tree, CFOptionFlags options, bool atTop) {
    CFXMLNodeRef node = CFXMLTreeGetNode(tree);
    FUZZ_CHECK(node != nullptr, "a tree node without its XML node");
    FUZZ_CHECK(CFXMLNodeGetVersion(node) == kCFXMLNodeCurrentVersion, "a node of another version");
    const CFXMLNodeTypeCode type = CFXMLNodeGetTypeCode(node);
    CFStringRef string = CFXMLNodeGetString(node);
    switch (type) {
    case kCFXMLNodeTypeDocumentType:
        FUZZ_CHECK(atTop, "a document type below the document");
        FUZZ_CHECK(string == nullptr, "a document type with a string");
        break;
    case kCFXMLNodeTypeElement:
        FUZZ_CHECK(string != nullptr && CFStringGetLength(string) > 0, "an element without a name");
        break;
    case kCFXMLNodeTypeText:
        FUZZ_CHECK(!atTop, "text at the top of the document");
        FUZZ_CHECK(string != nullptr, "a text without its string");
        if ((options & kCFXMLParserSkipWhitespace) != 0)
            FUZZ_CHECK(!IsWhitespace(CFStringToUTF8(string)), "skipped whitespace in the tree");
        break;
    case kCFXMLNodeTypeCDATASection:
    case kCFXMLNodeTypeEntityReference:
        FUZZ_CHECK(!atTop, "content at the top of the document");
        FUZZ_CHECK(string != nullptr, "content without its string");
        break;
    case kCFXMLNodeTypeComment:
    case kCFXMLNodeTypeProcessingInstruction:
        FUZZ_CHECK((options & kCFXMLParserSkipMetaData) == 0, "skipped meta data in the tree");
        FUZZ_CHECK(string != nullptr, "meta data without its string");
        break;
    default:
        FUZZ_CHECK(false, "a node of a type the parser does not make");
    }
    const CFIndex count = CFTreeGetChildCount(tree);
    FUZZ_CHECK(type == kCFXMLNodeTypeElement || count == 0, "children below a leaf");
    FUZZ_CHECK(CFTreeGetChildAtIndex(tree, count) == nullptr, "a child past the count");
    for (CFIndex i = 0; i < count; ++i) {
        CFTreeRef child = CFTreeGetChildAtIndex(tree, i);
        FUZZ_CHECK(child != nullptr, "a missing child within the count");
        CheckNode(child, options, false);
    }
}

void CheckDocument(CFXMLTreeRef tree, CFOptionFlags options) {
    FUZZ_CHECK(CFXMLNodeGetTypeCode(CFXMLTreeGetNode(tree)) == kCFXMLNodeTypeDocument,
               "the root is no document node");
    FUZZ_CHECK(CFXMLNodeGetString(CFXMLTreeGetNode(tree)) == nullptr, "a document with a string");
    int elements = 0, types = 0;
    for (CFIndex i = 0; i < CFTreeGetChildCount(tree); ++i) {
        CFTreeRef child = CFTreeGetChildAtIndex(tree, i);
        CheckNode(child, options, true);
        const CFXMLNodeTypeCode type = CFXMLNodeGetTypeCode(CFXMLTreeGetNode(child));
        if (type == kCFXMLNodeTypeElement) ++elements;
        if (type == kCFXMLNodeTypeDocumentType) {
            FUZZ_CHECK(elements == 0, "the document type after the root element");
            ++types;
        }
    }
    FUZZ_CHECK(elements == 1, "a document without exactly one root element");
    FUZZ_CHECK(types <= 1, "two document types");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const CFOptionFlags choices[] = {kCFXMLParserAllOptions, kCFXMLParserNoOptions,
                                     kCFXMLParserSkipWhitespace, kCFXMLParserSkipMetaData};
    const CFOptionFlags options = choices[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    CFXMLTreeRef tree = CFXMLTreeCreateFromBytes(bytes, options, kCFXMLNodeCurrentVersion);
    if (tree != nullptr) CheckDocument(tree, options);

    // The options choose what the tree shows, never whether the document is read.
    const CFOptionFlags other =
        options == kCFXMLParserAllOptions ? kCFXMLParserNoOptions : kCFXMLParserAllOptions;
    CFXMLTreeRef again = CFXMLTreeCreateFromBytes(bytes, other, kCFXMLNodeCurrentVersion);
    FUZZ_CHECK((tree == nullptr) == (again == nullptr), "the options changed what is read");
    CFRelease(again);
    CFRelease(tree);
    return 0;
}
