// The colour modifier, preset colour, colour-set and layer commands on a project document,
// headless: their status over selections, what each changes of the selected sites, and each
// change undone and redone as one step.

#include "GUI/ObjectCommands/ColorCommands/SColorCommand.h"
#include "GUI/ObjectCommands/ColorCommands/SColorModifierCommands.h"
#include "GUI/ObjectCommands/ColorCommands/SLayerCommands.h"

#include "Drawlib/d_classes.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colorset.h"
#include "GUI/EditCommands/Arrange/RestyleFixture.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "Platform/Framework/LCommander.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using RestyleTest::kChecked;
using RestyleTest::kOff;
using RestyleTest::kOn;
using RestyleTest::Status;

// The last two are bases: base + 1 + n stands for layer n or colour n, counted from 0. So 4103
// chooses layer 2 and 4278 gives colour 77, while the base itself changes nothing when run.
constexpr CommandT cmd_Background = 3611, cmd_Reversed = 3612, cmd_Lightened = 3613,
                   cmd_Colorsets = 3630, cmd_PresetColors = 3641, cmd_SelectLayer = 4100,
                   cmd_LayerColor = 4200;
constexpr ResIDT kColorMenu = 140;
constexpr UInt16 kTextTyped = 0x20;
constexpr UInt16 kOwnGraphic = 0xF000;
constexpr UInt16 kGraphicLightened = 0x4000;
// An effect of six stripes.
constexpr UInt16 kStripes = 2;

CommandT ColorItem(SInt16 item) {
    return LCommander::SyntheticCommandForMenuItem(kColorMenu, item);
}
// The item of canned colour set s (from 1).
CommandT SetItem(SInt16 set) {
    // Sets follow four other items of the menu, so set 1 is item 5 and set 3 is item 7.
    return ColorItem(SInt16(set + 4));
}
// The set number lies above the modifier bits, so a modifier can be turned over with an exclusive
// or without touching the set, and shifting the word right gives the set back.
constexpr UInt16 Word(UInt16 set, UInt16 modifiers = 0) {
    return UInt16(set << kColorsetNumberShift | modifiers);
}

// A site of the panel: its kind (a group holds the sites after it) and its colours.
struct Made {
    // Most tests fill these fields by position, so their order is part of every such table; a new
    // field can only go at the end without shifting the values.
    UInt16 kind;
    UInt16 members = 0;
    // A canned colour-set word (0: left as made); a graphic is in its own colours unless told.
    UInt16 colorSet = 0;
    UInt16 category = 0;
    UInt16 graphicColor = 0;
    // kSolidFill stands for no gradient: Sign then leaves the fill style of the site alone.
    FillStyle gradient = kSolidFill;
    bool ownColors = true;
    UInt16 effect = 0;
};

class ColorCommands : public RestyleTest::RestyleFixture<SColorRegistry, kColorMenu> {
protected:
    // Builds the document and then hangs a set of command attachments on its pane. A test that
    // signs more than once calls CloseAll in between, so that each document starts with its own
    // attachments.
    void Sign(const std::vector<Made>& made) {
        MakeSign(made, [](SSite& site, const Made& m) {
            site.SetMiscGraphicCategory(m.category);
            site.SetEffectCode(m.effect);
            // The colour set goes in before the choice of own colours below, so that for a graphic
            // the flag in Made has the last word.
            if (m.colorSet != 0) site.SetColorSet(m.colorSet, nullptr, kNoCustomColorset, nullptr);
            if (m.kind == kGraphicSite) {
                site.SetMiscGraphicColor(m.graphicColor);
                m.ownColors ? site.SetDefaultColor() : site.SetNotDefaultColor();
            }
            if (m.gradient != kSolidFill) site.SetGradientStyle(m.gradient);
        });
        new SBackgroundCommandAttachment(&Pane(), cmd_Background);
        new SReversedCommandAttachment(&Pane(), cmd_Reversed);
        new SLightenedCommandAttachment(&Pane(), cmd_Lightened);
        new SPresetColorsCommandAttachment(&Pane(), cmd_PresetColors);
        new SColorCommandAttachment(&Pane(), cmd_Colorsets, 3631);
        new SSelectLayerCommandAttachment(&Pane(), cmd_SelectLayer, 4100);
        new SLayerColorCommandAttachment(&Pane(), cmd_LayerColor, 4200);
    }

