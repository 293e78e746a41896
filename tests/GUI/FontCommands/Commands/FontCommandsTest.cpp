// The Font menu's commands of project windows, installed as the document's command table does:
// the stepped point-size change sent as the selection's 'ptsz', Italic on a tilted selection,
// Bold swapping, Plain keeping the other bits, the font items' check marks and their change,
// and the status of each command by selection, each with undo and redo.

#include "FontCommandsTestSupport.h"

#include "GUI/FileCommands/SmallCommands/SEditFontAction.h"
#include "GUI/FontCommands/Commands/SFontActions.h"
#include "GUI/FontCommands/Commands/SFontCommandAttachment.h"
#include "GUI/FontCommands/Commands/SFontWidthCommandAttachment.h"
#include "GUI/FontCommands/Commands/SPointSizeCommandAttachment.h"
#include "GUI/FontCommands/Commands/SStyleCommandAttachments.h"

#include <cstring>
#include <string>

namespace {

using namespace FontCommandsTest;

// Each test builds its sites with Project, picks some by place with Select, sends command numbers
// through Do, and reads the result from the site records with At or from the menu state with
// StatusOf. Undo and Redo work on the same document, so a test's steps depend on the ones before
// them. Two tests and PassProbe skip the menu and run an edit action directly on the pane, to
// choose its value themselves. Tests that loop over cases close each document with CloseAll before
// they build the next.
enum : CommandT {
    cmd_FontOther = 303,
    cmd_Plain = 401,
    cmd_Bold = 402,
    cmd_Italic = 403,
    cmd_FontWidth = 3402,
    cmd_Tilted = 3413,
    cmd_Wacky = 3414,
    cmd_Staggered = 3415,
    cmd_FontList = 3430,
};
// kStyle spans 0x10 to 0x100: the bits 0x10, 0x20, 0x40 and 0x100 that the four style commands are
// given, and 0x80, which none of them uses. Bold is not among them and is read through Bold().
constexpr UInt16 kItalic = 0x10, kTilted = 0x20, kStyle = 0x01F0;

class FontCommands : public FontCommandsFixture {
protected:
    // The document of the sites with the Font menu's commands on its canvas, as the
    // document's command table installs them.
    SQuilloryDoc& Project(const std::vector<Made>& sites) {
        SQuilloryDoc& doc = Sign(sites);
        SQuilloryPane* pane = doc.GetPane();
        new SFontCommandAttachment(pane, cmd_FontList, 3431);
        new SPointSizeCommandAttachment(&doc, cmd_FontOther);
        new SFontWidthCommandAttachment(pane, cmd_FontWidth);
        new SPlainCommandAttachment(pane, cmd_Plain);
        new SBoldCommandAttachment(pane, cmd_Bold);
        // The first pair spells out its type because the braced entries after it take theirs from
        // it. The four commands share one attachment class and differ only in the bit they are
        // given.
        for (const auto& [command, bit] : {std::pair{cmd_Italic, kItalic},
                                           {cmd_Tilted, kTilted},
                                           {cmd_Wacky, UInt16(0x40)},
                                           {cmd_Staggered, UInt16(0x100)}})
            new SFontStyleCommandAttachment(pane, command, bit);
        return doc;
    }
    // Masked, because a site's modifier also holds bits that are no style, such as word wrap, and
    // these would upset a comparison with plain style values.
    UInt16 Style(size_t place) { return At(place)->GetSite().modifier & kStyle; }
};

// The size a pass leaves, as the action's passes go.
class PassProbe : public SEditPointSizeAction {
public:
    using SEditPointSizeAction::SEditPointSizeAction;
    // Runs for each site in each pass. Only a pass that changes the size is recorded, so going
    // from 40 to 40 leaves the list empty.
    void EditSite(SSite& site) override {
        const UInt16 before = site.MiscPointSize();
        SEditPointSizeAction::EditSite(site);
        if (site.MiscPointSize() != before) sizes.push_back(site.MiscPointSize());
    }
    // In the order of the passes. Sizes of several sites would be mixed here, so the test selects
    // a single one.
    std::vector<UInt16> sizes;
};

// The passes are the sizes expected after each changing pass. The last equals the target, and the
// list is empty when the size is already right.
struct SizeCase {
    UInt16 from, to;
    std::vector<UInt16> passes;
};

TEST_F(FontCommands, APointSizeMovesByAtMostTenTimesAPass) {
    // From 12 the first pass may reach 12 * 10 = 120, and the second lands on 200. Downwards, 200
    // / 10 = 20 comes before 12. Zero has no tenfold step, so a change from or to 0 takes one
    // pass.
    const SizeCase cases[] = {{12, 200, {120, 200}}, {200, 12, {20, 12}}, {10, 500, {100, 500}},
                              {0, 200, {200}},       {300, 0, {0}},       {40, 40, {}}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Project({{.pointSize = c.from}});
        Select({0});
        PassProbe probe(SPanelFontSizeModelProperty::kResID, &Pane(), c.to);
        // True is expected even from 40 to 40, where no site changes.
        EXPECT_TRUE(probe.EditSitesAndUpdate());
        EXPECT_EQ(probe.sizes, c.passes);
        EXPECT_EQ(At(0)->MiscPointSize(), c.to);
        CloseAll();
    }
}

TEST_F(FontCommands, PointSizeGivesTheSelectedSizeToEveryTextAsOneStep) {
    // The first selected text gives the size, 200. The second needs two passes from 12, by way of
    // 120, yet one Undo must bring back 12 and not 120.
    Project({{.pointSize = 200}, {.pointSize = 12}, {.kind = kShapeSite}});
    Select({0, 1});
    ASSERT_EQ(StatusOf(cmd_FontOther), (Status{true, 0}));
    Do(cmd_FontOther);
    EXPECT_EQ(At(1)->MiscPointSize(), 200);
    Undo();
    EXPECT_EQ(At(1)->MiscPointSize(), 12);
    Redo();
    EXPECT_EQ(At(1)->MiscPointSize(), 200);
    EXPECT_EQ(At(0)->MiscPointSize(), 200);
}

// Each step's style bits of the two sites after it.
struct StyleStep {
    CommandT command;
    UInt16 first, second;
    // Steps that leave these out expect neither site to be bold.
    bool firstBold = false, secondBold = false;
};

struct StyleCase {
    const char* name;
    std::vector<Made> sites;
    // Run in order on one document, each starting from the state the previous step left.
    std::vector<StyleStep> steps;
};

TEST_F(FontCommands, StyleCommandsChangeTheSelectionAndUndoAsOneStep) {
    // Italic turns 0x20 and 0 into 0x30 on both sites: the second gains the tilt of the first as
    // well as the new bit. The second Undo must therefore restore two different values, 0x20 and
    // 0. Bold instead flips each site by itself.
    const StyleCase cases[] = {
        {"italic on a tilted selection",
         {{.modifier = kTilted}, {}},
         {{cmd_Italic, kItalic | kTilted, kItalic | kTilted},
          {cmd_Italic, kTilted, kTilted},
          {cmd_Undo, kItalic | kTilted, kItalic | kTilted},
          {cmd_Undo, kTilted, 0},
          {cmd_Redo, kItalic | kTilted, kItalic | kTilted}}},
        {"bold swaps a bold and a plain site",
         {{.bold = true}, {}},
         {{cmd_Bold, 0, 0, false, true},
          {cmd_Undo, 0, 0, true, false},
          {cmd_Redo, 0, 0, false, true}}},
        {"plain clears the style and bold",
         {{.modifier = kItalic | 0x0100, .bold = true}, {.modifier = kTilted}},
         {{cmd_Plain, 0, 0}, {cmd_Undo, kItalic | 0x0100, kTilted, true, false}}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Project(c.sites);
        Select({0, 1});
        for (const StyleStep& step : c.steps) {
            SCOPED_TRACE(step.command);
            Do(step.command);
            EXPECT_EQ(Style(0), step.first);
            EXPECT_EQ(Style(1), step.second);
            EXPECT_EQ(At(0)->Bold(), step.firstBold);
            EXPECT_EQ(At(1)->Bold(), step.secondBold);
        }
        CloseAll();
    }
}

TEST_F(FontCommands, PlainKeepsTheOtherModifierBits) {
    // Word wrap (which a new text has), quarter and half letter spacing and vertical text.
    Project({{.modifier = 0x1002 | 0x4000 | kItalic, .bold = true}});
    Select({0});
    // Worked out before the command runs. Plain is expected to clear 0x000C along with the style
    // bits: 0x5012 becomes 0x5002.
    const UInt16 other = At(0)->GetSite().modifier & ~(kStyle | 0x000C);
    EXPECT_EQ(StatusOf(cmd_Plain), (Status{true, 0}));
    Do(cmd_Plain);
    EXPECT_EQ(At(0)->GetSite().modifier, other);
    EXPECT_EQ(StatusOf(cmd_Plain), (Status{true, kCheck}));
    EXPECT_EQ(StatusOf(cmd_Bold), (Status{true, 0}));
}

TEST_F(FontCommands, FontItemsFollowTheSelectedTextOrTheProjectsFont) {
    Project({{.font = "DejaVu Serif"}, {.kind = kGraphicSite}, {.font = "DejaVu Sans"}});
    const CommandT sans = FontItem("DejaVu Sans"), serif = FontItem("DejaVu Serif");
    Select({0});
    EXPECT_EQ(StatusOf(serif), (Status{true, kCheck}));
    EXPECT_EQ(StatusOf(sans), (Status{true, 0}));
    // A graphic alone: disabled, checked by the project's font.
    Model().SetCurrentFont("DejaVu Sans");
    // With no text selected, the check mark falls back to the project's current font, while the
    // item itself is disabled.
    Select({1});
    EXPECT_EQ(StatusOf(serif), (Status{false, 0}));
    EXPECT_EQ(StatusOf(sans), (Status{false, kCheck}));

    // The text and the graphic: the text alone takes the font, which becomes the project's.
    Select({0, 1});
    const std::string graphicName = At(1)->MiscGraphicName();
    Do(sans);
    EXPECT_STREQ(At(0)->MiscFontName(), "DejaVu Sans");
    EXPECT_EQ(At(1)->MiscGraphicName(), graphicName);
    // This site is not selected and had the font from the start.
    EXPECT_STREQ(At(2)->MiscFontName(), "DejaVu Sans");
    EXPECT_STREQ(Model().GetCurrentFont(), "DejaVu Sans");
    Undo();
    EXPECT_STREQ(At(0)->MiscFontName(), "DejaVu Serif");
    Redo();
    EXPECT_STREQ(At(0)->MiscFontName(), "DejaVu Sans");

    // The menu's own items and the list's command take no font.
    Model().SetCurrentFont("DejaVu Serif");
    // The current font is set to the other one first, so a command wrongly taken as a font choice
    // would show.
    Do(LCommander::SyntheticCommandForMenuItem(kFontMenu, 1));
    Do(cmd_FontList);
    EXPECT_STREQ(Model().GetCurrentFont(), "DejaVu Serif");
}

TEST_F(FontCommands, AFontChangeOnAPictureAndATextChangesTheTextAlone) {
    Project({{.font = "DejaVu Serif"}, {.kind = kGraphicSite}});
    Select({0, 1});
    const auto graphic = At(1)->GetSite();
    // A Pascal string: 0x0B is the length, 11. The literal is split after it because D and e are
    // hexadecimal digits and would be read as part of the escape.
    SEditFontAction action(
        3431, &Pane(),
        mRegistry->FontRefFromName(reinterpret_cast<const UInt8*>("\x0B"
                                                                  "DejaVu Sans")));
    ASSERT_TRUE(action.EditSitesAndUpdate());
    EXPECT_STREQ(At(0)->MiscFontName(), "DejaVu Sans");
    EXPECT_EQ(std::memcmp(&At(1)->GetSite().kind, &graphic.kind, sizeof graphic.kind), 0);
}

TEST_F(FontCommands, AWidthReachesTheSelectedTextsAndLeavesAGraphicsRecord) {
    Project({{}, {.kind = kGraphicSite}, {}});
    At(0)->SetMiscCharWidth(700);
    Select({0, 1, 2});
    // A copy of the record, so that the later comparison is with the bytes from before the
    // command.
    const auto graphic = At(1)->GetSite();
    // The command carries no width of its own; the 700 comes from the first selected text.
    Do(cmd_FontWidth);
    EXPECT_EQ(At(2)->MiscCharWidth(), 700);
    // The width's field of a text is a part of a graphic's name.
    EXPECT_EQ(std::memcmp(&At(1)->GetSite().kind, &graphic.kind, sizeof graphic.kind), 0);
    Undo();
    EXPECT_EQ(At(2)->MiscCharWidth(), 1024);
}

struct StatusRow {
    const char* name;
    std::vector<Made> sites;
    // The order matters: a text and a shape have the width command enabled as {0, 1}, but not as
    // {1, 0}.
    std::vector<size_t> selected;
    bool readOnly;
    std::vector<std::pair<CommandT, Status>> expected;
};

TEST_F(FontCommands, TheStatusFollowsTheSelection) {
    const Made arc{.placementType = 0x06};
    const StatusRow rows[] = {
        {"nothing selected",
         {{}},
         {},
         false,
         {{cmd_FontOther, {}}, {cmd_FontWidth, {}}, {cmd_Plain, {}}, {cmd_FontList, {}}}},
        {"a text along an arc",
         {arc},
         {0},
         false,
         {{cmd_FontOther, {}},
          {cmd_FontWidth, {}},
          {cmd_Plain, {true, kCheck}},
          {cmd_FontList, {true, 0}}}},
        {"a text and a shape",
         {{}, {.kind = kShapeSite}},
         {0, 1},
         false,
         {{cmd_FontOther, {}},
          {cmd_FontWidth, {true, 0}},
          {cmd_Plain, {}},
          {cmd_Bold, {}},
          {cmd_Italic, {}},
          {cmd_FontList, {true, 0}}}},
        {"a shape selected with a text",
         {{}, {.kind = kShapeSite}},
         {1, 0},
         false,
         {{cmd_FontWidth, {}}, {cmd_FontList, {true, 0}}}},
        {"a tilted text",
         {{.modifier = kTilted}},
         {0},
         false,
         {{cmd_Tilted, {true, kCheck}}, {cmd_Italic, {true, 0}}, {cmd_Plain, {true, 0}}}},
        {"a read-only project", {{}}, {0}, true, {{cmd_FontList, {}}, {cmd_Plain, {true, kCheck}}}},
    };
    for (const StatusRow& row : rows) {
        SCOPED_TRACE(row.name);
        Project(row.sites);
        Model().SetReadOnly(row.readOnly);
        Select(row.selected);
        for (const auto& [command, status] : row.expected)
            EXPECT_EQ(StatusOf(command), status) << command;
        if (row.readOnly) {
            // Nothing changes, and nothing is there to undo.
            Do(cmd_Italic);
            EXPECT_EQ(Style(0), 0);
            // Plain still reports itself enabled in a read-only project, so the row also sends a
            // style command and checks that it leaves neither a changed style nor an undo step.
            EXPECT_FALSE(StatusOf(cmd_Undo).enabled);
        }
        CloseAll();
    }
}

} // namespace
