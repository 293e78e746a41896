// The Effect menu and the effect modifiers on a project document, headless: which selections
// enable and check them, the effect that the current site has or cannot take, and each change
// given to every selected site as one undoable step.

#include "GUI/ObjectCommands/EffectCommands/EffectCommandsFixture.h"

#include "GUI/ObjectCommands/EffectCommands/SEffectCommand.h"
#include "GUI/ObjectCommands/EffectCommands/SFlipCommand.h"
#include "GUI/ObjectCommands/EffectCommands/SKeepInFrameCommand.h"
#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Platform/Events/Events.h"
#include "Support/ThrowsCode.h"

#include <string>

namespace {

using namespace EffectCommandsTest;

// Each test builds a sign with Project, selects sites by their place from 1, then asks the pane
// for a command's status or has it process the command. Changes are judged by comparing whole Look
// snapshots, so an undo must bring back colours, gradient and modifier as well as the effect. The
// commands hang on the pane of the current document, which is why Project adds them anew for each
// sign and the table-driven tests call CloseAll before the next case. The last test skips the menu
// and runs an edit action itself, to see an edit fail.
enum : CommandT {
    cmd_Thick = 3511,
    cmd_Thicker = 3512,
    cmd_Cutout = 3513,
    cmd_FlipHorizontal = 3514,
    cmd_KeepInFrame = 3515,
    cmd_EffectList = 3530,
};

// Items of the Effect menu: the plain effect, the plain effect of several colours (texts
// only), the drop shadow (not for shapes) and the block.
constexpr SInt16 kPlainItem = 1, kColouredItem = 2, kShadowItem = 10, kBlockItem = 15;
// A text site given this effect code has kShadowItem checked, so the two constants must change
// together.
constexpr UInt16 kShadow = 0x3020;

class EffectMenu : public EffectCommandsFixture {
protected:
    // Sign has to come first, since the commands are attached to the pane of the document it
    // makes.
    void Project(const std::vector<Made>& made) {
        Sign(made);
        new SEffectCommandAttachment(&Pane(), cmd_EffectList, 3531);
        // Only the first pair is spelled out because the list takes its element type from it. The
        // masks are therefore int and need the cast to UInt16.
        for (const auto& [command, mask] :
             {std::pair{cmd_Thick, 0x0004}, {cmd_Thicker, 0x0008}, {cmd_Cutout, 0x0400}})
            new SToggleEffectModifierCommandAttachment(&Pane(), command, UInt16(mask));
        new SFlipCommandAttachment(&Pane(), cmd_FlipHorizontal);
        new SKeepInFrameCommandAttachment(&Pane(), cmd_KeepInFrame);
    }
};

// The selection holds places from 1, not indexes from 0. The four statuses are those of the menu
// title and of items 1, 2 and 10.
struct MenuCase {
    const char* what;
    std::vector<Made> sites;
    std::vector<size_t> selected;
    Status title, plain, coloured, shadow;
};

TEST_F(EffectMenu, ItemsAreEnabledForWhatTheCurrentSiteCanTakeAndItsOwnChecked) {
    // A single unsuitable item goes off by itself, as the shadow does for a shape. An empty
    // selection, a group, a graphic among the selected sites or a text's gradient turns off the
    // title too.
    const MenuCase cases[] = {
        {"nothing selected", {{kTextSite}}, {}, kOff, kOff, kOff, kOff},
        {"a text with a shadow", {{kTextSite, 0, kShadow}}, {1}, kOn, kOn, kOn, kChecked},
        // The title stays enabled whatever the site cannot take.
        {"a plain shape", {{kShapeSite}}, {1}, kOn, kChecked, kOff, kOff},
        {"a group", {{kGroupSite, 1}, {kShapeSite}}, {1}, kOff, kOff, kOff, kOff},
        {"a text beside a graphic", {{kTextSite}, {kGraphicSite}}, {1, 2}, kOff, kOff, kOff, kOff},
        {"a graphic", {{kGraphicSite}}, {1}, kOff, kOff, kOff, kOff},
        {"a text with a gradient", {{kTextSite, 0, 0, 0, 1}}, {1}, kOff, kOff, kOff, kOff},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project(c.sites);
        SelectAt(c.selected);
        EXPECT_EQ(StatusOf(cmd_EffectList), c.title);
        EXPECT_EQ(StatusOf(EffectItem(kPlainItem)), c.plain);
        EXPECT_EQ(StatusOf(EffectItem(kColouredItem)), c.coloured);
        EXPECT_EQ(StatusOf(EffectItem(kShadowItem)), c.shadow);
        CloseAll();
    }
}

struct ModifierCase {
    const char* what;
    std::vector<Made> sites;
    std::vector<size_t> selected;
    Status thick, flip, keep;
};

TEST_F(EffectMenu, ModifiersFollowTheCurrentSiteAndTheSelection) {
    // The values of a site follow the order of Made's fields, so 0x8204 is a modifier: 0x8000 for
    // keep in frame, 0x0200 for flip and 0x0004 for thick, which checks all three. In the mixed
    // selections one graphic is enough to turn Thick off, while Keep In Frame goes by the first
    // site: on for a text beside a graphic, off for a graphic beside a shape.
    const ModifierCase cases[] = {
        {"a text fitting its frame", {{kTextSite}}, {1}, kOn, kOn, kOn},
        {"a text of 12 points", {{kTextSite, 0, 0, 0, 0, 0, 12}}, {1}, kOn, kOn, kOff},
        {"a graphic", {{kGraphicSite, 0, 0, 0, 0, 12}}, {1}, kOff, kOn, kOff},
        {"a graphic of category 200", {{kGraphicSite, 0, 0, 0, 0, 200}}, {1}, kOff, kOff, kOff},
        {"a text beside a graphic", {{kTextSite}, {kGraphicSite}}, {1, 2}, kOff, kOn, kOn},
        {"a graphic beside a shape", {{kGraphicSite}, {kShapeSite}}, {1, 2}, kOff, kOn, kOff},
        {"a flipped shape kept in its frame",
         {{kShapeSite, 0, 0, 0x8204}},
         {1},
         kChecked,
         kChecked,
         kChecked},
        {"a shape with a gradient", {{kShapeSite, 0, 0, 0, 2}}, {1}, kOff, kOff, kOff},
        {"a group", {{kGroupSite, 1}, {kShapeSite}}, {1}, kOff, kOff, kOff},
        {"nothing selected", {{kShapeSite}}, {}, kOff, kOff, kOff},
    };
    for (const ModifierCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project(c.sites);
        SelectAt(c.selected);
        EXPECT_EQ(StatusOf(cmd_Thick), c.thick);
        EXPECT_EQ(StatusOf(cmd_FlipHorizontal), c.flip);
        EXPECT_EQ(StatusOf(cmd_KeepInFrame), c.keep);
        CloseAll();
    }
}

TEST_F(EffectMenu, TheSitesOwnEffectDoesNothingAndOneItCannotTakeBeeps) {
    Project({{kTextSite, 0, kShadow}, {kShapeSite}});
    const std::vector<Look> before = Looks();
    SelectAt({1});
    // The command counts as handled though nothing changes; the same holds for the refused effect
    // below, where the beep is the only difference.
    EXPECT_TRUE(Pane().ProcessCommand(EffectItem(kShadowItem)));
    EXPECT_EQ(Looks(), before);
    EXPECT_FALSE(CanUndo());

    SelectAt({2});
    // The counter keeps running, so the check is on its growth by one and not on its value.
    const UInt32 beeps = SysBeepCount();
    EXPECT_TRUE(Pane().ProcessCommand(EffectItem(kShadowItem)));
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    EXPECT_EQ(Looks(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(EffectMenu, AnEffectGoesToEverySelectedSiteUndoneAndRedoneInOneStep) {
    Project({{kTextSite, 0, kShadow}, {kShapeSite}, {kSymbolSite}});
    SelectAt({1, 2});
    const std::vector<Look> before = Looks();
    // Menu items count from 1 and the site's menu data from 0, so item 15 is entry 14.
    const UInt16 block = SSiteMenuData(*At(1))[kBlockItem - 1].code;

    ASSERT_TRUE(Pane().ProcessCommand(EffectItem(kBlockItem)));
    const std::vector<Look> after = Looks();
    EXPECT_EQ(after[0].effect, block);
    EXPECT_EQ(after[1].effect, block);
    EXPECT_EQ(after[2], before[2]) << "a site not selected stays";
    EXPECT_EQ(StatusOf(EffectItem(kBlockItem)), kChecked);
    EXPECT_EQ(UndoText(), "Undo Effect");

    Undo();
    EXPECT_EQ(Looks(), before);
    Redo();
    EXPECT_EQ(Looks(), after);
    // A second undo after the redo shows that the redone step can itself be taken back in full.
    Undo();
    EXPECT_EQ(Looks(), before);
}

struct ToggleCase {
    CommandT command;
    UInt16 bit;
    const char* undo;
};

TEST_F(EffectMenu, AModifierTurnsEachSitesBitOverUndoneInOneStep) {
    const ToggleCase cases[] = {{cmd_Thick, 0x0004, "Undo Thick"},
                                {cmd_Thicker, 0x0008, "Undo Thicker"},
                                {cmd_Cutout, 0x0400, "Undo Cutout"},
                                {cmd_FlipHorizontal, 0x0200, "Undo Flip Horizontal"},
                                {cmd_KeepInFrame, 0x8000, "Undo Keep In Frame"}};
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.undo);
        // The shape starts with the bit and the symbol without it. For Thick the shape loses
        // 0x0004 while the symbol gains it; setting one common value for both would fail here.
        Project({{kShapeSite, 0, 0, c.bit}, {kSymbolSite}});
        SelectAt({1, 2});
        const std::vector<Look> before = Looks();
        ASSERT_TRUE(Pane().ProcessCommand(c.command));
        // Sites that differed still differ.
        EXPECT_EQ(At(1)->GetSite().modifier, before[0].modifier ^ c.bit);
        EXPECT_EQ(At(2)->GetSite().modifier, before[1].modifier ^ c.bit);
        EXPECT_EQ(UndoText(), c.undo);
        const std::vector<Look> after = Looks();
        Undo();
        EXPECT_EQ(Looks(), before);
        Redo();
        EXPECT_EQ(Looks(), after);
        CloseAll();
    }
}

TEST_F(EffectMenu, AnEffectOfNoClassFailsEndingTheEditAndLeavesNoUndo) {
    // The maker is static and outlives the document, so it has to be taken out again at the end.
    SVexStruct::InstallMaker(kSymbolSite, SitesTest::RecordingStructure::Make);
    Project({{kShapeSite, 0, 0x5000}});
    SelectAt({1});
    const std::vector<Look> before = Looks();
    // An arbitrary marker: if the structure records a level while the failed edit is being ended,
    // the marker is overwritten.
    SitesTest::RecordingStructure::sLevelSeen = 0x1234;
    // Running the action directly lets the test pass 0x8000 without needing a menu item for it,
    // and lets the error with code 7 reach the check.
    auto action = std::make_unique<SEditEffectAction>(3531, &Pane(), 0x8000, Model().CustomColors(),
                                                      Model().CustomClass());
    EXPECT_THROWS_CODE(action->EditSitesAndUpdate(), 7);
    EXPECT_NE(SitesTest::RecordingStructure::sLevelSeen, 0x1234) << "the edit was ended";
    EXPECT_EQ(Looks(), before);
    EXPECT_FALSE(CanUndo());
    CloseAll();
    // The checks above are EXPECTs, which carry on after a failure, so a failed one does not leave
    // the recording maker in place for later tests.
    SVexStruct::InstallMaker(kSymbolSite, nullptr);
}

} // namespace
