#pragma once
// The base of what catalogue nodes carry under 32-bit keys (captions, thumbnails, the state of
// a node's row in a list): shared objects held through HORef, which a node keeps until it
// goes or another property of the key replaces them.

class SCollectionNodeProperty {
public:
    SCollectionNodeProperty() = default;
    virtual ~SCollectionNodeProperty() = default;
    SCollectionNodeProperty(const SCollectionNodeProperty&) = delete;
    SCollectionNodeProperty& operator=(const SCollectionNodeProperty&) = delete;
};
