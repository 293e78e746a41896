#pragma once
// A node of the catalogue tree: it owns its sub nodes, in the order they were added, and knows
// its super node. A child joins a parent by calling its own SetSuperNode; the parent's
// AddSubNode and RemoveSubNode are the hooks that call ends in. A node carries shared
// properties under 32-bit keys, at most one per key.

#include "GUI/GraphicsTable/SCollectionNodeProperty.h"
#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MIconSuite.h"

class LModelObject;
class MAERecord;

#include <cstddef>
#include <map>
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
    std::vector<SCollectionNode*>::const_iterator begin() const { return mSubNodes.begin(); }
    std::vector<SCollectionNode*>::const_iterator end() const { return mSubNodes.end(); }

    // Writes the node's name into the buffer as a length-byte string and returns the buffer.
    virtual unsigned char* GetDescriptor(unsigned char* descriptor) const = 0;
    // The node's icons; none here.
    virtual HORef<MIconSuite> GetIcon() const;

    // Fills the record from which the node's collection finds the item again: the super node's
    // keys first (none at a root), then those a derived node adds after calling this one.
    virtual void MakeReference(MAERecord& record) const;

    // The property of the key, or an empty holder.
    virtual HORef<SCollectionNodeProperty> GetProperty(unsigned long key) const;
    // Stores the property under the key in place of (and so releasing) an earlier one.
    virtual void SetProperty(unsigned long key, HORef<SCollectionNodeProperty> property);

    // The order of nodes in a category: by descriptor, case ignored, diacritical marks
    // significant; in layout-sort mode by the text GetDescriptorForLayoutSort gives.
    class Compare {
    public:
        explicit Compare(bool layoutSort) : mLayoutSort(layoutSort) {}
        virtual ~Compare() = default;
        virtual bool compare(SCollectionNode* const& a, SCollectionNode* const& b) const;
        bool operator()(SCollectionNode* const& a, SCollectionNode* const& b) const {
            return compare(a, b);
        }

    private:
        bool mLayoutSort;
    };
    // A new comparator (the caller deletes it) taking layout-sort mode from m_bLayoutSort now.
    virtual Compare* GetSortCompare() const;
    // Layout nodes sort by their stored names while the catalogue makes them.
    static bool m_bLayoutSort;
    // The sort text of a layout node; other nodes log the failure and leave the buffer empty.
    virtual unsigned char* GetDescriptorForLayoutSort(unsigned char* descriptor) const;

    // Locks keep loaded data alive: a node is locked while it or a sub node holds a lock.
    virtual bool IsChildLocked() const;
    virtual bool IsLocked() const { return mLockCount != 0 || IsChildLocked(); }
    virtual SInt32 GetLockCount() const { return mLockCount; }
    virtual void AddLock() { ++mLockCount; }
    virtual void RemoveLock() {
        if (mLockCount > 0) --mLockCount;
    }

    // A new scripting object of the node ("cClN") under the super model, which owns it.
    virtual LModelObject* MakeModelObject(LModelObject* superModel);

private:
    SCollectionNode* mSuperNode = nullptr;
    std::vector<SCollectionNode*> mSubNodes; // owned
    SInt32 mLockCount = 0;
    std::map<unsigned long, HORef<SCollectionNodeProperty>> mProperties;
};
