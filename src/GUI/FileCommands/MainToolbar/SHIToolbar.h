#pragma once
// The thin base of a window toolbar: it makes the toolbar and holds it with its window's
// reference. It lets the toolbar go when it goes itself, so no toolbar outlives its owner.

#include "Platform/HIToolbar/HIToolbar.h"

class SHIToolbar {
public:
    SHIToolbar() = default;
    SHIToolbar(const SHIToolbar&) = delete;
    SHIToolbar& operator=(const SHIToolbar&) = delete;
    virtual ~SHIToolbar();

    // Makes the toolbar of the identifier, configurable and saving its configuration.
    OSStatus CreateToolbar(CFStringRef identifier);
    // A new array of the toolbar's items (the caller releases it).
    OSStatus GetItems(CFArrayRef& outItems) const;
    // Shows the window.
    void Show();

    HIToolbarRef GetToolbarRef() const { return mToolbarRef; }

protected:
    HIToolbarRef mToolbarRef = nullptr;
    WindowRef mWindowRef = nullptr;
};
