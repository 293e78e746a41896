// The Edit menu's selection commands on a project document, headless: Select All and Select
// Special through the selection's 'selc' property and the event the program sends itself, the
// property read and set as a script does, Select All Same with its item text, and Duplicate
// with its undo.

#include "GUI/EditCommands/Selection/SDuplicateCommandAttachment.h"
#include "GUI/EditCommands/Selection/SSelectAllSameCommandAttachment.h"
#include "GUI/EditCommands/Selection/SSelectCommandAttachment.h"

#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"
#include "GUI/Document/ScriptingTestSupport.h"
#include "SelectionTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/FrameworkMessages.h"

#include <string>
#include <vector>

namespace {

using namespace SelectionTest;
using ScriptingTest::Spec;

// The fixture binds its attachments to these numbers and the tests send the same ones. Select All
// is missing because cmd_SelectAll is declared elsewhere.
enum : CommandT {
    cmd_SelectAllTexts = 1221,
    cmd_SelectAllGraphics = 1222,
    cmd_SelectAllFills = 1223,
    cmd_SelectAllSame = 1224,
    cmd_Duplicate = 1232,
};

class SelectionCommands : public SelectionFixture {
protected:
    // Builds a new document from the list and then attaches the five commands to it. Attachments
    // belong to one document or its pane, so a test that goes on to another list calls CloseAll
    // and then this again. The select commands hang on the document, the other two on its pane.
    SQuilloryDoc& Commands(const std::vector<Made>& made) {
        SQuilloryDoc& doc = WithSites(made);
        new SSelectCommandAttachment(&doc, cmd_SelectAll, SSelectCommandAttachment::kAllKinds, 0);
        new SSelectCommandAttachment(&doc, cmd_SelectAllTexts, kTextSite, 0);
        // The kinds are a mask, so one command can take two of them: with kMixed it selects
        // graphic 6 and symbol 7.
        new SSelectCommandAttachment(&doc, cmd_SelectAllGraphics, kGraphicSite | kSymbolSite, 0);
        new SSelectCommandAttachment(&doc, cmd_SelectAllFills, kShapeSite, 0);
        new SSelectAllSameCommandAttachment(doc.GetPane(), cmd_SelectAllSame);
        new SDuplicateCommandAttachment(doc.GetPane(), cmd_Duplicate);
        return doc;
    }
    // The selection's 'selc' property of the document's panel, as a script names it.
    Spec Selected() {
        return ScriptingTest::Document(*mDoc)
            .Element(ScriptingTest::kPanel, 1)
            .Property(FourCC("sele"))
            .Property(FourCC("selc"));
    }
    // Positions count from 1 and include the members of groups. In kMixed each tag equals its
    // position, so SiteAt(3) names the text inside group 2, and SiteAt(99) names nothing.
    Spec SiteAt(SInt32 position) {
        return ScriptingTest::Document(*mDoc)
            .Element(ScriptingTest::kPanel, 1)
            .Element(ScriptingTest::kSite, position);
    }
    // The tags of the sites a list of specifiers names, in its order.
    static std::vector<int> TagsOf(const AEDesc& list) {
        std::vector<int> tags;
        SInt32 count = 0;
        AECountItems(&list, &count);
        // Apple event lists count from 1, so the last index is the count itself.
        for (SInt32 index = 1; index <= count; ++index) {
            StAEDescriptor item, token;
            AEKeyword keyword = 0;
            AEGetNthDesc(&list, index, typeWildCard, &keyword, &item);
            LModelDirector::Resolve(item, token);
            // An item that does not resolve to a site gives -1 instead of being dropped, so a
            // wrong item shows up in the compared list.
            const auto* site =
                dynamic_cast<const SSiteModelObject*>(LModelObject::GetModelFromToken(token));
            tags.push_back(site != nullptr ? site->GetSite()->ForeShape() : -1);
        }
        // Comes after the loop, because the loop still reads the model objects behind the tokens.
        LModelObject::FinalizeLazies();
        return tags;
    }
    // Asks the pane for the command's status, as a menu does before it is shown, and returns the
    // name filled in. The name is a Pascal string, with its length in byte 0 and its text from
    // byte 1. It starts zeroed, so a command that sets no name gives an empty string.
    std::string ItemText(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        Pane().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
};

// Two texts, a group of three (a text, a graphic, a shape), a graphic, a symbol, a hidden
// text, and a shape at the front.
const std::vector<Made> kMixed = {
    {1, kTextSite, "Times"},  {2, kGroupSite, "", 3},
    {3, kTextSite, "Times"},  {4, kGraphicSite, "Star"},
    {5, kShapeSite},          {6, kGraphicSite, "Star"},
    {7, kSymbolSite, "Moon"}, {8, kTextSite, "Times", 0, true},
    {9, kShapeSite},
};

// The expected tags are in panel order. The selected site is the last of the selected ones in each
// case, such as 9 of {1, 2, 6, 7, 9}.
struct SelectCase {
    const char* name;
    CommandT command;
    std::vector<Made> sites;
    std::vector<int> selected, subSelected;
    int selectedSite;
};

// In kMixed, group 2 covers the three sites after it, so Select All marks 3, 4 and 5 as
// sub-selected and 2 itself as selected. The commands for one kind pass over those members and
// leave the sub-selection empty. In the last case the group's count of 2 covers sites 2 and 3; if
// the hidden 3 were not counted, 4 would pass for a member and not be selected.
TEST_F(SelectionCommands, SelectCommandsSetTheSelectionOfTheirKindsThroughTheProperty) {
    const SelectCase cases[] = {
        {"all: groups with their members", cmd_SelectAll, kMixed, {1, 2, 6, 7, 9}, {3, 4, 5}, 9},
        {"texts: none in groups, none hidden", cmd_SelectAllTexts, kMixed, {1}, {}, 1},
        {"graphics and symbols", cmd_SelectAllGraphics, kMixed, {6, 7}, {}, 7},
        {"fills", cmd_SelectAllFills, kMixed, {9}, {}, 9},
        // A hidden member still counts as its group's: the shape after the group is no member.
        {"fills after a group with a hidden member",
         cmd_SelectAllFills,
         {{1, kGroupSite, "", 2},
          {2, kTextSite, "Times"},
          {3, kShapeSite, "", 0, true},
          {4, kShapeSite}},
         {4},
         {},
         4},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commands(c.sites);
        ASSERT_TRUE(Enabled(c.command));
        ASSERT_TRUE(Pane().ProcessCommand(c.command));
        EXPECT_EQ(SelectedTags(), c.selected);
        EXPECT_EQ(SubSelectedTags(), c.subSelected);
        EXPECT_EQ(SelectedSiteTag(), c.selectedSite);
        EXPECT_TRUE(Model().SelectedSite()->Current());
        CloseAll();
    }
}

TEST_F(SelectionCommands, SelectCommandsNeedAVisibleSiteOfTheirKind) {
    // The visible symbol alone keeps Select All and the graphics command enabled.
    Commands({{1, kTextSite, "Times", 0, true}, {2, kShapeSite, "", 0, true}, {3, kSymbolSite}});
    EXPECT_TRUE(Enabled(cmd_SelectAll));
    EXPECT_FALSE(Enabled(cmd_SelectAllTexts)) << "the only text is hidden";
    EXPECT_FALSE(Enabled(cmd_SelectAllFills)) << "the only shape is hidden";
    EXPECT_TRUE(Enabled(cmd_SelectAllGraphics));
    CloseAll();
    Commands({{1, kTextSite, "Times", 0, true}, {2, kShapeSite, "", 0, true}});
    EXPECT_FALSE(Enabled(cmd_SelectAll)) << "every site hidden";
}

TEST_F(SelectionCommands, TheSelectedPropertyListsTheSelectionAndSelectsExactlyTheListGiven) {
    Commands(kMixed);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_SelectAll));
    {
        StAEDescriptor value;
        ASSERT_EQ(ScriptingTest::Get(Selected(), value), noErr);
        EXPECT_EQ(TagsOf(value), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}))
            << "selected and sub-selected, in panel order";
    }

    // A list whose second item does not resolve fails whole and changes no mark.
    {
        StAEDescriptor list;
        AECreateList(nullptr, 0, false, &list);
        // Index 0 appends to the list. The specifier is a temporary that lasts to the end of the
        // statement, long enough for AEPutDesc to copy it.
        AEPutDesc(&list, 0, &SiteAt(6).Get());
        AEPutDesc(&list, 0, &SiteAt(99).Get());
        // Site 6 resolves and 99 does not. Marking sites while still resolving would already have
        // changed the selection by the time the error came.
        EXPECT_EQ(ScriptingTest::SetValue(Selected(), list), errAENoSuchObject);
        EXPECT_EQ(SelectedTags(), (std::vector<int>{1, 2, 6, 7, 9}));
        EXPECT_EQ(SelectedSiteTag(), 9);
    }

    // A script's list: a member is sub-selected, a top-level site selected and current.
    StAEDescriptor list;
    AECreateList(nullptr, 0, false, &list);
    AEPutDesc(&list, 0, &SiteAt(3).Get());
    AEPutDesc(&list, 0, &SiteAt(7).Get());
    // Setting replaces the selection: 1, 2, 6 and 9 lose their marks, and group 2 is not selected
    // although its member 3 is sub-selected.
    ASSERT_EQ(ScriptingTest::SetValue(Selected(), list), noErr);
    EXPECT_EQ(SelectedTags(), (std::vector<int>{7}));
    EXPECT_EQ(SubSelectedTags(), (std::vector<int>{3}));
    EXPECT_EQ(SelectedSiteTag(), 7);
    EXPECT_TRUE(Model().SelectedSite()->Current());
    StAEDescriptor value;
    ASSERT_EQ(ScriptingTest::Get(Selected(), value), noErr);
    EXPECT_EQ(TagsOf(value), (std::vector<int>{3, 7}));
}

