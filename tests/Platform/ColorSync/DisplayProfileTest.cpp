/*
 * Stores profiles in properties of the X root window and checks which profile each display number
 * then gets. Display 1 goes with the property without a suffix and display 2 with the suffix _1; a
 * missing or unreadable profile falls back to the system's. The test needs a running X server, and
 * as the root window is shared by all its clients, it removes both properties before it ends.
 */
#include "Platform/ColorSync/ColorSync.h"

#include "Platform/Core/MacErrors.h"
#include "TestProfiles.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Returns a copy, so that the bytes remain usable after the profile is closed.
std::vector<UInt8> Bytes(CMProfileRef prof) {
    const std::span<const UInt8> bytes = CMProfileBytes(prof);
    return {bytes.begin(), bytes.end()};
}

std::vector<UInt8> DisplayProfile(UInt32 display) {
    CMProfileRef prof = nullptr;
    EXPECT_EQ(CMGetProfileByAVID(display, &prof), noErr);
    std::vector<UInt8> bytes = Bytes(prof);
    CMCloseProfile(prof);
    return bytes;
}

// The root window's profile properties, as a desktop's colour manager sets them.
class RootProperties {
public:
    // The connection is null when no server can be reached, so callers must check Open before
    // setting or removing anything.
    RootProperties() : mDisplay(XOpenDisplay(nullptr)) {}
    ~RootProperties() {
        if (mDisplay != nullptr) XCloseDisplay(mDisplay);
    }
    bool Open() const { return mDisplay != nullptr; }
    void Set(const char* name, const std::vector<UInt8>& bytes) {
        // With format 8 the elements are single bytes, so the element count equals the size of the
        // vector.
        XChangeProperty(mDisplay, DefaultRootWindow(mDisplay), XInternAtom(mDisplay, name, False),
                        XA_CARDINAL, 8, PropModeReplace, bytes.data(), int(bytes.size()));
        // Xlib buffers requests. Waiting until the server has handled this one lets a reader on
        // another connection see the change.
        XSync(mDisplay, False);
    }
    void Remove(const char* name) {
        XDeleteProperty(mDisplay, DefaultRootWindow(mDisplay), XInternAtom(mDisplay, name, False));
        XSync(mDisplay, False);
    }

private:
    Display* mDisplay;
};

TEST(DisplayProfileTest, TheRootPropertiessPropertyGivesEachMonitorItsProfile) {
    RootProperties root;
    ASSERT_TRUE(root.Open());
    CMProfileRef system = nullptr;
    ASSERT_EQ(CMGetSystemProfile(&system), noErr);
    const std::vector<UInt8> systemBytes = Bytes(system);
    CMCloseProfile(system);
    EXPECT_EQ(DisplayProfile(1), systemBytes) << "no property: the system profile";

    const std::vector<UInt8> first = TestProfiles::Make({"First monitor"});
    const std::vector<UInt8> second = TestProfiles::Make({"Second monitor", FourCC("mntr"), true});
    root.Set("_ICC_PROFILE", first);
    root.Set("_ICC_PROFILE_1", second);
    EXPECT_EQ(DisplayProfile(1), first);
    EXPECT_EQ(DisplayProfile(2), second);
    // A monitor without a property of its own gets the system profile, not that of another
    // monitor.
    EXPECT_EQ(DisplayProfile(3), systemBytes);

    root.Set("_ICC_PROFILE", {1, 2, 3});
    EXPECT_EQ(DisplayProfile(1), systemBytes) << "bytes that are no profile";
    root.Remove("_ICC_PROFILE");
    root.Remove("_ICC_PROFILE_1");
    EXPECT_EQ(DisplayProfile(1), systemBytes);
    EXPECT_EQ(DisplayProfile(2), systemBytes);
}

} // namespace
