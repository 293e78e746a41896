/*
 * Reads a node's fields, answering 0 or null for a null node. Pointers are returned without a
 * retain, so a caller must keep the tree alive while using them.
 */
#include "Platform/CoreFoundation/XML/CFXMLNode.h"

#include "Platform/CoreFoundation/XML/XMLObjects.h"

CFXMLNodeTypeCode CFXMLNodeGetTypeCode(CFXMLNodeRef node) {
    return node != nullptr ? node->type : 0;
}

CFStringRef CFXMLNodeGetString(CFXMLNodeRef node) {
    return node != nullptr ? node->string : nullptr;
}

CFIndex CFXMLNodeGetVersion(CFXMLNodeRef node) {
    return node != nullptr ? kCFXMLNodeCurrentVersion : 0;
}

const void* CFXMLNodeGetInfoPtr(CFXMLNodeRef node) {
    if (node == nullptr || node->type != kCFXMLNodeTypeElement) return nullptr;
    return &node->element;
}