    // GetColorSet also fills in the colours and the class, which are dropped here; only the
    // returned word of set number and modifiers counts.
    UInt16 WordOf(size_t place) {
        UInt8 colors[kSiteColorCount];
        SInt16 colorClass = kNoCustomColorset;
        return At(place)->GetColorSet(colors, colorClass, nullptr);
    }
    // Returns a copy, so a list taken before a command can be compared with the site after the
    // command has written to it.
    std::vector<UInt8> ColorsOf(size_t place) {
        const UInt8* c = At(place)->GetColorSetColors();
        return {c, c + kSiteColorCount};
    }
    // Asks for the status only to get the item's name. The name is a Pascal string with its length
    // in byte 0, and it starts zeroed, so a command that sets no name gives an empty string.
    std::string NameOf(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        Pane().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    // Asserts only that the pane handled the command, not that anything changed; tests of commands
    // without effect rely on this. A failed assertion leaves Run but not the calling test, which
    // goes on.
    void Run(CommandT command) { ASSERT_TRUE(Pane().ProcessCommand(command)) << command; }
};

// One selection and the status expected of each command; set3 is the menu item of canned set 3.
// Places in selected count from 1, as in At.
struct StatusCase {
    const char* what;
    std::vector<Made> sites;
    std::vector<size_t> selected;
    bool typing;
    Status background, reversed, lightened, preset, set3;
};

TEST_F(ColorCommands, ModifiersPresetAndColorSetsFollowTheSelection) {
    const Made text3{kTextSite, 0, Word(3)};
    // A gradient turns the three modifiers off but leaves the colour sets on. A group anywhere in
    // the selection turns off the modifiers and Preset Colors. Set 3 is checked when the first
    // selected site has it, even beside a graphic or a group, while Preset Colors is on but
    // unchecked for a text with a graphic in its own colours.
    const StatusCase cases[] = {
        {"nothing selected", {text3}, {}, false, kOff, kOff, kOff, kOff, kOff},
        {"a text of set 3", {text3}, {1}, false, kOn, kOn, kOn, kOff, kChecked},
        {"a text of set 3 with background",
         {{kTextSite, 0, Word(3, kColorsetBackground)}},
         {1},
         false,
         kChecked,
         kOn,
         kOn,
         kOff,
         kChecked},
        {"a lightened text of set 3",
         {{kTextSite, 0, Word(3, kColorsetLightened)}},
         {1},
         false,
         kOn,
         kOn,
         kChecked,
         kOff,
         kChecked},
        {"a text of set 3 while typing", {text3}, {1}, true, kOff, kOn, kOn, kOff, kChecked},
        {"a text of set 2", {{kTextSite, 0, Word(2)}}, {1}, false, kOn, kOn, kOn, kOff, kOn},
        {"a text with a gradient",
         {{kTextSite, 0, Word(3), 0, 0, kLinearGradientFill}},
         {1},
         false,
         kOff,
         kOff,
         kOff,
         kOff,
         kOn},
        {"a graphic in its own colours",
         {{kGraphicSite, 0, 0, 12}},
         {1},
         false,
         kOff,
         kOn,
         kOn,
         kChecked,
         kOn},
        {"a lightened graphic in its own colours",
         {{kGraphicSite, 0, 0, 12, kGraphicLightened}},
         {1},
         false,
         kOff,
         kOn,
         kChecked,
         kChecked,
         kOn},
        {"a text and a graphic",
         {text3, {kGraphicSite, 0, 0, 12}},
         {1, 2},
         false,
         kOff,
         kOn,
         kOn,
         kOn,
         kChecked},
        {"a group", {{kGroupSite, 1}, text3}, {1}, false, kOff, kOff, kOff, kOff, kOn},
        {"a group among the selection",
         {text3, {kGroupSite, 1}, text3},
         {1, 2},
         false,
         kOff,
         kOff,
         kOff,
         kOff,
         kChecked},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.sites);
        SelectAt(c.selected);
        // Typing takes away Background alone: the same text without typing has it on, and every
        // other status stays equal.
        if (c.typing) Model().SetEditInputState(kTextTyped);
        EXPECT_EQ(StatusOf(cmd_Background), c.background);
        EXPECT_EQ(StatusOf(cmd_Reversed), c.reversed);
        EXPECT_EQ(StatusOf(cmd_Lightened), c.lightened);
        EXPECT_EQ(StatusOf(cmd_PresetColors), c.preset);
        EXPECT_EQ(StatusOf(SetItem(3)), c.set3);
        // The title of the colour sets is enabled together with the items but never takes their
        // check mark, so a checked set 3 still expects plain kOn here.
        EXPECT_EQ(StatusOf(cmd_Colorsets), c.set3.enabled ? kOn : kOff);
        CloseAll();
    }
}

