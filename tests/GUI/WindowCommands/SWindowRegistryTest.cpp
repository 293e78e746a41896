#include "GUI/WindowCommands/SWindowRegistry.h"
#include "GUI/WindowCommands/SWindowCommandAttachment.h"

#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

constexpr SInt16 kWindowMenu = 145;

class SWindowRegistryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AddBytes("MENU", kWindowMenu,
                 MenuBytes(kWindowMenu, "Window", {{"Tools"}, {"Inspector"}, {"Colors"}}));
        // Six items, so that this menu has items 5 and 6 as well, the numbers the first two
        // windows get in the Window menu.
        AddBytes("MENU", 146, MenuBytes(146, "Other", {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}}));
        AddBytes("MBAR", 128, MenuBarBytes({kWindowMenu, 146}));
        new LMenuBar(128);
        // Built last: without a menu bar the registry would count no fixed items, and its first
        // free item would be 1 instead of 4.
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

    // Only the addresses of these integers matter, as three distinct identities. No window lives
    // there, so nothing may call through them.
    int mWindows[3] = {};
    std::optional<SWindowRegistry> mRegistry;
};

TEST_F(SWindowRegistryTest, WindowsFollowTheSeparatorAndMoveUpWhenOneCloses) {
    EXPECT_EQ(SWindowRegistry::Registry(), &*mRegistry);
    // Three fixed items make 4 the first free one. The separator takes it, and the windows start
    // at 5.
    EXPECT_EQ(mRegistry->GetFirstFreeItem(), 4);
    LMenu* menu = mRegistry->WindowMenu();
    ASSERT_NE(menu, nullptr);

    mRegistry->RegisterWindow(Window(0));
    // Three fixed items, the separator and one window.
    EXPECT_EQ(menu->CountItems(), 5);
    EXPECT_EQ(ItemText(4), "(-");
    EXPECT_EQ(menu->CommandFromIndex(4), cmd_Nothing);
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(0)), Synthetic(5));
    mRegistry->RegisterWindow(Window(1));
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(1)), Synthetic(6));
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(6)), Window(1));

    // Item 6 disappears and the second window moves to 5. A window's command is therefore valid
    // only until the next removal and has to be looked up again.
    mRegistry->UnregisterWindow(Window(0));
    EXPECT_EQ(menu->CountItems(), 5);
    EXPECT_EQ(ItemText(4), "(-");
    EXPECT_EQ(mRegistry->CommandFromWindow(Window(1)), Synthetic(5));
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(5)), Window(1));
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(6)), nullptr);
    // An unregistered window has no command, reported as 0.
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
    // Item 5 is a window's place in the Window menu, so comparing item numbers alone would wrongly
    // find a window here.
    EXPECT_EQ(mRegistry->WindowFromCommand(LCommander::SyntheticCommandForMenuItem(146, 5)),
              nullptr);
    EXPECT_FALSE(mRegistry->IsWindowCommand(3040));
    EXPECT_EQ(mRegistry->WindowFromCommand(3040), nullptr);
    EXPECT_EQ(mRegistry->WindowFromCommand(Synthetic(2)), nullptr);
}

// Runs without the fixture, so no registry or menu bar exists at the start. The newer registry
// takes over the shared pointer, and its end leaves null instead of returning to the first, which
// is still alive.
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

// The command over real windows (in memory, without a display).
class SWindowCommandTest : public SWindowRegistryTest {
protected:
    void SetUp() override {
        SWindowRegistryTest::SetUp();
        new SWindowCommandAttachment(&mApp, 3040);
        const Rect bounds{100, 100, 300, 400};
        // The length byte is a separate literal because F is a hexadecimal digit: "\x05First"
        // would be read as the escape \x5F followed by "irst".
        for (const char* title : {"\x05"
                                  "First",
                                  "\x06"
                                  "Second"}) {
            auto* window = new LWindow(&mApp, bounds, reinterpret_cast<const UInt8*>(title),
                                       documentProc, windAttr_Enabled);
            mRegistry->RegisterWindow(window);
            mReal.push_back(window);
        }
    }
    void TearDown() override {
        // The windows must go before their commander mApp, which is destroyed with the fixture.
        for (LWindow* window : mReal)
            delete window;
        SWindowRegistryTest::TearDown();
    }
    struct Status {
        Boolean enabled = false, usesMark = false;
        // Starts at a value no test expects, so a mark of 0 proves that the command wrote it.
        UInt16 mark = 99;
        std::string name;
    };
    Status StatusOf(CommandT command) {
        Status s;
        Str255 name = {0};
        mApp.ProcessCommandStatus(command, s.enabled, s.usesMark, s.mark, name);
        s.name = std::string(reinterpret_cast<char*>(name + 1), name[0]);
        return s;
    }

    LCommander mApp{nullptr};
    std::vector<LWindow*> mReal;
};

TEST_F(SWindowCommandTest, ItemsNameTheirWindowsAndOnlyTheFrontOneIsChecked) {
    EXPECT_TRUE(StatusOf(3040).enabled);
    // With the second window in front, the first must report mark 0 and the second the check mark.
    mReal[1]->Select();
    const Status first = StatusOf(Synthetic(5));
    EXPECT_TRUE(first.enabled);
    EXPECT_TRUE(first.usesMark);
    EXPECT_EQ(first.mark, 0);
    EXPECT_EQ(first.name, "First");
    const Status second = StatusOf(Synthetic(6));
    EXPECT_EQ(second.mark, 0x12);
    EXPECT_EQ(second.name, "Second");
}

TEST_F(SWindowCommandTest, ChoosingAHiddenWindowShowsItInFront) {
    mReal[1]->Select();
    // The window is both hidden and behind another, so the command has to show it and select it.
    mReal[0]->Hide();
    EXPECT_TRUE(mApp.ProcessCommand(Synthetic(5)));
    EXPECT_TRUE(mReal[0]->IsVisible());
    EXPECT_TRUE(UDesktop::WindowIsSelected(mReal[0]));
}

} // namespace
