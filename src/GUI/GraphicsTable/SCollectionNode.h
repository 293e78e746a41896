#pragma once
// A node of the catalogue tree: it owns its sub nodes, in the order they were added, and knows
// its super node. A child joins a parent by calling its own SetSuperNode; the parent's
// AddSubNode and RemoveSubNode are the hooks that call ends in.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <vector>

class SCollectionNode {
public:
    SCollectionNode() = default;
    SCollectionNode(const SCollectionNode&) = delete;
    SCollectionNode& operator=(const SCollectionNode&) = delete;
    // Detaches and deletes the sub nodes, last first, then leaves the super node.
    virtual ~SCollectionNode();

    // Leaves the current super node (if any) and joins the new one (if not null); nothing when
    // the node is already there.
    virtual void SetSuperNode(SCollectionNode* superNode);
    SCollectionNode* GetSuperNode() const { return mSuperNode; }

    // Appends the node unless it is already a sub node.
    virtual void AddSubNode(SCollectionNode* node);
    // Erases the node when it is a sub node.
    virtual void RemoveSubNode(SCollectionNode* node);
    virtual bool ContainsSubNode(const SCollectionNode* node) const;
    virtual std::size_t CountSubNodes() const { return mSubNodes.size(); }
    const std::vector<SCollectionNode*>& GetSubNodes() const { return mSubNodes; }

    // Writes the node's name into the buffer as a length-byte string and returns the buffer.
    virtual unsigned char* GetDescriptor(unsigned char* descriptor) const = 0;

private:
    SCollectionNode* mSuperNode = nullptr;
    std::vector<SCollectionNode*> mSubNodes; // owned
};