// Graphic categories whose colours stay as they are: Reversed leaves out 238 to 244 and 246,
// Lightened also the fixed category 200 (which Reversed leaves out too, since the selection
// holds the graphic).
TEST_F(ColorCommands, ModifiersLeaveOutTheGraphicCategoriesOfFixedColours) {
    struct Case {
        UInt16 category;
        bool enabled;
    };
    // The values sit on both sides of each limit: 237 and 247 are just outside, and 245 is the gap
    // between 244 and 246. One expected answer serves both commands.
    for (const Case c : {Case{200, false}, Case{237, true}, Case{238, false}, Case{241, false},
                         Case{244, false}, Case{245, true}, Case{246, false}, Case{247, true}}) {
        SCOPED_TRACE(c.category);
        Sign({{kGraphicSite, 0, 0, c.category}});
        SelectAt({1});
        EXPECT_EQ(StatusOf(cmd_Reversed).enabled, c.enabled);
        EXPECT_EQ(StatusOf(cmd_Lightened).enabled, c.enabled);
        CloseAll();
    }
}

TEST_F(ColorCommands, EachModifierTurnsItsBitOverInOneUndoableStep) {
    struct Case {
        CommandT command;
        UInt16 bit;
        const char* undo;
    };
    for (const Case c : {Case{cmd_Background, kColorsetBackground, "Undo Background"},
                         Case{cmd_Reversed, kColorsetReversed, "Undo Reversed Colors"},
                         Case{cmd_Lightened, kColorsetLightened, "Undo Lightened Colors"}}) {
        SCOPED_TRACE(c.undo);
        // Six stripes, so that reversed lists differ from the lists themselves.
        Sign({{.kind = kTextSite, .colorSet = Word(3), .effect = kStripes},
              {.kind = kTextSite, .colorSet = Word(5, kColorsetLightened), .effect = kStripes}});
        SelectAt({1, 2});
        Run(c.command);
        // The first site starts without modifiers, so the word gains exactly the bit of the
        // command and keeps set 3.
        EXPECT_EQ(WordOf(1), Word(3, c.bit));
        // For Lightened the two equal bits cancel and leave plain Word(5); for the other commands
        // the site keeps its lightened bit and gains the new one.
        EXPECT_EQ(WordOf(2), Word(5, kColorsetLightened ^ c.bit)) << "each site its own bit";
        // The mark follows the first site: after Lightened the second one is no longer lightened,
        // yet the command is checked.
        EXPECT_EQ(StatusOf(c.command), kChecked);
        EXPECT_EQ(UndoText(), c.undo);
        Undo();
        EXPECT_EQ(WordOf(1), Word(3));
        EXPECT_EQ(WordOf(2), Word(5, kColorsetLightened));
        Redo();
        EXPECT_EQ(WordOf(1), Word(3, c.bit));
        Undo();
        // A single undo leaves nothing more to undo, so the change of both sites was recorded as
        // one step.
        EXPECT_FALSE(CanUndo());
        CloseAll();
    }
}

