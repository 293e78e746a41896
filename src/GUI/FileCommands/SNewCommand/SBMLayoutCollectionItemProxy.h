#pragma once
// One layout of the catalogue handed to the project chooser: its thumbnail, its file's URL and
// its name. The node belongs to the catalogue, which outlives the dialog.

#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/cp_IBMLayoutCollectionItem.h"

class SBMLayoutNode;

class SBMLayoutCollectionItemProxy : public TRefcountImpl<cp_IBMLayoutCollectionItem> {
public:
    explicit SBMLayoutCollectionItemProxy(SBMLayoutNode* node) : mNode(node) {}

    // The layout's 'THMB' item whose id is the size, decoded (the caller releases the image):
    // the layout collections resolve the node's reference to the item, read from the layout's
    // file. Null without a node, a collection or such a thumbnail, or for an unreadable file.
    CGImage* GetThumbnail(unsigned int size) override;
    // A new URL of the layout's file, or null.
    CFURLRef GetLayoutUrl() override;
    // A new string of the layout's name, or null.
    CFStringRef GetDescription() override;

private:
    SBMLayoutNode* mNode;
};
