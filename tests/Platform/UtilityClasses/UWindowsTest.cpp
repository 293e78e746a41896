/*
 * Checks two lookups: the screen that holds most of a rectangle, by area, and the window that
 * bears a given title. Both tests set up global state, the screen list or the window list, and
 * reset it at their end.
 */
#include "Platform/UtilityClasses/UWindows.h"

#include <gtest/gtest.h>

namespace {

// The screen's place in the list, -1 for null.
int IndexOf(GDHandle device) {
    int index = 0;
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd), ++index)
        if (gd == device) return index;
    return -1;
}

TEST(UWindows, TheDominantDeviceHoldsTheLargestPartOfTheRectangle) {
    // Two screens side by side and a third below the first.
    const QDScreenFacts screens[] = {
        {{0, 0, 600, 800}, 32}, {{0, 800, 600, 1600}, 8}, {{600, 0, 1200, 800}, 32}};
    // Replaces the screen list for the whole program, so it is reset after the cases.
    QDSetScreens(screens, 3);
    struct Case {
        const char* name;
        Rect rect;
        int screen; // -1: none
    };
    // Rectangles are top, left, bottom, right. From 700 to 1000 across, 100 columns lie on the
    // first screen and 200 on the second, so the second wins; from 700 to 900 it is 100 each and
    // the earlier in the list wins. From 500 to 800 down, 100 rows lie on the first and 200 on the
    // third.
    const Case cases[] = {
        {"inside one", {100, 900, 200, 1000}, 1},
        {"more on the right one", {100, 700, 200, 1000}, 1},
        {"more on the left one", {100, 500, 200, 900}, 0},
        {"equal parts: the first", {100, 700, 200, 900}, 0},
        {"more below, whatever the depth", {500, 100, 800, 200}, 2},
        {"partly off every screen", {-100, -100, 50, 50}, 0},
        {"off every screen", {-300, -300, -100, -100}, -1},
        {"empty", {100, 100, 100, 200}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexOf(UWindows::FindDominantDevice(c.rect)), c.screen) << c.name;
    QDResetScreens();
}

TEST(UWindows, ANamedWindowIsTheFrontOneWithThatTitleExactly) {
    const Rect bounds{40, 40, 140, 240};
    // Titles are Pascal strings: the first byte is the length, 8 for "Untitled" and 10 for
    // "Untitled 1". Each window is made in front of those before it.
    auto make = [&](const unsigned char* title, bool visible) {
        return NewCWindow(nullptr, &bounds, title, visible, documentProc, kWindowInFront, false, 0);
    };
    WindowRef back = make(reinterpret_cast<const unsigned char*>("\x08Untitled"), true);
    WindowRef hidden = make(reinterpret_cast<const unsigned char*>("\x0AUntitled 1"), false);
    WindowRef front = make(reinterpret_cast<const unsigned char*>("\x08Untitled"), true);
    struct Case {
        const char* name;
        const char* title;
        WindowRef found;
    };
    const Case cases[] = {
        {"the front of two", "\x08Untitled", front}, {"a hidden one", "\x0AUntitled 1", hidden},
        {"another case", "\x08untitled", nullptr},   {"a part of a title", "\x05Untit", nullptr},
        {"none", "\x0AUntitled 2", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UWindows::FindNamedWindow(reinterpret_cast<const unsigned char*>(c.title)),
                  c.found)
            << c.name;
    // No case expects this window; it is there so that two share a title and the one made later
    // must be found.
    EXPECT_NE(back, nullptr);
    WindowsReset();
}

} // namespace
