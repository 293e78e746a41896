// The program's own Effect menu and the texts of the effect commands, read from the compiled
// resource file as the application installs them.
#include "GUI/ObjectCommands/SEffectRegistry.h"

#include "Drawlib/v_canned_menu.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace AppTestSupport;

constexpr ResIDT kEffectMenu = 142;
constexpr CommandT kCustomize = 3501;

// A Pascal string starts with its length byte, so the characters begin at s + 1 and no terminating
// zero is looked for.
std::string Text(const UInt8* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// An index past the end of the list gives an empty text; the size check on list 10700 below relies
// on that.
std::string Item(SInt16 list, SInt16 index) {
    Str255 text;
    GetIndString(text, list, index);
    return Text(text);
}

class EffectMenuResources : public AppTest {
protected:
    // The resource file must be open before the bar and the menu are made, as both are read from
    // it by resource ID.
    void SetUp() override {
        AppTest::SetUp();
        OSErr err = noErr;
        mFile =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mFile, -1) << err;
        mBar = new LMenuBar(128);
        mBar->InstallMenu(new LMenu(kEffectMenu), hierMenu);
    }
    void TearDown() override {
        // The bar goes before the file it came from is closed. mBar points to the same object and
        // must not be deleted as well.
        delete LMenuBar::GetCurrentMenuBar();
        if (mFile != -1) CloseResFile(mFile);
        AppTest::TearDown();
    }

    // The value -1 stands for no open file, so TearDown closes nothing when the opening failed.
    SInt16 mFile = -1;
    LMenuBar* mBar = nullptr;
};

TEST_F(EffectMenuResources, TheMenuHoldsTheLibrarysFullListThenCustomize) {
    const LMenu* menu = mBar->FetchMenu(kEffectMenu);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->CountItems(), kCannedMenuEffects + 1);
    EXPECT_EQ(menu->CommandFromIndex(kCannedMenuEffects + 1), kCustomize);
    SEffectRegistry registry(kEffectMenu);
    std::set<std::string> names;
    // Menu items count from 1, and the loop stops just before the last one, the Customize item
    // checked above.
    for (SInt16 index = 1; index <= kCannedMenuEffects; ++index) {
        const CommandT command = menu->CommandFromIndex(index);
        EXPECT_EQ(command, LCommander::SyntheticCommandForMenuItem(kEffectMenu, index));
        EXPECT_EQ(registry.IndexFromCommand(command), index);
        Str255 name;
        names.insert(Text(registry.GetEffectName(index, name)));
    }
    // The set drops duplicates, so two equal names would leave it smaller than the number of
    // effects.
    EXPECT_EQ(names.size(), size_t(kCannedMenuEffects)) << "every effect has a name of its own";
    EXPECT_FALSE(names.contains(""));
    EXPECT_FALSE(registry.IsEffectCommand(kCustomize));
}

TEST_F(EffectMenuResources, TheActionsHaveTheirTextsAndTheParametersTheirNames) {
    for (SInt16 id : {3531, 3511, 3512, 3513, 3514, 3515, 3642, 3643}) {
        EXPECT_EQ(Item(id, 1).rfind("Redo ", 0), 0u) << id;
        EXPECT_EQ(Item(id, 2).rfind("Undo ", 0), 0u) << id;
        // Both prefixes are five characters long with their space, so the rest of the two texts
        // must name the same action.
        EXPECT_EQ(Item(id, 1).substr(5), Item(id, 2).substr(5)) << id;
    }
    // Sixteen lists in 87 items, the names within each list told apart.
    EXPECT_NE(Item(10700, 87), "");
    EXPECT_EQ(Item(10700, 88), "");
    for (CusEffectCode code = 0; code < kNoCusEffectCode; ++code) {
        std::set<std::string> names;
        const UInt16 count = SEffectRegistry::GetCustomEffectCodeCount(code);
        for (UInt16 n = 0; n < count; ++n) {
            Str255 name;
            names.insert(Text(SEffectRegistry::GetCustomEffectCodeName(name, code, n)));
        }
        EXPECT_EQ(names.size(), count) << code;
        EXPECT_FALSE(names.contains("")) << code;
    }
}

} // namespace
