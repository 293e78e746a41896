#pragma once
// Core Foundation's XML nodes, as far as the program reads them: a node's type code, its
// string and an element's attributes. A node belongs to the tree that holds it (CFXMLTree.h) and
// lives as long as that tree.
//
// Strings: an element's is its tag name, a text or CDATA node's its characters, a comment's its
// text, a processing instruction's its target, an entity reference's the entity's name. The
// document node and the document type node carry no string (null).

#include "Platform/CoreFoundation/CFDictionary.h"
#include "Platform/CoreFoundation/CFString.h"

using CFXMLNodeRef = const struct OpaqueCFXMLNode*;

using CFXMLNodeTypeCode = CFIndex;
enum : CFXMLNodeTypeCode {
    kCFXMLNodeTypeDocument = 1,
    kCFXMLNodeTypeElement = 2,
    kCFXMLNodeTypeAttribute = 3,
    kCFXMLNodeTypeProcessingInstruction = 4,
    kCFXMLNodeTypeComment = 5,
    kCFXMLNodeTypeText = 6,
    kCFXMLNodeTypeCDATASection = 7,
    kCFXMLNodeTypeDocumentFragment = 8,
    kCFXMLNodeTypeEntity = 9,
    kCFXMLNodeTypeEntityReference = 10,
    kCFXMLNodeTypeDocumentType = 11,
    kCFXMLNodeTypeWhitespace = 12,
};

// The only version of the node records there is.
constexpr CFIndex kCFXMLNodeCurrentVersion = 1;

// 0 for null.
CFXMLNodeTypeCode CFXMLNodeGetTypeCode(CFXMLNodeRef node);
// The node's string (see above), owned by the node; null for null and for a node without one.
CFStringRef CFXMLNodeGetString(CFXMLNodeRef node);
// kCFXMLNodeCurrentVersion; 0 for null.
CFIndex CFXMLNodeGetVersion(CFXMLNodeRef node);

// An element's attributes: their values by name (strings), their names in document order, and
// whether the element has no children.
struct CFXMLElementInfo {
    CFDictionaryRef attributes;
    CFArrayRef attributeOrder;
    Boolean isEmpty;
};
// An element's CFXMLElementInfo, owned by the node; null for null and for any other node.
const void* CFXMLNodeGetInfoPtr(CFXMLNodeRef node);
