// Components found by type and subtype, their open and close calls, a refused open, and calls
// on instances that are not open.

#include "Platform/Components/Components.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The selectors Routine received, in order of arrival. Shared by the tests, so a test clears it
// after registering and before the open it wants to watch.
std::vector<SInt16> sCalls;
bool sRefuseOpen = false;

// Stands in for a component's code. It records the selector before deciding on an answer, so a
// refused open still shows in sCalls. It accepts 7 and the close; another selector such as 8 gets
// badComponentSelector.
ComponentResult Routine(ComponentParameters* params, ComponentInstance) {
    sCalls.push_back(params->what);
    if (params->what == kComponentOpenSelect) return sRefuseOpen ? -108 : noErr;
    return params->what == 7 || params->what == kComponentCloseSelect ? ComponentResult(noErr)
                                                                      : badComponentSelector;
}

TEST(Components, AreFoundByTypeAndSubtypeWhileRegistered) {
    EXPECT_EQ(OpenDefaultComponent(FourCC("osa "), FourCC("ascr")), nullptr);
    const ComponentDescription description{FourCC("osa "), FourCC("ascr"), 0, 0, 0};
    Component component = RegisterComponent(&description, &Routine, 0, nullptr, nullptr, nullptr);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(OpenDefaultComponent(FourCC("osa "), FourCC("xxxx")), nullptr);

    sCalls.clear();
    ComponentInstance instance = OpenDefaultComponent(FourCC("osa "), FourCC("ascr"));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(CallComponent(instance, 7, nullptr), noErr);
    // The routine's own refusal comes back to the caller, and the instance stays usable
    // afterwards.
    EXPECT_EQ(CallComponent(instance, 8, nullptr), badComponentSelector);
    // An instance outlives its component's registration.
    EXPECT_EQ(UnregisterComponent(component), noErr);
    // A second removal of the same record is an error, not a repeat success.
    EXPECT_EQ(UnregisterComponent(component), invalidComponentID);
    EXPECT_EQ(OpenDefaultComponent(FourCC("osa "), FourCC("ascr")), nullptr);
    EXPECT_EQ(CallComponent(instance, 7, nullptr), noErr);
    EXPECT_EQ(CloseComponent(instance), noErr);
    // Lookups that find nothing and UnregisterComponent add no entry here; the second 7 arrived
    // after the registration was gone.
    EXPECT_EQ((std::vector<SInt16>{kComponentOpenSelect, 7, 8, 7, kComponentCloseSelect}), sCalls);
}

TEST(Components, ARefusedOpenGivesNoInstance) {
    const ComponentDescription description{FourCC("osa "), FourCC("ascr"), 0, 0, 0};
    Component component = RegisterComponent(&description, &Routine, 0, nullptr, nullptr, nullptr);
    sRefuseOpen = true;
    sCalls.clear();
    // Subtype 0 matches the registered "ascr" component: the open select reaches Routine, which
    // then refuses.
    EXPECT_EQ(OpenDefaultComponent(FourCC("osa "), 0), nullptr);
    // Reset before the checks, since a flag left set would make the later tests' opens fail.
    sRefuseOpen = false;
    // After a refused open no close follows.
    EXPECT_EQ(sCalls, std::vector<SInt16>{kComponentOpenSelect});
    EXPECT_EQ(UnregisterComponent(component), noErr);
}

TEST(Components, OpenByRecordOnlyWhileRegistered) {
    const ComponentDescription description{FourCC("osa "), FourCC("scpt"), 0, 0, 0};
    Component component = RegisterComponent(&description, &Routine, 0, nullptr, nullptr, nullptr);
    ComponentInstance instance = OpenComponent(component);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(CloseComponent(instance), noErr);
    EXPECT_EQ(UnregisterComponent(component), noErr);
    // The record's pointer is stale by now and must be answered with null.
    EXPECT_EQ(OpenComponent(component), nullptr);
    EXPECT_EQ(OpenComponent(nullptr), nullptr);
}

TEST(Components, CallsOnInstancesNotOpenAreRefused) {
    EXPECT_EQ(CloseComponent(nullptr), badComponentInstance);
    EXPECT_EQ(CallComponent(nullptr, 7, nullptr), badComponentInstance);
    EXPECT_EQ(RegisterComponent(nullptr, &Routine, 0, nullptr, nullptr, nullptr), nullptr);
}

} // namespace
