#pragma once
// A node's text under a key: the caption of a preview cell. Made with its node, which keeps it.

#include "GUI/GraphicsTable/SCollectionNode.h"
#include "Platform/AppleEvents/AEDataModel.h"

class STextProperty : public SCollectionNodeProperty {
public:
    // Stores itself in the node under the key; the text is a length-byte string.
    STextProperty(SCollectionNode* node, unsigned long key, const unsigned char* text);

    // Copies the text into the 256-byte buffer and returns it.
    virtual unsigned char* GetDescriptor(unsigned char* text) const;
    // The text as a new 'TEXT' descriptor, which the caller disposes.
    virtual void GetValue(AEDesc& value) const;

private:
    unsigned char mText[256];
};
