#pragma once
// Core Foundation's XML tree parser over libxml2: a document read into a tree of nodes, each
// tree node holding its XML node (CFXMLNode.h) and its children in document order.
//
// The tree of a document: the document node (type 1) has as children, in order, the document
// type declaration when there is one (type 11) and the top-level comments and processing
// instructions unless the options skip them, and the root element. The XML declaration is the
// document's own description, not a child. Attributes are no children. Whitespace-only text is
// left out when the options say so; character references and the predefined entities are
// replaced in the text; a reference to any other entity stays an entity reference node (type
// 10) and is never expanded.
//
// Outside input is read safely whatever the options ask: nothing is fetched from the network,
// no external DTD or entity is loaded, a document that declares an external entity is refused,
// and data larger than kCFXMLTreeMaximumDataLength is refused without being read.

#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/XML/CFXMLNode.h"

#include <string_view>

using CFTreeRef = const struct OpaqueCFTree*;
using CFXMLTreeRef = CFTreeRef;
using CFOptionFlags = unsigned long;

enum : CFOptionFlags {
    kCFXMLParserValidateDocument = 1UL << 0,
    kCFXMLParserSkipMetaData = 1UL << 1,
    kCFXMLParserReplacePhysicalEntities = 1UL << 2,
    kCFXMLParserSkipWhitespace = 1UL << 3,
    kCFXMLParserResolveExternalEntities = 1UL << 4,
    kCFXMLParserAddImpliedAttributes = 1UL << 5,
    kCFXMLParserAllOptions = 0x00FFFFFF,
    kCFXMLParserNoOptions = 0,
};

// The largest document the parser reads: 256 MB.
constexpr CFIndex kCFXMLTreeMaximumDataLength = CFIndex(256) * 1024 * 1024;

// A new tree of the document in the file the URL names; null when the URL is null, the file is
// missing, not a regular file, larger than the limit or cannot be read, the document is not
// well-formed or is refused (see above), or the node version is not kCFXMLNodeCurrentVersion.
// Of the options, kCFXMLParserSkipMetaData leaves out comments and processing instructions and
// kCFXMLParserSkipWhitespace whitespace-only text; validation, implied attributes and the
// resolution of external entities are never done.
CFXMLTreeRef CFXMLTreeCreateWithDataFromURL(CFAllocatorRef allocator, CFURLRef dataSource,
                                            CFOptionFlags parseOptions, CFIndex versionOfNodes);

// The tree node's XML node; null for null.
CFXMLNodeRef CFXMLTreeGetNode(CFXMLTreeRef tree);
// 0 for null.
CFIndex CFTreeGetChildCount(CFTreeRef tree);
// The child at the index, owned by the tree; null for null and past the end.
CFTreeRef CFTreeGetChildAtIndex(CFTreeRef tree, CFIndex index);

// For the layer's own use and its tests: a new tree of the document in the bytes, as
// CFXMLTreeCreateWithDataFromURL reads a file's.
CFXMLTreeRef CFXMLTreeCreateFromBytes(std::string_view bytes, CFOptionFlags parseOptions,
                                      CFIndex versionOfNodes);
