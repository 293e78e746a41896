#include "GUI/WindowCommands/SWindowRegistry.h"

#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"

#include <optional>

namespace {

using namespace AppTestSupport;

constexpr SInt16 kWindowMenu = 145;

class SWindowRegistryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AddBytes("MENU", kWindowMenu,
                 MenuBytes(kWindowMenu, "Window", {{"Tools"}, {"Inspector"}, {"Colors"}}));
        AddBytes("MENU", 146, MenuBytes(146, "Other", {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}}));
        AddBytes("MBAR", 128, MenuBarBytes({kWindowMenu, 146}));
        new LMenuBar(128);
        mRegistry.emplace(kWindowMenu);
    }

    // Windows are only compared, never used, by the registry.
    LWindow* Window(int n) { return reinterpret_cast<LWindow*>(&mWindows[n]); }
    std::string ItemText(SInt16 item) {
        Str255 text;
        GetMenuItemText(mRegistry->WindowMenu()->GetMacMenuH(), item, text);
        return std::string(reinterpret_cast<char*>(text + 1), text[0]);
    }
    static CommandT Synthetic(SInt16 item) {
        return LCommander::SyntheticCommandForMenuItem(kWindowMenu, item);
    }

    int mWindows[3] = {};
    std::optional<SWindowRegistry> mRegistry;
};

TEST_F(SWindowRegistryTest, WindowsFollowTheSeparatorAndMoveUpWhenOneCloses) {
    EXPECT_EQ(SWindowRegistry::Registry(), &*mRegistry);
    EXPECT_EQ(mRegistry->GetFirstFreeItem(), 4);
    LMenu* menu = mRegistry->WindowMenu();
    ASSERT_NE(menu, nullptr);

    mRegistry->RegisterWindow(Window(0));
    EXPECT_EQ(menu->CountItems(), 5);
    EXPECT_EQ(ItemText(4), "(-");
    EXPECT_EQ(menu->CommandFromIndex(4), cmd_Nothing);
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(0)), Synthetic(5));
    mRegistry->RegisterWindow(Window(1));
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(1)), Synthetic(6));
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(6)), Window(1));

    mRegistry->UnregisterWindow(Window(0));
    EXPECT_EQ(menu->CountItems(), 5);
    EXPECT_EQ(ItemText(4), "(-");
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(1)), Synthetic(5));
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(5)), Window(1));
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(6)), nullptr);
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(0)), 0);

    // The last window takes the separator with it.
    mRegistry->UnregisterWindow(Window(1));
    EXPECT_EQ(menu->CountItems(), 3);
    EXPECT_EQ(ItemText(3), "Colors");
}

TEST_F(SWindowRegistryTest, OnlyItemsBelowTheSeparatorOfTheWindowMenuAreWindowCommands) {
    mRegistry->RegisterWindow(Window(0));
    EXPECT_TRUE(mRegistry->IsWindowCommand(Synthetic(5)));
    EXPECT_FALSE(mRegistry->IsWindowCommand(Synthetic(4)));
    EXPECT_FALSE(mRegistry->IsWindowCommand(Synthetic(2)));
    // Another menu's item with a large number, and ordinary commands.
    EXPECT_FALSE(mRegistry->IsWindowCommand(LCommander::SyntheticCommandForMenuItem(146, 6)));
    EXPECT_EQ(mRegistry->WindowFromCommand(LCommander::SyntheticCommandForMenuItem(146, 5)),
              nullptr);
    EXPECT_FALSE(mRegistry->IsWindowCommand(3040));
    EXPECT_EQ(mRegistry->WindowFromCommand(3040), nullptr);
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(2)), nullptr);
}

TEST(SWindowRegistryLifetime, TheSharedRegistryIsClearedOnlyByItself) {
    EXPECT_EQ(SWindowRegistry::Registry(), nullptr);
    auto* first = new SWindowRegistry(kWindowMenu);
    {
        SWindowRegistry second(kWindowMenu);
        EXPECT_EQ(SWindowRegistry::Registry(), &second);
        // Without a menu bar there are no items of its own.
        EXPECT_EQ(second.GetFirstFreeItem(), 1);
    }
    EXPECT_EQ(SWindowRegistry::Registry(), nullptr);
    delete first;
    EXPECT_EQ(SWindowRegistry::Registry(), nullptr);
}

} // namespace
