#pragma once
// A catalogue node that is only a name: a probe for searches by name and a simple leaf.

#include "GUI/GraphicsTable/SCollectionNode.h"

class SNamedCollectionNode : public SCollectionNode {
public:
    // The length-byte name (255 characters at most).
    explicit SNamedCollectionNode(const unsigned char* name);

    unsigned char* GetDescriptor(unsigned char* descriptor) const override;
    virtual void SetDescriptor(const unsigned char* name);

private:
    unsigned char mName[256] = {};
};
