/*
 * Stores the name as a length byte and its text, copying only the bytes in use: a 3-character name
 * moves 4 bytes.
 */
#include "GUI/GraphicsTable/SNamedCollectionNode.h"

#include <cstring>

SNamedCollectionNode::SNamedCollectionNode(const unsigned char* name) {
    SetDescriptor(name);
}

unsigned char* SNamedCollectionNode::GetDescriptor(unsigned char* descriptor) const {
    std::memcpy(descriptor, mName, size_t(mName[0]) + 1);
    return descriptor;
}

void SNamedCollectionNode::SetDescriptor(const unsigned char* name) {
    // A null name leaves the node with an empty one.
    mName[0] = 0;
    if (name == nullptr) return;
    std::memcpy(mName, name, size_t(name[0]) + 1);
}
