#pragma once
// The Core Foundation and Quartz objects the program hands the chooser, read through the
// program's own functions (the bundle links nothing of the program: the dynamic linker finds
// them in the executable that loads the bundle).

#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/CFString.h"

#include <optional>
#include <string>

// The text of a string as UTF-8; none for null.
std::optional<std::string> cp_TextOfString(CFStringRef text);
// The POSIX path of a file URL; none for null or a path that does not fit.
std::optional<std::string> cp_PathOfURL(CFURLRef url);

// Holds one reference to a Core Foundation object, released when the holder goes.
class cp_CFOwned {
public:
    explicit cp_CFOwned(CFTypeRef object = nullptr) : mObject(object) {}
    ~cp_CFOwned() { CFRelease(mObject); }
    cp_CFOwned(const cp_CFOwned&) = delete;
    cp_CFOwned& operator=(const cp_CFOwned&) = delete;

    CFTypeRef Get() const { return mObject; }

private:
    CFTypeRef mObject;
};
