#pragma once
// One lock on a catalogue node for as long as the holder lives: a copy takes a second lock on
// the same node, an assignment lets the old node go and locks the new one.

class SCollectionNode;

class SCollectionNodeLock {
public:
    explicit SCollectionNodeLock(SCollectionNode* node = nullptr);
    SCollectionNodeLock(const SCollectionNodeLock& other);
    SCollectionNodeLock& operator=(const SCollectionNodeLock& other);
    SCollectionNodeLock& operator=(SCollectionNode* node);
    ~SCollectionNodeLock();

    SCollectionNode* GetNode() const { return mNode; }

private:
    SCollectionNode* mNode;
};
