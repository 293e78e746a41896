#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/TInterfaceRef.h"
#include "BMCocoa/TSharedController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// An interface object as the application makes them: its count starts at 1.
class CountedObject {
public:
    void Retain() { ++count; }
    void Release() { --count; }
    int count = 1;
};

// A dialog controller whose window loads unless told otherwise.
class FakeController : public TSharedController<FakeController> {
public:
    static bool sWindowLoads;
    static int sLiving;

    FakeController() : FakeController(nullptr) {}
    // Holding the application in a TInterfaceRef adds one to its count until the controller is
    // destroyed. Without MakeShared, sharedController() stays null, which is how a failed window
    // load shows.
    explicit FakeController(CountedObject* application) : mApplication(application) {
        ++sLiving;
        if (sWindowLoads) MakeShared();
    }
    ~FakeController() override { --sLiving; }

    TInterfaceRef<CountedObject> mApplication;
    void (*mFinish)() = nullptr;
};

bool FakeController::sWindowLoads = true;
int FakeController::sLiving = 0;

class ExportFrameTest : public ::testing::Test {
protected:
    void SetUp() override { FakeController::sWindowLoads = true; }
    // Also runs when no controller was shared. A count above 0 after the release means an init
    // leaked a controller.
    void TearDown() override {
        FakeController::releaseSharedController();
        EXPECT_EQ(FakeController::sLiving, 0);
    }
};

void Finish() {}

TEST_F(ExportFrameTest, InterfaceInitRefusesNullAndKeepsTheObjectRetained) {
    EXPECT_EQ(InitWithAppController<FakeController>(static_cast<CountedObject*>(nullptr)), -1);
    EXPECT_EQ(FakeController::sharedController(), nullptr);

    CountedObject application;
    ASSERT_EQ(InitWithAppController<FakeController>(&application), 0);
    // One reference is the creator's, the other the controller's.
    EXPECT_EQ(application.count, 2);
    // A second init replaces the controller, which lets go of its object.
    CountedObject second;
    // Kept just to compare addresses; the second init destroys this controller, so it must not be
    // dereferenced afterwards.
    FakeController* first = FakeController::sharedController();
    ASSERT_EQ(InitWithAppController<FakeController>(&second), 0);
    EXPECT_NE(FakeController::sharedController(), first);
    EXPECT_EQ(application.count, 1);
    EXPECT_EQ(FakeController::sLiving, 1);
    FakeController::releaseSharedController();
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(FakeController::sharedController(), nullptr);
}

TEST_F(ExportFrameTest, WindowThatFailsToLoadLeavesNoSharedController) {
    FakeController::sWindowLoads = false;
    CountedObject application;
    EXPECT_EQ(InitWithAppController<FakeController>(&application), -1);
    EXPECT_EQ(application.count, 1);
    // Callback dialogs report the made controller; the exports after it find none.
    bool stored = false;
    // Unlike the interface init above, this one returns 0 even though the window failed, and the
    // setup function is not run.
    EXPECT_EQ(InitWithCallbacks<FakeController>([&](FakeController&) { stored = true; }), 0);
    EXPECT_FALSE(stored);
    EXPECT_EQ(FakeController::sharedController(), nullptr);
    EXPECT_EQ(ForwardToShared<FakeController>(-1, [](FakeController&) { return 0; }), -1);
    EXPECT_EQ(FakeController::sLiving, 0);
}

TEST_F(ExportFrameTest, ExportsForwardToTheSharedControllerOnly) {
    // The fallback 0 differs from the function's 1, so the result shows that the function was not
    // called.
    EXPECT_EQ(ForwardToShared<FakeController>(0, [](FakeController&) { return 1; }), 0);
    ASSERT_EQ(InitWithCallbacks<FakeController>([](FakeController& c) { c.mFinish = Finish; }), 0);
    ASSERT_NE(FakeController::sharedController(), nullptr);
    EXPECT_EQ(FakeController::sharedController()->mFinish, &Finish);
    // Yes maps to 0 and no to -1. Each fallback is the opposite value, so neither result can come
    // from a missing controller.
    EXPECT_EQ(
        ForwardToShared<FakeController>(-1, [](FakeController&) { return ExportYesNo(true); }), 0);
    EXPECT_EQ(
        ForwardToShared<FakeController>(0, [](FakeController&) { return ExportYesNo(false); }), -1);
    // Nothing thrown inside a controller leaves an export.
    EXPECT_EQ(ForwardToShared<FakeController>(
                  -1, [](FakeController&) -> int { throw std::runtime_error("lost window"); }),
              -1);
}

TEST(TInterfaceRefTest, RetainsTheNewBeforeReleasingTheOld) {
    CountedObject first;
    CountedObject second;
    {
        TInterfaceRef<CountedObject> held(&first);
        EXPECT_EQ(first.count, 2);
        // Storing the same object again never lets its count reach the caller's alone.
        held.Set(&first);
        EXPECT_EQ(first.count, 2);
        held.Set(&second);
        EXPECT_EQ(first.count, 1);
        EXPECT_EQ(second.count, 2);
        EXPECT_EQ(held.Get(), &second);
    }
    // Leaving the scope gives back the held reference, and the creator's remains.
    EXPECT_EQ(second.count, 1);
}

} // namespace
