// The program's own Object menu and its submenus, read from the compiled resource file as the
// application installs them.
#include "GUI/ObjectCommands/SShapeRegistry.h"

#include "Drawlib/v_canned_shape.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

constexpr ResIDT kObjectMenu = 134;
// The Effect, Shape, Align and Color menus hang below items of the Object menu and are installed
// separately from the bar.
constexpr ResIDT kEffectMenu = 142;
constexpr ResIDT kShapeMenu = 143;
constexpr ResIDT kAlignMenu = 146;
constexpr ResIDT kColorMenu = 140;
constexpr CommandT kCustomize = 3501;

// Takes as many characters as the length byte says, starting right behind it.
std::string Text(const UInt8* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

class ObjectMenuResourcesTest : public AppTest {
protected:
    // The file is opened first because the bar and the submenus are loaded from it. If that fails
    // the assertion ends SetUp, and TearDown still runs.
    void SetUp() override {
        AppTest::SetUp();
        OSErr err = noErr;
        mFile =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mFile, -1) << err;
        mBar = new LMenuBar(128);
        for (ResIDT submenu : {kEffectMenu, kShapeMenu, kAlignMenu, kColorMenu})
            mBar->InstallMenu(new LMenu(submenu), hierMenu);
    }
    void TearDown() override {
        // The menus go while their file is still open.
        delete LMenuBar::GetCurrentMenuBar();
        if (mFile != -1) CloseResFile(mFile);
        AppTest::TearDown();
    }

    // Lists the commands in item order, so entry 0 belongs to item 1. A menu that is not installed
    // gives an empty list, which fails the caller's comparison instead of following a null
    // pointer.
    std::vector<CommandT> Commands(ResIDT menuID) const {
        std::vector<CommandT> commands;
        const LMenu* menu = mBar->FetchMenu(menuID);
        if (menu == nullptr) return commands;
        for (SInt16 item = 1; item <= menu->CountItems(); ++item)
            commands.push_back(menu->CommandFromIndex(item));
        return commands;
    }

    SInt16 mFile = -1;
    LMenuBar* mBar = nullptr;
};

TEST_F(ObjectMenuResourcesTest, ObjectMenuIsInTheBarWithItsSubmenusAndCommands) {
    ASSERT_NE(mBar->FetchMenu(kObjectMenu), nullptr);
    // The position in this list is the item number less one. The submenu items checked below are
    // thus the entries 3530 at item 1, 3720 at item 2, 3800 at item 14 and 3630 at item 24; an
    // item added before one of them shifts its number.
    const std::vector<CommandT> expected = {3530, 3720, 0,    3511, 3512, 3513, 3514, 3515, 0,
                                            3701, 3702, 3703, 0,    3800, 3821, 3822, 3823, 3824,
                                            3825, 0,    3642, 3643, 0,    3630, 3611, 3612, 3613};
    EXPECT_EQ(Commands(kObjectMenu), expected);
    // The hierarchical ID is asked of the menu itself, so the plain menu reference is needed and
    // not the LMenu object.
    MenuRef object = mBar->FetchMenu(kObjectMenu)->GetMacMenuH();
    struct Submenu {
        MenuItemIndex item;
        ResIDT id;
    };
    for (const Submenu s : {Submenu{1, kEffectMenu}, Submenu{2, kShapeMenu},
                            Submenu{14, kAlignMenu}, Submenu{24, kColorMenu}}) {
        MenuID hier = 0;
        EXPECT_EQ(GetMenuItemHierarchicalID(object, s.item, &hier), noErr);
        EXPECT_EQ(hier, s.id) << s.item;
    }
    // The number 3814 has no item, and the loop over the Redo and Undo lists leaves it out too.
    const std::vector<CommandT> align = {3801, 3802, 3803, 3804, 3805, 3806, 3807,
                                         0,    3811, 3812, 3813, 3815, 3816, 3817};
    EXPECT_EQ(Commands(kAlignMenu), align);
}

TEST_F(ObjectMenuResourcesTest, ShapeMenuHoldsTheCannedShapesThenCustomize) {
    const std::vector<CommandT> commands = Commands(kShapeMenu);
    // A wrong size has to stop the test here, because the loop below indexes the commands without
    // a check.
    ASSERT_EQ(commands.size(), size_t(kCannedShapeCount) + 1);
    EXPECT_EQ(commands.back(), kCustomize);
    SShapeRegistry registry(kShapeMenu);
    std::set<std::string> names;
    for (SInt16 index = 1; index <= kCannedShapeCount; ++index) {
        const CommandT command = commands[size_t(index - 1)];
        EXPECT_EQ(command, LCommander::SyntheticCommandForMenuItem(kShapeMenu, index));
        EXPECT_EQ(registry.ShapeFromCommand(command), index);
        Str255 name;
        names.insert(Text(registry.GetShapeName(index, name)));
    }
    EXPECT_EQ(names.size(), size_t(kCannedShapeCount)) << "every shape has a name of its own";
    EXPECT_FALSE(names.contains(""));
    // Customize has the same command in the Shape and Effect menus, so it must not count as a
    // shape.
    EXPECT_FALSE(registry.IsShapeCommand(kCustomize));
}

TEST_F(ObjectMenuResourcesTest, EveryActionHasItsRedoAndUndoTexts) {
    // The four single lists are joined by 3800 to 3807, 3811 to 3813, 3815 to 3817 and 3821 to
    // 3825, which makes 4 + 8 + 6 + 5 = 23 lists.
    std::vector<SInt16> lists = {3721, 3701, 3702, 3703};
    for (SInt16 id = 3800; id <= 3825; ++id)
        if ((id <= 3807) || (id >= 3811 && id <= 3817 && id != 3814) || id >= 3821)
            lists.push_back(id);
    for (SInt16 id : lists) {
        Str255 redo, undo;
        // Item 1 of each list is the Redo text and item 2 the Undo text; behind the five-character
        // prefix both must read the same.
        GetIndString(redo, id, 1);
        GetIndString(undo, id, 2);
        EXPECT_EQ(Text(redo).rfind("Redo ", 0), 0u) << id;
        EXPECT_EQ(Text(undo).rfind("Undo ", 0), 0u) << id;
        EXPECT_EQ(Text(redo).substr(5), Text(undo).substr(5)) << id;
    }
}

} // namespace
