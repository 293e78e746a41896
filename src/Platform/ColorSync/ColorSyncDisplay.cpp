// Displays' profiles: the ICC profile the desktop's colour manager puts on the X root window
// ("_ICC_PROFILE" for the first monitor, "_ICC_PROFILE_n" for monitor n), else the system
// profile.

#include "Platform/ColorSync/ColorSync.h"

#include "Platform/ColorSync/ProfileRecord.h"
#include "Platform/Core/MacErrors.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

namespace {

std::string PropertyName(UInt32 displayID) {
    return displayID <= 1 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(displayID - 1);
}

std::vector<UInt8> RootWindowProfile(UInt32 displayID) {
    std::vector<UInt8> bytes;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return bytes;
    const Atom atom = XInternAtom(display, PropertyName(displayID).c_str(), True);
    if (atom != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const long longs = long(ColorSyncProfiles::kMaxProfileSize / 4);
        if (XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, longs, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
            data != nullptr && format == 8 && after == 0) {
            bytes.assign(data, data + count);
        }
        if (data != nullptr) XFree(data);
    }
    XCloseDisplay(display);
    return bytes;
}

} // namespace

CMError CMGetProfileByAVID(UInt32 displayID, CMProfileRef* prof) {
    if (prof == nullptr) return paramErr;
    std::vector<UInt8> bytes = RootWindowProfile(displayID);
    if (!bytes.empty() &&
        ColorSyncProfiles::FromBytes(std::move(bytes), CMProfileLocation{}, prof) == noErr)
        return noErr;
    return CMGetSystemProfile(prof);
}
