/*
 * Runs the effect and shape registries through one set of checks on small menus built in memory,
 * then tests the lists and the broadcast that belong to effects alone. A table of callbacks hides
 * the two unrelated classes behind a void pointer, so the parameterized test can make, question
 * and destroy either one. The menus and the bar must exist before the lookups, as commands are
 * matched against the items of the menu. Each registry is also reachable through a shared pointer,
 * which is set while it lives and null before and after.
 */
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"

#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Support/CaseNames.h"

#include <functional>
#include <string>

namespace {

using namespace AppTestSupport;

constexpr SInt16 kEffectMenu = 142;
constexpr SInt16 kShapeMenu = 143;

// The length byte tells how many characters to take, so an empty Pascal string gives an empty
// result.
std::string Text(const UInt8* name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// A synthetic command stands for a menu and an item number, which is how items without a command
// of their own are told apart.
CommandT Synthetic(SInt16 menu, SInt16 item) {
    return LCommander::SyntheticCommandForMenuItem(menu, item);
}

// The effect and shape registries answer their menus alike.
struct MenuRegistry {
    const char* name;
    SInt16 menuID;
    // The object made here has to go to destroy of the same entry, since only that one casts the
    // pointer back to the right class.
    std::function<void*()> make;
    std::function<void(void*)> destroy;
    // Gives the registry that is alive at the moment, or null if there is none.
    std::function<void*()> shared;
    std::function<UInt16(void*)> count;
    std::function<std::string(void*, SInt16)> itemName;
    std::function<CommandT(void*, SInt16)> command;
    std::function<bool(void*, CommandT)> isMenuCommand;
    // Gives the item number from 1, or 0 for a command that is not the menu's.
    std::function<SInt16(void*, CommandT)> indexFromCommand;
};

const MenuRegistry kRegistries[] = {
    {"effects", kEffectMenu, [] { return static_cast<void*>(new SEffectRegistry(kEffectMenu)); },
     [](void* r) { delete static_cast<SEffectRegistry*>(r); },
     [] { return static_cast<void*>(SEffectRegistry::Registry()); },
     [](void* r) { return static_cast<SEffectRegistry*>(r)->CountEffects(); },
     [](void* r, SInt16 i) {
         Str255 name;
         return Text(static_cast<SEffectRegistry*>(r)->GetEffectName(i, name));
     },
     [](void* r, SInt16 i) { return static_cast<SEffectRegistry*>(r)->GetEffectCommand(i); },
     [](void* r, CommandT c) { return static_cast<SEffectRegistry*>(r)->IsEffectCommand(c); },
     [](void* r, CommandT c) { return static_cast<SEffectRegistry*>(r)->IndexFromCommand(c); }},
    {"shapes", kShapeMenu, [] { return static_cast<void*>(new SShapeRegistry(kShapeMenu)); },
     [](void* r) { delete static_cast<SShapeRegistry*>(r); },
     [] { return static_cast<void*>(SShapeRegistry::Registry()); },
     [](void* r) { return static_cast<SShapeRegistry*>(r)->CountShapes(); },
     [](void* r, SInt16 i) {
         Str255 name;
         return Text(static_cast<SShapeRegistry*>(r)->GetShapeName(i, name));
     },
     [](void* r, SInt16 i) { return static_cast<SShapeRegistry*>(r)->GetShapeCommand(i); },
     [](void* r, CommandT c) { return static_cast<SShapeRegistry*>(r)->IsShapeCommand(c); },
     [](void* r, CommandT c) { return static_cast<SShapeRegistry*>(r)->ShapeFromCommand(c); }},
};

class MenuRegistryTest : public AppTest, public ::testing::WithParamInterface<MenuRegistry> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AddBytes("MENU", kEffectMenu, MenuBytes(kEffectMenu, "Effect", {{"Plain"}, {"Shadow"}}));
        AddBytes("MENU", kShapeMenu,
                 MenuBytes(kShapeMenu, "Shape", {{"Flat"}, {"Arch"}, {"Wave"}}));
        // Its item 2 carries a command of its own.
        AddBytes("Mcmd", kShapeMenu, CommandBytes({cmd_UseMenuItem, 3705}));
        // A third menu in the same bar provides synthetic commands that neither registry may take
        // for its own.
        AddBytes("MENU", 146, MenuBytes(146, "Other", {{"A"}, {"B"}, {"C"}}));
        AddBytes("MBAR", 128, MenuBarBytes({kEffectMenu, kShapeMenu, 146}));
        // The new bar makes itself the current one and is found that way, so no pointer to it is
        // kept here.
        new LMenuBar(128);
    }
};

