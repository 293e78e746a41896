// The Align Text menu and the text modifier commands on a project document, headless: the
// check mark and the dash of the default alignment, which kinds of site enable which commands,
// vertical text by the length of the message, and each change undone and redone as one step.

#include "GUI/ObjectCommands/TextCommands/SChangeAlignmentCommand.h"
#include "GUI/ObjectCommands/TextCommands/SToggleModifierCommand.h"

#include "GUI/ObjectCommands/ShapeCommands/SelectedSitesFixture.h"

#include <string>

namespace {

using namespace SelectedSitesTest;

enum : CommandT {
    cmd_AlignMenu = 3800,
    cmd_LeftAligned = 3801,
    cmd_HorCentered = 3802,
    cmd_RightAligned = 3803,
    cmd_HorLetterJust = 3804,
    cmd_HorWordJust = 3805,
    cmd_HorStretched = 3806,
    cmd_HorDefault = 3807,
    cmd_TopAligned = 3811,
    cmd_VertCentered = 3812,
    cmd_VertJust = 3815,
    cmd_VertDefault = 3817,
    cmd_WordWrap = 3821,
    cmd_Vertical = 3825,
};
constexpr UInt16 kWordWrapBit = 0x0800;
constexpr UInt16 kVerticalBit = 0x4000;

class TextCommands : public SelectedSitesFixture {
protected:
    void Sign(const std::vector<Made>& made) {
        SelectedSitesFixture::Sign(made);
        struct Row {
            CommandT command;
            // The alignment is one byte with the horizontal choice in the high four bits and the
            // vertical one in the low four. The mask picks the half a command replaces, and the
            // value is already in place there: Align Right on 0x12 keeps the 2 and gives 0x22. A
            // half of F means the default. The menu's title has mask 0 and so claims neither half.
            UInt8 mask, value;
        };
        for (const Row r : {Row{cmd_AlignMenu, 0, 0}, Row{cmd_LeftAligned, 0xF0, 0x00},
                            Row{cmd_HorCentered, 0xF0, 0x10}, Row{cmd_RightAligned, 0xF0, 0x20},
                            Row{cmd_HorStretched, 0xF0, 0x50}, Row{cmd_HorDefault, 0xF0, 0xF0},
                            Row{cmd_TopAligned, 0x0F, 0x00}, Row{cmd_VertCentered, 0x0F, 0x01},
                            Row{cmd_VertDefault, 0x0F, 0x0F}})
            new SChangeAlignmentCommandAttachment(&Pane(), r.command, r.mask, r.value);
        // These commands have classes of their own and take no mask or value. The justifications
        // need a site with text, while the stretched alignment in the table above is offered for
        // graphics and symbols too.
        new SHorLetterJustCommandAttachment(&Pane(), cmd_HorLetterJust);
        new SHorWordJustCommandAttachment(&Pane(), cmd_HorWordJust);
        new SVertJustCommandAttachment(&Pane(), cmd_VertJust);
        new SToggleModifierCommandAttachment(&Pane(), cmd_WordWrap, kWordWrapBit);
        new SVerticalCommandAttachment(&Pane(), cmd_Vertical);
    }
};

// A text of fore shape 0 in a straight frame, whose effect and shape default to centred lines
// in the middle (0x11); fore shape 2 defaults to right and middle (0x21).
struct MarkCase {
    UInt8 foreShape;
    UInt8 alignment;
    CommandT command;
    Status status;
};

TEST_F(TextCommands, TheSitesAlignmentIsCheckedAndItsDefaultDashed) {
    // With 0xFF both halves are the default, so the Default item is checked and the choice it
    // resolves to is dashed: centred for shape 0, right for shape 2. With 0x1F the horizontal half
    // is chosen and centred is checked, while the vertical half is still F and keeps its dash.
    // 0x0F and 0xF0 are explicit left and top, since 0 is a choice and not a missing value. The
    // title is enabled without a mark.
    const MarkCase cases[] = {
        {0, 0xFF, cmd_HorDefault, kChecked},  {0, 0xFF, cmd_HorCentered, kDashed},
        {0, 0xFF, cmd_LeftAligned, kOn},      {0, 0xFF, cmd_VertDefault, kChecked},
        {0, 0xFF, cmd_VertCentered, kDashed}, {0, 0xFF, cmd_TopAligned, kOn},
        {2, 0xFF, cmd_RightAligned, kDashed}, {2, 0xFF, cmd_HorCentered, kOn},
        {0, 0x1F, cmd_HorCentered, kChecked}, {0, 0x1F, cmd_HorDefault, kOn},
        {0, 0x1F, cmd_VertCentered, kDashed}, {0, 0x0F, cmd_HorCentered, kOn},
        {0, 0x0F, cmd_LeftAligned, kChecked}, {0, 0xF0, cmd_TopAligned, kChecked},
        {0, 0xF0, cmd_VertCentered, kOn},     {0, 0x5F, cmd_HorStretched, kChecked},
        {0, 0xFF, cmd_AlignMenu, kOn},        {0, 0x11, cmd_AlignMenu, kOn},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << int(c.foreShape) << " alignment "
                                          << int(c.alignment) << " command " << c.command);
        Sign({{kTextSite, 0, 0, c.foreShape, c.alignment}});
        SelectAt({1});
        EXPECT_EQ(StatusOf(c.command), c.status);
        CloseAll();
    }
}

