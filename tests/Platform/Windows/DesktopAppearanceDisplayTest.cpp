// The desktop's theme and interface font, changed in GTK's settings as a settings daemon would,
// reach the window layer's hook once per change, from the main loop.

#include "Platform/Windows/DesktopAppearance.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DisplayTestSupport;

std::vector<DesktopAppearanceChange> gHeard;

void Heard(DesktopAppearanceChange change) {
    gHeard.push_back(change);
}

// Lets every pending idle callback run.
void Settle() {
    PumpUntil([] { return false; }, 100);
}

class DesktopAppearance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        settings = gtk_settings_get_default();
        ASSERT_NE(settings, nullptr);
        WindowsSetDesktopAppearanceHook(Heard);
        Settle();
        gHeard.clear();
    }
    void TearDown() override { WindowsSetDesktopAppearanceHook(nullptr); }
    void Set(const char* property, const char* value) {
        g_object_set(settings, property, value, nullptr);
    }
    GtkSettings* settings = nullptr;
};

TEST_F(DesktopAppearance, EachChangeOfTheThemeOrTheFontIsHeardOnceFromTheMainLoop) {
    Set("gtk-font-name", "Sans 21");
    // Not inside GTK's setting of the property: the hook hears it from the main loop.
    EXPECT_TRUE(gHeard.empty());
    Settle();
    EXPECT_EQ(gHeard, std::vector<DesktopAppearanceChange>{DesktopAppearanceChange::InterfaceFont});
    EXPECT_EQ(WindowsInterfaceFontName(), "Sans 21");

    gHeard.clear();
    Set("gtk-theme-name", "HighContrast");
    Settle();
    EXPECT_EQ(gHeard, std::vector<DesktopAppearanceChange>{DesktopAppearanceChange::Theme});

    // Several settings at once: each kind once.
    gHeard.clear();
    Set("gtk-font-name", "Sans 9");
    Set("gtk-font-name", "Sans 11");
    Set("gtk-theme-name", "Adwaita");
    Settle();
    EXPECT_EQ(gHeard, (std::vector<DesktopAppearanceChange>{
                          DesktopAppearanceChange::Theme, DesktopAppearanceChange::InterfaceFont}));
}

TEST_F(DesktopAppearance, WithoutAHookNothingIsHeard) {
    WindowsSetDesktopAppearanceHook(nullptr);
    Set("gtk-font-name", "Sans 17");
    Settle();
    EXPECT_TRUE(gHeard.empty());
}

} // namespace