TEST_P(MenuRegistryTest, ItemsAreIndicesFromOneAndOtherMenusCommandsAreNone) {
    const MenuRegistry& r = GetParam();
    // The shared pointer is checked before, during and after the registry's life; a registry left
    // over from another test would fail here.
    EXPECT_EQ(r.shared(), nullptr);
    void* registry = r.make();
    EXPECT_EQ(r.shared(), registry);
    const UInt16 count = r.count(registry);
    // The Effect menu was built with two items and the Shape menu with three.
    EXPECT_EQ(count, r.menuID == kEffectMenu ? 2 : 3);
    EXPECT_EQ(r.itemName(registry, 2), r.menuID == kEffectMenu ? "Shadow" : "Arch");
    for (SInt16 index = 1; index <= SInt16(count); ++index) {
        const CommandT command = r.command(registry, index);
        // Asked by index, the registry gives the synthetic command even for the shape item that
        // carries 3705. The way back differs: that item is no longer found by its synthetic
        // command and gives 0.
        EXPECT_EQ(command, Synthetic(r.menuID, index));
        // An item with a command of its own is found by that command only.
        const bool ownCommand = r.menuID == kShapeMenu && index == 2;
        EXPECT_EQ(r.isMenuCommand(registry, command), !ownCommand) << index;
        EXPECT_EQ(r.indexFromCommand(registry, command), ownCommand ? 0 : index) << index;
    }
    // The four are an item of another menu, an ordinary command, no command, and item 9 of the
    // registry's own menu, which has no such item.
    for (CommandT other :
         {Synthetic(146, 2), CommandT(3530), CommandT(0), Synthetic(r.menuID, 9)}) {
        EXPECT_FALSE(r.isMenuCommand(registry, other)) << other;
        EXPECT_EQ(r.indexFromCommand(registry, other), 0) << other;
    }
    r.destroy(registry);
    EXPECT_EQ(r.shared(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Registries, MenuRegistryTest, ::testing::ValuesIn(kRegistries),
                         DescribedCaseName());

// The count depends only on the code, so no registry or string list is needed, and
// kNoCusEffectCode itself has no names.
TEST(SEffectRegistryLists, EachListHasTheLengthOfItsStretch) {
    struct Expected {
        CusEffectCode code;
        UInt16 count;
    };
    for (const Expected e : {Expected{0, 26}, Expected{10, 8}, Expected{11, 4}, Expected{13, 9},
                             Expected{14, 10}, Expected{15, 4}, Expected{kNoCusEffectCode, 0}}) {
        EXPECT_EQ(SEffectRegistry::GetCustomEffectCodeCount(e.code), e.count) << e.code;
    }
}

class SEffectRegistryNamesTest : public AppTest {};

TEST_F(SEffectRegistryNamesTest, NamesComeFromTheStringListAndNoneBeyondAList) {
    // A string list is a big-endian 16-bit count followed by the strings, each behind its own
    // length byte.
    std::vector<UInt8> list;
    AppendBE16(list, 87);
    for (int item = 1; item <= 87; ++item) {
        const std::string text = "entry " + std::to_string(item);
        list.push_back(UInt8(text.size()));
        list.insert(list.end(), text.begin(), text.end());
    }
    AddBytes("STR#", 10700, list);
    Str255 name;
    // The second number counts from 0 within a list, while the entries count from 1. The lists do
    // not follow each other in code order: the ten names of code 14 end at entry 75, and those of
    // code 11 start right behind them at 76.
    EXPECT_EQ(Text(SEffectRegistry::GetCustomEffectCodeName(name, 0, 0)), "entry 1");
    EXPECT_EQ(Text(SEffectRegistry::GetCustomEffectCodeName(name, 14, 9)), "entry 75");
    EXPECT_EQ(Text(SEffectRegistry::GetCustomEffectCodeName(name, 11, 0)), "entry 76");
    // Code 10 has 8 names, numbered 0 to 7. Number 8 must give an empty text and not the first
    // name of the list that comes next.
    EXPECT_EQ(Text(SEffectRegistry::GetCustomEffectCodeName(name, 10, 8)), "");
    EXPECT_EQ(Text(SEffectRegistry::GetCustomEffectCodeName(name, kNoCusEffectCode, 0)), "");
}

TEST(SEffectRegistryBroadcast, UseSiteTellsTheListenersTheEffectCode) {
    struct Listener : LListener {
        void ListenToMessage(MessageT message, void* param) override {
            // The parameter is read as an effect code only when the message is msg_UseSite;
            // another message sets the result to 0.
            heard = message == SEffectRegistry::msg_UseSite ? *static_cast<UInt16*>(param) : 0;
        }
        UInt16 heard = 0;
    } listener;
    // The listener is declared first and so outlives the registry that broadcasts to it.
    SEffectRegistry registry(kEffectMenu);
    registry.AddListener(&listener);
    registry.UseSite(0x0123);
    EXPECT_EQ(listener.heard, 0x0123);
}

} // namespace
