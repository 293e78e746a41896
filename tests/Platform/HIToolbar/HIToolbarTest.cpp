// Toolbars in memory: the items the delegate makes (an unknown identifier and a second item of
// one that allows no duplicates left out), the configuration kept under the identifier for the
// toolbars made later (a damaged one read as far as it holds, and not read by a toolbar that
// keeps none), and a toolbar that goes leaving its window.

#include "Platform/HIToolbar/HIToolbar.h"

#include "Support/TemporaryHome.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr EventParamType kTypeCFString = FourCC("cfst");
// The identifier "unknown", which the tests also ask for, is absent on purpose.
const std::set<std::string> kKnown = {"a", "b", "c", "com.apple.hitoolbox.toolbar.space"};

// The delegate: the default set and an item for each known identifier (the space allowing
// duplicates).
OSStatus Delegate(EventHandlerCallRef, EventRef event, void*) {
    // The array comes with the event and is filled in place, so nothing has to be set back on the
    // event.
    if (GetEventKind(event) == kEventToolbarGetDefaultIdentifiers) {
        CFMutableArrayRef array = nullptr;
        GetEventParameter(event, kEventParamMutableArray, typeCFMutableArrayRef, nullptr,
                          sizeof array, nullptr, &array);
        // The second "a" and "unknown" are there to be left out by the toolbar, while the second
        // space must stay: six identifiers come to four items.
        for (const char* id : {"a", "com.apple.hitoolbox.toolbar.space", "b",
                               "com.apple.hitoolbox.toolbar.space", "a", "unknown"})
            CFArrayAppendValue(array, CFStringMakeConstantString(id));
        return noErr;
    }
    if (GetEventKind(event) != kEventToolbarCreateItemWithIdentifier) return eventNotHandledErr;
    CFStringRef identifier = nullptr;
    GetEventParameter(event, kEventParamToolbarItemIdentifier, kTypeCFString, nullptr,
                      sizeof identifier, nullptr, &identifier);
    const std::string id = CFStringToUTF8(identifier);
    // Declining the event, with no item set, is how the delegate says it cannot make this one.
    if (kKnown.count(id) == 0) return eventNotHandledErr;
    HIToolbarItemRef item = nullptr;
    // Only the space has an identifier longer than one letter at this point, since "unknown" was
    // turned away above, so the length alone picks out the item that may repeat.
    HIToolbarItemCreate(identifier,
                        id.size() > 1 ? kHIToolbarItemAllowDuplicates : kHIToolbarItemNoAttributes,
                        &item);
    SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof item, &item);
    return noErr;
}

// Every toolbar made here has the same identifier, so those that save their configuration share
// one group in the file. The delegate is installed on the toolbar's own event target before the
// caller asks for items, because both the default set and the items come from it. The caller
// releases the result.
HIToolbarRef NewToolbar(OptionBits attributes) {
    HIToolbarRef toolbar = nullptr;
    EXPECT_EQ(HIToolbarCreate(CFSTR("com.example.toolbar"), attributes, &toolbar), noErr);
    const EventTypeSpec events[] = {{kEventClassToolbar, kEventToolbarGetDefaultIdentifiers},
                                    {kEventClassToolbar, kEventToolbarCreateItemWithIdentifier}};
    EXPECT_EQ(
        InstallEventHandler(HIObjectGetEventTarget(toolbar), Delegate, 2, events, nullptr, nullptr),
        noErr);
    return toolbar;
}

// The items are borrowed from the copied array, so they are used only before it is released; each
// copied identifier is released in its own round.
std::vector<std::string> Identifiers(HIToolbarRef toolbar) {
    CFArrayRef items = nullptr;
    EXPECT_EQ(HIToolbarCopyItems(toolbar, &items), noErr);
    std::vector<std::string> identifiers;
    for (CFIndex i = 0; i < CFArrayGetCount(items); ++i) {
        CFStringRef identifier = nullptr;
        HIToolbarItemCopyIdentifier(
            static_cast<HIToolbarItemRef>(const_cast<void*>(CFArrayGetValueAtIndex(items, i))),
            &identifier);
        identifiers.push_back(CFStringToUTF8(identifier) == "com.apple.hitoolbox.toolbar.space"
                                  ? "space"
                                  : CFStringToUTF8(identifier));
        CFRelease(identifier);
    }
    CFRelease(items);
    return identifiers;
}

// The test framework builds a new fixture for each test, and with it a new temporary home, so no
// configuration carries over from one test to another.
class Toolbars : public testing::Test {
protected:
    std::filesystem::path ConfigFile() const { return mHome.Home() / ".config" / "toolbars.conf"; }
    TemporaryHome mHome{"bm-toolbars"};
};

TEST_F(Toolbars, HoldTheDelegatesDefaultSetAsFarAsItMakesItems) {
    HIToolbarRef toolbar = NewToolbar(kHIToolbarAutoSavesConfig);
    EXPECT_EQ(Identifiers(toolbar), (std::vector<std::string>{"a", "space", "b", "space"}));
    // Made once: the same items are answered again.
    EXPECT_EQ(Identifiers(toolbar).size(), 4u);
    CFRelease(toolbar);
    // Taking up the default set is not a change, so nothing is saved even by a toolbar that saves
    // its configuration.
    EXPECT_FALSE(std::filesystem::exists(ConfigFile()));
}

