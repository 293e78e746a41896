#pragma once
// The objects behind the XML node and tree references; private to this folder.

#include "Platform/CoreFoundation/CFObject.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include <vector>

struct OpaqueCFXMLNode : CFObject {
    OpaqueCFXMLNode(CFXMLNodeTypeCode type, CFStringRef string) : type(type), string(string) {}
    ~OpaqueCFXMLNode() override {
        CFRelease(string);
        CFRelease(element.attributes);
        CFRelease(element.attributeOrder);
    }
    OpaqueCFXMLNode(const OpaqueCFXMLNode&) = delete;
    OpaqueCFXMLNode& operator=(const OpaqueCFXMLNode&) = delete;

    CFXMLNodeTypeCode type;
    CFStringRef string; // owned; null when the node has none
    // An element's attributes (both owned); null for other nodes.
    CFXMLElementInfo element{nullptr, nullptr, false};
};

// Owns its node and its children. A document's nesting is bounded by the parser (see
// XMLDocumentReader.cpp), so the recursive release stays shallow.
struct OpaqueCFTree : CFObject {
    explicit OpaqueCFTree(CFXMLNodeRef node) : node(node) {}
    ~OpaqueCFTree() override {
        for (CFTreeRef child : children)
            CFRelease(child);
        CFRelease(node);
    }
    OpaqueCFTree(const OpaqueCFTree&) = delete;
    OpaqueCFTree& operator=(const OpaqueCFTree&) = delete;

    CFXMLNodeRef node;
    std::vector<CFTreeRef> children;
};
