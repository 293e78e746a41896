/*
 * Turns a node's length-prefixed name into a new CFString, read as Mac Roman.
 */
#include "GUI/FileCommands/SNewCommand/NodeText.h"

#include "GUI/GraphicsTable/SCollectionNode.h"

#include <cstring>

CFStringRef NodeText::CopyDescription(const SCollectionNode* node) {
    if (node == nullptr) return nullptr;
    unsigned char descriptor[256] = {};
    node->GetDescriptor(descriptor);
    char text[256];
    // Byte 0 holds the length, at most 255, so the text and its NUL fit in 256 bytes.
    std::memcpy(text, descriptor + 1, descriptor[0]);
    text[descriptor[0]] = '\0';
    return CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman);
}