// A graphic in its own colours keeps them: Lightened turns its graphic colour's bit over and
// back, and the other modifier stays.
TEST_F(ColorCommands, LightenedTurnsOverTheGraphicColourOfGraphicsInTheirOwnColours) {
    // The mask is 0x6000. The first graphic goes from 0x6000 to 0x2000 and the second from 0 to
    // 0x4000; comparing under the mask ignores the other bits of the graphic colour.
    constexpr UInt16 kBoth = kGraphicLightened | 0x2000;
    Sign({{kGraphicSite, 0, 0, 12, kBoth}, {kGraphicSite, 0, 0, 12}});
    SelectAt({1, 2});
    // Only the first graphic is lightened here, and it decides the mark. After the command the
    // second is the lightened one, and the status falls back to kOn.
    ASSERT_EQ(StatusOf(cmd_Lightened), kChecked);
    Run(cmd_Lightened);
    EXPECT_EQ(At(1)->MiscGraphicColor() & kBoth, 0x2000);
    EXPECT_EQ(At(2)->MiscGraphicColor() & kBoth, kGraphicLightened);
    for (size_t place : {1u, 2u})
        EXPECT_TRUE(At(place)->DefaultColor()) << place;
    EXPECT_EQ(StatusOf(cmd_Lightened), kOn);
    Undo();
    EXPECT_EQ(At(1)->MiscGraphicColor() & kBoth, kBoth);
    EXPECT_EQ(At(2)->MiscGraphicColor() & kBoth, 0);
}

TEST_F(ColorCommands, BackgroundLeavesAGraphicAsItIs) {
    // The final false puts the graphic in the colours of set 3 instead of its own, so the test
    // covers a graphic that has a colour set and not just one in preset colours.
    Sign({{kGraphicSite, 0, Word(3), 12, 0, kSolidFill, false}});
    SelectAt({1});
    const std::vector<UInt8> before = ColorsOf(1);
    Run(cmd_Background);
    EXPECT_EQ(ColorsOf(1), before);
    // The command is handled, but as no site changes it must not leave an empty step behind.
    EXPECT_FALSE(CanUndo());
}

TEST_F(ColorCommands, PresetColorsGiveGraphicsTheirOwnColoursBack) {
    // Both graphics start outside their own colours, with different sets, so the command has
    // something to change at each of them.
    Sign({{kGraphicSite, 0, Word(3), 12, 0, kSolidFill, false},
          {kGraphicSite, 0, Word(2), 12, 0, kSolidFill, false}});
    SelectAt({1, 2});
    Run(cmd_PresetColors);
    for (size_t place : {1u, 2u})
        EXPECT_TRUE(At(place)->DefaultColor()) << place;
    EXPECT_EQ(StatusOf(cmd_PresetColors), kChecked);
    EXPECT_EQ(UndoText(), "Undo Preset Colors");
    Undo();
    EXPECT_FALSE(At(1)->DefaultColor());
    EXPECT_FALSE(At(2)->DefaultColor());
    Redo();
    EXPECT_TRUE(At(2)->DefaultColor());
}

TEST_F(ColorCommands, AColourSetKeepsTheCurrentSitesModifiers) {
    // The modifiers differ on purpose: the first site is lightened and the second is not, so the
    // result shows whose modifiers were used.
    Sign({{kTextSite, 0, Word(1, kColorsetLightened)}, {kTextSite, 0, Word(2)}});
    SelectAt({1, 2});
    Run(SetItem(3));
    EXPECT_EQ(WordOf(1), Word(3, kColorsetLightened));
    EXPECT_EQ(WordOf(2), Word(3, kColorsetLightened)) << "the current site's modifiers";
    EXPECT_EQ(StatusOf(SetItem(3)), kChecked);
    EXPECT_EQ(StatusOf(SetItem(1)), kOn);
    EXPECT_EQ(UndoText(), "Undo Color Set");
    Undo();
    EXPECT_EQ(WordOf(1), Word(1, kColorsetLightened));
    // Undo gives each site its former word, not a common one: the second gets back set 2 without
    // the lightened bit it took over.
    EXPECT_EQ(WordOf(2), Word(2));
    Redo();
    EXPECT_EQ(WordOf(2), Word(3, kColorsetLightened));
}

