// Displays' profiles: the ICC profile the desktop's colour manager puts on the X root window
// ("_ICC_PROFILE" for the first monitor, "_ICC_PROFILE_n" for monitor n), else the system
// profile.

#include "Platform/ColorSync/ColorSync.h"

#include "Platform/ColorSync/ProfileRecord.h"
#include "Platform/Core/MacErrors.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string PropertyName(UInt32 displayID) {
    return displayID <= 1 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(displayID - 1);
}

// The X server's connection, opened once it can be: redraws ask for the display's profile
// every time.
Display* Connection() {
    static Display* display = nullptr;
    if (display == nullptr) display = XOpenDisplay(nullptr);
    return display;
}

std::vector<UInt8> RootWindowProfile(UInt32 displayID) {
    std::vector<UInt8> bytes;
    Display* display = Connection();
    if (display == nullptr) return bytes;
    const Atom atom = XInternAtom(display, PropertyName(displayID).c_str(), True);
    if (atom == None) return bytes;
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
    return bytes;
}

// The profile last read from a display's property, kept while the property holds its bytes.
struct Kept {
    UInt32 displayID = 0;
    CMProfileRef profile = nullptr;
};

} // namespace

CMError CMGetProfileByAVID(UInt32 displayID, CMProfileRef* prof) {
    if (prof == nullptr) return paramErr;
    static std::vector<Kept> kept;
    std::vector<UInt8> bytes = RootWindowProfile(displayID);
    auto it = std::find_if(kept.begin(), kept.end(),
                           [&](const Kept& k) { return k.displayID == displayID; });
    if (it != kept.end() && it->profile->bytes == bytes) {
        *prof = it->profile;
        ++it->profile->count;
        return noErr;
    }
    if (it != kept.end()) {
        CMCloseProfile(it->profile);
        kept.erase(it);
    }
    if (!bytes.empty() &&
        ColorSyncProfiles::FromBytes(std::move(bytes), CMProfileLocation{}, prof) == noErr) {
        ++(*prof)->count; // the one kept here
        kept.push_back({displayID, *prof});
        return noErr;
    }
    return CMGetSystemProfile(prof);
}