TEST_F(Toolbars, KeepTheArrangementModeAndSizeForTheToolbarsMadeLater) {
    HIToolbarRef toolbar = NewToolbar(kHIToolbarAutoSavesConfig);
    // The call succeeds although no item can be made for "unknown"; the later toolbar shows just
    // "c" and "a".
    const void* names[] = {CFSTR("c"), CFSTR("unknown"), CFSTR("a")};
    CFArrayRef identifiers = CFArrayCreate(nullptr, names, 3, &kCFTypeArrayCallBacks);
    ASSERT_EQ(HIToolbarSetItemsWithIdentifiers(toolbar, identifiers), noErr);
    CFRelease(identifiers);
    ASSERT_EQ(HIToolbarSetDisplayMode(toolbar, kHIToolbarDisplayModeLabelOnly), noErr);
    ASSERT_EQ(HIToolbarSetDisplaySize(toolbar, kHIToolbarDisplaySizeSmall), noErr);
    // A refused mode must leave the earlier one in force, which the later toolbar confirms by
    // coming up with labels only.
    EXPECT_EQ(HIToolbarSetDisplayMode(toolbar, 4), paramErr);
    // The first toolbar is gone before the second is made, so the settings can pass only through
    // what was saved.
    CFRelease(toolbar);

    HIToolbarRef later = NewToolbar(kHIToolbarAutoSavesConfig);
    EXPECT_EQ(Identifiers(later), (std::vector<std::string>{"c", "a"}));
    HIToolbarDisplayMode mode = 0;
    HIToolbarDisplaySize size = 0;
    HIToolbarGetDisplayMode(later, &mode);
    HIToolbarGetDisplaySize(later, &size);
    EXPECT_EQ(mode, kHIToolbarDisplayModeLabelOnly);
    EXPECT_EQ(size, kHIToolbarDisplaySizeSmall);
    CFRelease(later);

    // A toolbar that keeps no configuration starts from its delegate's set.
    HIToolbarRef plain = NewToolbar(kHIToolbarNoAttributes);
    // Four items mean the delegate's set; the saved arrangement would give two.
    EXPECT_EQ(Identifiers(plain).size(), 4u);
    CFRelease(plain);
}

// The text is the whole content of the configuration file; the items and mode are what a toolbar
// made afterwards must have.
struct DamagedCase {
    const char* name;
    const char* text;
    std::vector<std::string> items;
    HIToolbarDisplayMode mode;
};

// The test framework finds this by its argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedConfiguration : public Toolbars, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedConfiguration, IsReadAsFarAsItHolds) {
    const DamagedCase& c = GetParam();
    std::filesystem::create_directories(ConfigFile().parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // toolbar is made.
    std::ofstream(ConfigFile()) << c.text;
    HIToolbarRef toolbar = NewToolbar(kHIToolbarAutoSavesConfig);
    EXPECT_EQ(Identifiers(toolbar), c.items);
    // No case expects 99, so a mode that is never filled in fails the check.
    HIToolbarDisplayMode mode = 99;
    HIToolbarGetDisplayMode(toolbar, &mode);
    EXPECT_EQ(mode, c.mode);
    CFRelease(toolbar);
}

const std::vector<std::string> kDefaults = {"a", "space", "b", "space"};

// Items and mode are judged separately. In ModeOutOfRange the 9 falls back to 0 while the saved
// "b" is kept; in TwiceTheSameItem the second "a" is dropped and mode 2 still holds. Without items
// of its own group the toolbar takes the delegate's set. The names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Toolbars, DamagedConfiguration,
    testing::Values(
        DamagedCase{"NotAKeyFile", "\x01\x02 not [a key file", kDefaults, 0},
        DamagedCase{"ModeOutOfRange", "[com.example.toolbar]\nItems=b;\nDisplayMode=9\n", {"b"}, 0},
        DamagedCase{"ModeNotANumber", "[com.example.toolbar]\nDisplayMode=two\n", kDefaults, 0},
        DamagedCase{"TwiceTheSameItem",
                    "[com.example.toolbar]\nItems=a;a;b;\nDisplayMode=2\n",
                    {"a", "b"},
                    2},
        DamagedCase{"AnotherToolbarsGroup", "[com.example.other]\nItems=c;\n", kDefaults, 0}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST_F(Toolbars, AToolbarThatGoesLeavesItsWindow) {
    const Rect bounds = {40, 40, 200, 300};
    WindowRef window = NewCWindow(nullptr, &bounds, nullptr, false, 0, kWindowInFront, false, 0);
    ASSERT_NE(window, nullptr);
    HIToolbarRef toolbar = NewToolbar(kHIToolbarNoAttributes);
    // Without a toolbar there is nothing to show, so the call is refused.
    EXPECT_EQ(ShowHideWindowToolbar(window, true, false), paramErr);
    ASSERT_EQ(SetWindowToolbar(window, toolbar), noErr);
    // Attaching a toolbar does not show it; that takes the separate call below.
    EXPECT_FALSE(IsWindowToolbarVisible(window));
    ASSERT_EQ(ShowHideWindowToolbar(window, true, false), noErr);
    EXPECT_TRUE(IsWindowToolbarVisible(window));
    HIToolbarRef shown = nullptr;
    GetWindowToolbar(window, &shown);
    EXPECT_EQ(shown, toolbar);
    // This release ends the toolbar even though the window still shows it, so the window's link
    // does not keep it alive.
    CFRelease(toolbar);
    // The variable still holds the old pointer, so finding null proves that the call wrote its
    // answer.
    GetWindowToolbar(window, &shown);
    EXPECT_EQ(shown, nullptr);
    EXPECT_FALSE(IsWindowToolbarVisible(window));
    DisposeWindow(window);
    // The window is gone by now, and even taking a toolbar away from it is refused.
    EXPECT_EQ(SetWindowToolbar(window, nullptr), paramErr);
}

} // namespace
