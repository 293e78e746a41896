/*
 * Holds the one owned reference to a window's toolbar, releasing it when another toolbar is made
 * or the object is destroyed.
 */
#include "GUI/FileCommands/MainToolbar/SHIToolbar.h"

#include "Platform/Core/MacErrors.h"

SHIToolbar::~SHIToolbar() {
    CFRelease(mToolbarRef);
}

OSStatus SHIToolbar::CreateToolbar(CFStringRef identifier) {
    CFRelease(mToolbarRef);
    // Cleared before the create call, so a failure cannot leave the released toolbar in the
    // member.
    mToolbarRef = nullptr;
    return HIToolbarCreate(identifier, kHIToolbarAutoSavesConfig | kHIToolbarIsConfigurable,
                           &mToolbarRef);
}

OSStatus SHIToolbar::GetItems(CFArrayRef& outItems) const {
    outItems = nullptr;
    return HIToolbarCopyItems(mToolbarRef, &outItems);
}

void SHIToolbar::Show() {
    if (mWindowRef != nullptr) ShowWindow(mWindowRef);
}
