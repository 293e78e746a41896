/*
 * Maintains the links of the catalogue tree and the services its nodes share: ordering,
 * properties, references and locks. SetSuperNode is the way in and out of a parent; it updates the
 * child's pointer and lets the parent's hooks update the list. References climb towards the root,
 * while lock questions go down through the sub nodes.
 */
#include "GUI/GraphicsTable/SCollectionNode.h"

#include "GUI/GraphicsTable/SCollectionNodeModelObject.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Text/TextUtils.h"

#include <algorithm>

// One flag for all nodes. A list sorted under one setting must be searched under the same one, or
// binary search looks in the wrong place.
bool SCollectionNode::m_bLayoutSort = false;

SCollectionNode::~SCollectionNode() {
    // Runs after the derived destructors, so the hooks reached from here on this node are the base
    // versions and touch mSubNodes alone.
    while (!mSubNodes.empty()) {
        SCollectionNode* node = mSubNodes.back();
        node->SetSuperNode(nullptr);
        // A sub node that does not leave through the hook is taken out here, so the loop ends.
        if (!mSubNodes.empty() && mSubNodes.back() == node) mSubNodes.pop_back();
        delete node;
    }
    // Reached with a super node still set when a node is deleted directly; without this the parent
    // would keep a dangling pointer.
    if (mSuperNode != nullptr) mSuperNode->RemoveSubNode(this);
}

void SCollectionNode::SetSuperNode(SCollectionNode* superNode) {
    if (superNode == mSuperNode) return;
    if (mSuperNode != nullptr) mSuperNode->RemoveSubNode(this);
    // Set before the hook runs, so an AddSubNode override already sees the new parent in the node.
    mSuperNode = superNode;
    if (superNode != nullptr) superNode->AddSubNode(this);
}

// Changes the list alone; the node's super pointer is set by SetSuperNode, which calls this.
void SCollectionNode::AddSubNode(SCollectionNode* node) {
    if (!ContainsSubNode(node)) mSubNodes.push_back(node);
}

void SCollectionNode::RemoveSubNode(SCollectionNode* node) {
    const auto found = std::find(mSubNodes.begin(), mSubNodes.end(), node);
    if (found != mSubNodes.end()) mSubNodes.erase(found);
}

bool SCollectionNode::ContainsSubNode(const SCollectionNode* node) const {
    return std::find(mSubNodes.begin(), mSubNodes.end(), node) != mSubNodes.end();
}

HORef<MIconSuite> SCollectionNode::GetIcon() const {
    return HORef<MIconSuite>(nullptr);
}

HORef<SCollectionNodeProperty> SCollectionNode::GetProperty(unsigned long key) const {
    const auto found = mProperties.find(key);
    return found != mProperties.end() ? found->second : HORef<SCollectionNodeProperty>(nullptr);
}

void SCollectionNode::SetProperty(unsigned long key, HORef<SCollectionNodeProperty> property) {
    mProperties.insert_or_assign(key, property);
}

void SCollectionNode::MakeReference(MAERecord& record) const {
    // The climb comes first, so for a layout in a category in a collection the collection's keys
    // are written first and the layout's last.
    if (mSuperNode != nullptr) mSuperNode->MakeReference(record);
}

bool SCollectionNode::Compare::compare(SCollectionNode* const& a, SCollectionNode* const& b) const {
    // Zeroed, so a descriptor that writes nothing compares as an empty string.
    unsigned char textA[256] = {}, textB[256] = {};
    if (mLayoutSort) {
        a->GetDescriptorForLayoutSort(textA);
        b->GetDescriptorForLayoutSort(textB);
    } else {
        a->GetDescriptor(textA);
        b->GetDescriptor(textB);
    }
    // RelString answers a negative value when the first text sorts earlier. Equal texts give false
    // both ways, as the standard sorted searches require.
    return RelString(textA, textB, false, true) < 0;
}

SCollectionNode::Compare* SCollectionNode::GetSortCompare() const {
    return new Compare(m_bLayoutSort);
}

unsigned char* SCollectionNode::GetDescriptorForLayoutSort(unsigned char* descriptor) const {
    if (descriptor == nullptr) {
        CReportError::ReportError("GUI/Graphics Table/SCollectionNode", 182);
        return descriptor;
    }
    descriptor[0] = 0;
    CReportError::ReportError("GUI/Graphics Table/SCollectionNode", 188);
    return descriptor;
}

bool SCollectionNode::IsChildLocked() const {
    // Each sub node's IsLocked asks its own sub nodes in turn, so one lock deep in a branch locks
    // every node above it. The walk stops at the first lock found.
    return std::any_of(mSubNodes.begin(), mSubNodes.end(),
                       [](const SCollectionNode* node) { return node->IsLocked(); });
}

LModelObject* SCollectionNode::MakeModelObject(LModelObject* superModel) {
    return new SCollectionNodeModelObject(superModel, this, cCollectionNode);
}
