#pragma once
// The catalogue's leaf that stands for one layout.

#include "GUI/GraphicsTable/SCollectionNode.h"

class SCollectionLayout : public SCollectionNode {
public:
    // The layout's stored data as a block the caller owns, or null.
    virtual Handle GetResource() const = 0;
};