// Items 3 and 4 both stand for the site's own list: the model's custom colours, class -1.
TEST_F(ColorCommands, TheFirstColourSetItemsGiveTheCustomColours) {
    for (SInt16 item : {3, 4}) {
        SCOPED_TRACE(item);
        Sign({{kTextSite, 0, Word(4)}});
        SelectAt({1});
        // This points at the model's own list, so the loop below changes what the command will
        // read. Entry i becomes 40 + i, which makes each entry different.
        UInt8* custom = Model().CustomColors();
        for (int i = 0; i < kSiteColorCount; ++i)
            custom[i] = UInt8(40 + i);
        // Copied before the command runs, so that the expected values do not follow a later change
        // of the model's list.
        const std::vector<UInt8> expected(custom, custom + kSiteColorCount);
        Run(ColorItem(item));
        const SInt16 size = ColorsetSurfaceCount(SInt16(At(1)->GetClass(nullptr)));
        ASSERT_GT(size, 2);
        const std::vector<UInt8> colors = ColorsOf(1);
        // Only the entries that the site's class has surfaces for are compared; what lies behind
        // them in the list is left unchecked.
        EXPECT_EQ(std::vector<UInt8>(colors.begin(), colors.begin() + size),
                  std::vector<UInt8>(expected.begin(), expected.begin() + size));
        EXPECT_EQ(WordOf(1) >> kColorsetNumberShift, 0);
        Undo();
        EXPECT_EQ(WordOf(1), Word(4));
        CloseAll();
    }
    // The two fixed items are no colour commands, and the title colours nothing.
    Sign({{kTextSite, 0, Word(4)}});
    SelectAt({1});
    // Calls ProcessCommand directly because these items must be refused, where Run would fail. The
    // title below is different: it is handled and still changes nothing.
    for (SInt16 item : {1, 2})
        EXPECT_FALSE(Pane().ProcessCommand(ColorItem(item))) << item;
    Run(cmd_Colorsets);
    EXPECT_EQ(WordOf(1), Word(4));
    EXPECT_FALSE(CanUndo());
}

// The program's Colors menu: Preset Colors, then the site's own list (items 3 and 4), one item
// per canned colour set, and Customize, which is no colour set.
TEST_F(ColorCommands, TheColorsMenuHoldsEveryCannedColourSet) {
    const LMenu* menu = mBar->FetchMenu(kColorMenu);
    ASSERT_NE(menu, nullptr);
    const SInt16 count = menu->CountItems();
    // The five extra items are Preset Colors, item 2, the two items for the site's own list, and
    // Customize at the end.
    ASSERT_EQ(count, kCannedColorsetCount + 5);
    EXPECT_EQ(menu->CommandFromIndex(1), cmd_PresetColors);
    EXPECT_FALSE(mRegistry->IsColorCommand(menu->CommandFromIndex(count)));
    struct Item {
        SInt16 item;
        SInt16 set;
    };
    // The last canned set stands just before Customize. With 37 sets the menu has 42 items, and
    // item 41 gives set 41 - 4 = 37.
    for (const Item i : {Item{3, 0}, Item{4, 0}, Item{5, 1}, Item{SInt16(count - 1), 37}}) {
        const CommandT command = menu->CommandFromIndex(i.item);
        EXPECT_EQ(command, ColorItem(i.item));
        EXPECT_TRUE(mRegistry->IsColorCommand(command)) << i.item;
        EXPECT_EQ(mRegistry->ColorsetFromCommand(command), i.set) << i.item;
    }
}