TEST_F(TextCommands, ChoosingTheDefaultsChoiceMovesTheCheckMarkToIt) {
    Sign({{kTextSite}});
    SelectAt({1});
    // The text starts at 0xFF, where centred is already what the default gives. The command must
    // still store it, turning 0xFF into 0x1F, because the stored choice decides between check and
    // dash.
    ASSERT_TRUE(Pane().ProcessCommand(cmd_HorCentered));
    EXPECT_EQ(At(1)->AlignmentX(), 0x10);
    EXPECT_EQ(At(1)->AlignmentY(), 0x0F) << "the vertical choice stays the default";
    EXPECT_EQ(StatusOf(cmd_HorCentered), kChecked);
    EXPECT_EQ(StatusOf(cmd_HorDefault), kOn);
    EXPECT_EQ(UndoText(), "Undo Center");
}

struct KindCase {
    const char* what;
    Made site;
    // The title, left, stretched, letter, word and vertical justification, word wrap.
    std::vector<Status> statuses;
};

TEST_F(TextCommands, JustificationAndModifiersNeedASiteWithText) {
    // The loop reads each row's statuses by the index of the command here. A command added to this
    // list needs a status in every row, or the loop reads past the end of the vector.
    const std::vector<CommandT> commands = {cmd_AlignMenu,     cmd_LeftAligned, cmd_HorStretched,
                                            cmd_HorLetterJust, cmd_HorWordJust, cmd_VertJust,
                                            cmd_WordWrap};
    // Alignment 0x00 is explicit left and top, hence the check on left. In 0x33 both halves are
    // justified, so the letter and vertical items are checked, while the word item is enabled but
    // unmarked. Graphics and symbols take alignment yet none of the justifications or word wrap,
    // and a shape disables the title as well.
    const KindCase cases[] = {
        {"a text, wrapped as it starts",
         {kTextSite, 0, 0, 0, 0x00},
         {kOn, kChecked, kOn, kOn, kOn, kOn, kChecked}},
        {"a justified text without word wrap",
         {kTextSite, 0, 0, 0, 0x33, 0, kWordWrapBit},
         {kOn, kOn, kOn, kChecked, kOn, kChecked, kOn}},
        {"a graphic", {kGraphicSite, 0, 0, 0, 0x00}, {kOn, kChecked, kOn, kOff, kOff, kOff, kOff}},
        {"a symbol", {kSymbolSite, 0, 0, 0, 0x00}, {kOn, kChecked, kOn, kOff, kOff, kOff, kOff}},
        {"a shape", {kShapeSite, 0, 0, 0, 0x00}, {kOff, kOff, kOff, kOff, kOff, kOff, kOff}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sign({c.site});
        SelectAt({1});
        for (size_t i = 0; i < commands.size(); ++i)
            EXPECT_EQ(StatusOf(commands[i]), c.statuses[i]) << commands[i];
        CloseAll();
    }
    // A text would enable all of these commands if it were selected, so it is the empty selection
    // that turns them off.
    Sign({{kTextSite}});
    SelectAt({});
    for (CommandT command : commands)
        EXPECT_EQ(StatusOf(command), kOff) << "nothing selected: " << command;
}

TEST_F(TextCommands, VerticalTextTakesAMessageOfAtMost254Characters) {
    struct Case {
        Made site;
        Status status;
    };
    // The limit lies between 254 and 255 characters, and a text that is vertical already is
    // checked rather than merely enabled. The fixture gives a message to text sites alone, so the
    // graphic's row is about its kind, though its trace shows the default length 4.
    const Case cases[] = {
        {{kTextSite, 0, 0, 0, 0xFF, 0, 0, 254}, kOn},
        {{kTextSite, 0, 0, 0, 0xFF, kVerticalBit, 0, 254}, kChecked},
        {{kTextSite, 0, 0, 0, 0xFF, 0, 0, 255}, kOff},
        {{kGraphicSite}, kOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site.textLength);
        Sign({c.site});
        SelectAt({1});
        EXPECT_EQ(StatusOf(cmd_Vertical), c.status);
        CloseAll();
    }
}

// The action of a command that changes nothing is not posted; the leak check sees that it is
// freed.
TEST_F(TextCommands, AReadOnlyProjectTakesNoStep) {
    // Align Right would turn 0x12 into 0x22, and Word Wrap would clear the bit a text starts with,
    // so either edit would show.
    Sign({{kTextSite, 0, 0, 0, 0x12}});
    SelectAt({1});
    Model().SetReadOnly(true);
    for (CommandT command : {cmd_RightAligned, cmd_WordWrap}) {
        ASSERT_TRUE(Pane().ProcessCommand(command)) << command;
        EXPECT_EQ(At(1)->Alignment(0xFF), 0x12);
        EXPECT_TRUE(At(1)->HasModifier(kWordWrapBit));
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(TextCommands, UndoAndRedoGiveBackEverySelectedSite) {
    struct Case {
        CommandT command;
        const char* undo;
    };
    // Each command changes both sites: right gives 0x22 and 0x21, the vertical default 0x1F and
    // 0x0F, and word wrap goes off in the first and on in the second.
    for (const Case c : {Case{cmd_RightAligned, "Undo Align Right"},
                         Case{cmd_VertDefault, "Undo Default Vertical Alignment"},
                         Case{cmd_WordWrap, "Undo Word Wrap"}}) {
        SCOPED_TRACE(c.undo);
        // Two texts whose word wrap differs: each is turned over by itself.
        Sign({{kTextSite, 0, 0, 0, 0x12}, {kTextSite, 0, 0, 0, 0x01, 0, kWordWrapBit}});
        SelectAt({1, 2});
        const Site first = At(1)->GetSite(), second = At(2)->GetSite();
        ASSERT_TRUE(Pane().ProcessCommand(c.command));
        // What the command made of each site, saved by value as the reference for the redo; the
        // arrays count from 0 and the places from 1.
        const UInt8 alignment[] = {At(1)->Alignment(0xFF), At(2)->Alignment(0xFF)};
        const UInt16 modifier[] = {At(1)->GetSite().modifier, At(2)->GetSite().modifier};
        EXPECT_EQ(UndoText(), c.undo);
        Undo();
        for (auto [place, was] : {std::pair{1u, &first}, std::pair{2u, &second}}) {
            const Site& now = At(place)->GetSite();
            EXPECT_EQ(now.alignment, was->alignment) << place;
            EXPECT_EQ(now.modifier, was->modifier) << place;
            EXPECT_EQ(now.foreShape, was->foreShape) << place;
            EXPECT_EQ(now.placement.placementType, was->placement.placementType) << place;
        }
        Redo();
        for (size_t place : {1u, 2u}) {
            EXPECT_EQ(At(place)->Alignment(0xFF), alignment[place - 1]) << place;
            EXPECT_EQ(At(place)->GetSite().modifier, modifier[place - 1]) << place;
        }
        Undo();
        EXPECT_FALSE(CanUndo()) << "one step";
        CloseAll();
    }
}

TEST_F(TextCommands, EachSiteKeepsItsOwnAlignmentAndModifiersBesideTheChange) {
    // The sites differ in the low half and in word wrap. Align Right must write the high half
    // alone, so 0x12 and 0x04 become 0x22 and 0x24 and not one common value. Word wrap is flipped
    // for each site from its own state, not set to one state for the whole selection.
    Sign({{kTextSite, 0, 0, 0, 0x12}, {kTextSite, 0, 0, 0, 0x04, 0, kWordWrapBit}});
    SelectAt({1, 2});
    ASSERT_TRUE(Pane().ProcessCommand(cmd_RightAligned));
    EXPECT_EQ(At(1)->Alignment(0xFF), 0x22);
    EXPECT_EQ(At(2)->Alignment(0xFF), 0x24);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_WordWrap));
    EXPECT_FALSE(At(1)->HasModifier(kWordWrapBit));
    EXPECT_TRUE(At(2)->HasModifier(kWordWrapBit));
}

} // namespace
