#pragma once
// What the dialog bundle's project chooser asks of the main program: its title, the root of
// the categories it browses, the making of a document from the chosen layout and help. The
// object belongs to the main program; the bundle retains and releases it.

#include "Toolbox/Includes/cp_IBMCategory.h"

class cp_IApplication {
public:
    cp_IApplication() = default;
    virtual ~cp_IApplication() = default;

    virtual void Retain() = 0;
    virtual void Release() = 0;
    // The title, not retained for the caller (the bundle copies it).
    virtual CFStringRef GetDialogTitle() = 0;
    // A new root category (one reference, the caller's), or null.
    virtual cp_IBMCategory* GetRootCategory() = 0;
    // Makes a new document from the layout file at the URL.
    virtual void InstantiateDocument(CFURLRef layoutURL) = 0;
    virtual void ShowHelp(int helpIndex) = 0;
};