// The tags in after are compared only for enabled cases, since a disabled command is not sent.
struct SameCase {
    const char* name;
    int selected;
    bool enabled;
    std::string item;
    std::vector<int> after;
};

// Starting from graphic 1, the command takes 2 but neither 8, which is a group's member, nor 9,
// which is a symbol although its name is also "Star". With no other match the command is disabled
// and its item has the plain name.
TEST_F(SelectionCommands, SelectAllSameMatchesTheGraphicOrFontOfTheSelectedSite) {
    // Two graphics of one graphic and one of another, texts in two fonts, and a member of a
    // group that shows the same graphic.
    const std::vector<Made> sites = {
        {1, kGraphicSite, "Star"}, {2, kGraphicSite, "Star"}, {3, kGraphicSite, "Moon"},
        {4, kTextSite, "Times"},   {5, kTextSite, "Times"},   {6, kTextSite, "Courier"},
        {7, kGroupSite, "", 1},    {8, kGraphicSite, "Star"}, {9, kSymbolSite, "Star"},
    };
    const SameCase cases[] = {
        {"graphics of one graphic", 1, true, "Select All \"Star\"", {1, 2}},
        {"texts in one font", 4, true, "Select All \"Times\"", {4, 5}},
        {"no other match", 3, false, "Select All Same", {3}},
        {"no other text in the font", 6, false, "Select All Same", {6}},
    };
    for (const SameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commands(sites);
        Pane().SetSelection(Tagged(UInt8(c.selected)));
        // Marks a second site without making it the selected one. The match must follow site 1 or
        // 4, and 9 must lose its mark, as it is not among the tags expected afterwards.
        Tagged(9)->SetSelected();
        EXPECT_EQ(Enabled(cmd_SelectAllSame), c.enabled);
        EXPECT_EQ(ItemText(cmd_SelectAllSame), c.item);
        if (c.enabled) {
            ASSERT_TRUE(Pane().ProcessCommand(cmd_SelectAllSame));
            EXPECT_EQ(SelectedTags(), c.after);
            EXPECT_EQ(SelectedSiteTag(), c.selected) << "the selected site stays";
            EXPECT_FALSE(CanUndo()) << "no undo step";
        }
        CloseAll();
    }
}