TEST_F(ColorCommands, LayersOfATextAreChosenWithoutAnUndoStep) {
    Sign({{kTextSite, 0, Word(3)}});
    SelectAt({1});
    const SInt16 count = ColorsetSurfaceCount(SInt16(At(1)->GetClass(nullptr)));
    ASSERT_GT(count, 2);
    const Status layers = StatusOf(cmd_SelectLayer);
    EXPECT_TRUE(layers.enabled);
    // On the base command the mark is a number, not a check mark: here it is how many layers the
    // site has.
    EXPECT_EQ(layers.mark, count);
    Str255 name;
    SColorRegistry::GetSurfaceName(name, SInt16(At(1)->GetClass(nullptr)), 0, 2);
    // Layer 2 counts from 0 and so belongs to base + 3; the name must be the one the registry
    // gives that surface for the site's class.
    EXPECT_EQ(NameOf(cmd_SelectLayer + 3), std::string(reinterpret_cast<char*>(name + 1), name[0]));

    Run(cmd_SelectLayer + 3);
    EXPECT_EQ(At(1)->GetCurrentSurface(), 2);
    EXPECT_EQ(StatusOf(cmd_SelectLayer + 3), kChecked);
    EXPECT_EQ(StatusOf(cmd_SelectLayer + 1), kOn);
    // The base of the layer colours reports the current layer's colour as its mark, so it changes
    // with the choice of layer.
    EXPECT_EQ(StatusOf(cmd_LayerColor).mark, At(1)->Color(2));
    EXPECT_FALSE(CanUndo());

    // Past the layers: disabled, and choosing it changes nothing.
    EXPECT_EQ(StatusOf((cmd_SelectLayer + count + 1)), kOff);
    // The layers take base + 1 to base + count, so this is the first command past them. It must
    // still be handled, and layer 2 must stay current after it and after the base command.
    Run((cmd_SelectLayer + count + 1));
    Run(cmd_SelectLayer);
    EXPECT_EQ(At(1)->GetCurrentSurface(), 2);
}

