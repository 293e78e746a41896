#include "GUI/GraphicsTable/SCollectionNode.h"

#include <algorithm>

SCollectionNode::~SCollectionNode() {
    while (!mSubNodes.empty()) {
        SCollectionNode* node = mSubNodes.back();
        node->SetSuperNode(nullptr);
        // A sub node that does not leave through the hook is taken out here, so the loop ends.
        if (!mSubNodes.empty() && mSubNodes.back() == node) mSubNodes.pop_back();
        delete node;
    }
    if (mSuperNode != nullptr) mSuperNode->RemoveSubNode(this);
}

void SCollectionNode::SetSuperNode(SCollectionNode* superNode) {
    if (superNode == mSuperNode) return;
    if (mSuperNode != nullptr) mSuperNode->RemoveSubNode(this);
    mSuperNode = superNode;
    if (superNode != nullptr) superNode->AddSubNode(this);
}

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