TEST_F(SelectionCommands, SelectAllSameNamesTheGraphicUpToAControlCharacterAndCutsLongNames) {
    // Two sites share the graphic so that there is a match; without one the item would read
    // "Select All Same".
    Commands({{1, kGraphicSite, "Sun\rrise"}, {2, kGraphicSite, "Sun\rrise"}});
    Pane().SetSelection(Tagged(1));
    EXPECT_EQ(ItemText(cmd_SelectAllSame), "Select All \"Sun\"");
    CloseAll();

    const std::string longName(300, 'n');
    // Made holds a bare pointer to the name, so longName has to outlive this call.
    Commands({{1, kGraphicSite, longName.c_str()}, {2, kGraphicSite, longName.c_str()}});
    Pane().SetSelection(Tagged(1));
    const std::string item = ItemText(cmd_SelectAllSame);
    // A Str255 holds at most 255 characters. The opening words and quote take 12, which leaves
    // room for no more than 243 of the 300.
    EXPECT_EQ(item.size(), 255u);
    EXPECT_EQ(item.substr(0, 13), "Select All \"n");
}

TEST_F(SelectionCommands, DuplicateCopiesTheSelectionAndUndoSelectsTheSourcesAgain) {
    Commands({{1, kShapeSite}, {2, kGraphicSite, "Star"}, {3, kShapeSite}});
    EXPECT_FALSE(Enabled(cmd_Duplicate));
    Pane().SetSelection(Tagged(2));
    // SetSelected marks the site directly, so the pane is told of the change by the call that
    // follows.
    Tagged(3)->SetSelected();
    Pane().OnSelectionChanged();
    ASSERT_TRUE(Enabled(cmd_Duplicate));
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Duplicate));
    // The copies go in front of all the sources, in the sources' order and with their tags.
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 2, 3}));
    EXPECT_EQ(SelectedTags(), (std::vector<int>{2, 3})) << "the copies";
    // Tag 2 now occurs twice, so the copy is found by position: the fourth site is the copy of 2,
    // which was the selected site.
    EXPECT_EQ(Model().SelectedSite(), *std::next(Sites().begin(), 3)) << "the current copy";
    EXPECT_EQ(UndoText(), "Undo Duplicate");
    Undo();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
    // The tags are the same as before the undo, but the order above shows the copies gone, so
    // these marks are on the sources.
    EXPECT_EQ(SelectedTags(), (std::vector<int>{2, 3})) << "the sources";
    EXPECT_EQ(Model().SelectedSite(), Tagged(2));
}

} // namespace