// The current layer's colour goes into the current site's list, and every selected site takes
// that whole list.
TEST_F(ColorCommands, ALayerColourGivesEverySelectedSiteTheCurrentSitesList) {
    // Two different sets, so that a site taking the whole list can be told from one that has only
    // a single entry changed.
    Sign({{kTextSite, 0, Word(3)}, {kTextSite, 0, Word(7)}});
    SelectAt({1, 2});
    Run(cmd_SelectLayer + 3);
    const std::vector<UInt8> first = ColorsOf(1), second = ColorsOf(2);
    constexpr UInt8 kColor = 77;
    // If the layer had this colour already, the command would change nothing at the first site and
    // the checks below would prove little.
    ASSERT_NE(first[2], kColor);
    Run(cmd_LayerColor + 1 + kColor);
    std::vector<UInt8> expected = first;
    expected[2] = kColor;
    EXPECT_EQ(ColorsOf(1), expected);
    EXPECT_EQ(ColorsOf(2), expected);
    EXPECT_EQ(StatusOf(cmd_LayerColor + 1 + kColor), kChecked);
    EXPECT_EQ(StatusOf(cmd_LayerColor).mark, kColor);
    Str255 name;
    mRegistry->GetColorName(name, kColor);
    EXPECT_EQ(NameOf(cmd_LayerColor + 1 + kColor),
              std::string(reinterpret_cast<char*>(name + 1), name[0]));
    EXPECT_EQ(UndoText(), "Undo Layer Color");
    Undo();
    EXPECT_EQ(ColorsOf(1), first);
    EXPECT_EQ(ColorsOf(2), second);
    Redo();
    EXPECT_EQ(ColorsOf(2), expected);
    // The base command itself colours nothing.
    Undo();
    // The undo above restored the first list and emptied the undo history, so a step recorded by
    // the base command would show in CanUndo.
    Run(cmd_LayerColor);
    EXPECT_EQ(ColorsOf(1), first);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ColorCommands, AGradientHasThreeLayersAndNoColourOfNone) {
    Sign({{kTextSite, 0, Word(3), 0, 0, kLinearGradientFill}});
    SelectAt({1});
    // The mark gives three layers for a gradient, whatever number of surfaces the text's class
    // has.
    EXPECT_EQ(StatusOf(cmd_SelectLayer), (Status{true, 3}));
    Str255 name;
    for (SInt16 layer = 0; layer < 3; ++layer) {
        SColorRegistry::GetGradientSurfaceName(name, kLinearGradientFill, layer);
        EXPECT_EQ(NameOf((cmd_SelectLayer + 1 + layer)),
                  std::string(reinterpret_cast<char*>(name + 1), name[0]));
        EXPECT_TRUE(StatusOf((cmd_SelectLayer + 1 + layer)).enabled);
    }
    EXPECT_EQ(StatusOf(cmd_SelectLayer + 4), kOff);
    // Base + 1 stands for colour 0, which is none. A gradient cannot take it, so the colours on
    // offer begin with base + 2.
    EXPECT_EQ(StatusOf(cmd_LayerColor + 1), kOff) << "no colour";
    EXPECT_TRUE(StatusOf(cmd_LayerColor + 2).enabled);

    // Base + 2 is layer 1, the start colour of the gradient. The end and outline are noted first
    // to show that the layer colour leaves them alone.
    Run(cmd_SelectLayer + 2);
    const RGBColor end = At(1)->GradientEnd(), outline = At(1)->GradientOutline();
    constexpr UInt8 kColor = 90;
    Run(cmd_LayerColor + 1 + kColor);
    const RGBColor want = GetDrawLibColor(kColor), start = At(1)->GradientStart();
    EXPECT_EQ(std::vector<int>({start.red, start.green, start.blue}),
              std::vector<int>({want.red, want.green, want.blue}));
    EXPECT_EQ(At(1)->GradientEnd().red, end.red);
    EXPECT_EQ(At(1)->GradientOutline().red, outline.red);
    EXPECT_EQ(StatusOf(cmd_LayerColor).mark, kColor);
    EXPECT_EQ(At(1)->GradientStyle(), kLinearGradientFill);
    Undo();
    EXPECT_NE(At(1)->GradientStart().red, want.red);
    Redo();
    EXPECT_EQ(At(1)->GradientStart().red, want.red);
    // No colour changes no gradient.
    Undo();
    // The gradient change was undone just before, so no step is left and CanUndo tells whether
    // colour 0 recorded one.
    Run(cmd_LayerColor + 1);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ColorCommands, LayersAreOffWithAGroupOrAGraphicInItsOwnColours) {
    struct Case {
        const char* what;
        std::vector<Made> sites;
        std::vector<size_t> selected;
    };
    const Made text3{kTextSite, 0, Word(3)};
    for (const Case& c :
         {Case{"nothing", {text3}, {}},
          Case{"a group among the selection", {text3, {kGroupSite, 1}, text3}, {1, 2}},
          Case{"a graphic in its own colours", {{kGraphicSite, 0, 0, 12}}, {1}}}) {
        SCOPED_TRACE(c.what);
        Sign(c.sites);
        SelectAt(c.selected);
        for (CommandT command :
             {cmd_SelectLayer, (cmd_SelectLayer + 1), cmd_LayerColor, (cmd_LayerColor + 5)})
            EXPECT_EQ(StatusOf(command), kOff) << command;
        // The last site is looked at in each case. With the group that is the text inside it, at
        // place 3, which must not change through its group either.
        const std::vector<UInt8> before = ColorsOf(c.sites.size());
        // The commands are off here, but they can still be sent. The pane must handle them without
        // changing a colour or recording a step.
        Run(cmd_LayerColor + 5);
        EXPECT_EQ(ColorsOf(c.sites.size()), before);
        EXPECT_FALSE(CanUndo());
        CloseAll();
    }
}

TEST_F(ColorCommands, AReadOnlyProjectTakesNoStep) {
    Sign({{kTextSite, 0, Word(3)}});
    SelectAt({1});
    // The project is made read-only only after it is built and selected, so the commands meet a
    // selection they could otherwise change.
    Model().SetReadOnly(true);
    for (CommandT command : {cmd_Background, SetItem(5), (cmd_LayerColor + 9)}) {
        // Run expects the command to be handled even now: a read-only project takes it without
        // changing the site or recording a step.
        Run(command);
        EXPECT_EQ(WordOf(1), Word(3)) << command;
        EXPECT_FALSE(CanUndo()) << command;
    }
}

} // namespace
