/*
 * Pairs each AddLock on a catalogue node with one RemoveLock when the holder ends or moves to
 * another node. The node is not owned and must outlive the holder.
 */
#include "GUI/GraphicsTable/SCollectionNodeLock.h"

#include "GUI/GraphicsTable/SCollectionNode.h"

SCollectionNodeLock::SCollectionNodeLock(SCollectionNode* node) : mNode(node) {
    if (mNode != nullptr) mNode->AddLock();
}

SCollectionNodeLock::SCollectionNodeLock(const SCollectionNodeLock& other)
    : SCollectionNodeLock(other.mNode) {}

SCollectionNodeLock& SCollectionNodeLock::operator=(const SCollectionNodeLock& other) {
    return *this = other.mNode;
}

SCollectionNodeLock& SCollectionNodeLock::operator=(SCollectionNode* node) {
    // The same node, or null for null, leaves the counts unchanged.
    if (node == mNode) return *this;
    // The new node is locked first: it may lie below the old one.
    if (node != nullptr) node->AddLock();
    if (mNode != nullptr) mNode->RemoveLock();
    mNode = node;
    return *this;
}

SCollectionNodeLock::~SCollectionNodeLock() {
    if (mNode != nullptr) mNode->RemoveLock();
}
