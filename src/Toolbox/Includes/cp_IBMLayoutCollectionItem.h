#pragma once
// One ready-made layout as the dialog bundle's project chooser sees it. The object belongs to
// the main program; the bundle retains and releases it. Every object returned carries one
// reference, the caller's.

#include "Platform/CoreFoundation/Bundles/CFURL.h"

struct CGImage;

class cp_IBMLayoutCollectionItem {
public:
    cp_IBMLayoutCollectionItem() = default;
    virtual ~cp_IBMLayoutCollectionItem() = default;

    virtual void Retain() = 0;
    virtual void Release() = 0;
    // The layout's thumbnail of that size, or null.
    virtual CGImage* GetThumbnail(unsigned int size) = 0;
    // The URL of the layout's file, or null.
    virtual CFURLRef GetLayoutUrl() = 0;
    // The layout's name, or null.
    virtual CFStringRef GetDescription() = 0;
};
