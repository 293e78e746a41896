// The text inspector built from its interface file on the virtual display: the controls as
// created, the selection shown in them (a table of sites), the tabs, the site the size and
// width controls act on, and the layer popup following the layer commands' status.

#include "InspectorTestSupport.h"

#include "GUI/Panes/TextInspector/InspectorUnits.h"

#include "Platform/Menus/Menus.h"

#include <string>

namespace {

using namespace InspectorTest;

class InspectorOnDisplay : public InspectorFixture {};

std::string ItemText(MenuRef menu, SInt16 item) {
    Str255 text{};
    GetMenuItemText(menu, MenuItemIndex(item), text);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
}

TEST_F(InspectorOnDisplay, OpensOnTabOneWithItsTextAndColourControlsDisabled) {
    EXPECT_TRUE(IsWindowVisible(Window()));
    for (const ID& id : TextControls())
        EXPECT_FALSE(Enabled(id)) << NameOf(id);
    for (const ID& id : {kColorSets, kLayers, kChips, kCustomize})
        EXPECT_FALSE(Enabled(id)) << NameOf(id);
    EXPECT_EQ(ValueOf(kTabs), 1);
    EXPECT_TRUE(Visible(TabPane(1000)));
    EXPECT_EQ(Text(kSizeField), "12");
    // The font popup lists the registry's fonts in its order, each in its own family, showing
    // the default one.
    MenuRef fonts = MenuOf(kFontPopup);
    ASSERT_NE(fonts, nullptr);
    ASSERT_EQ(CountMenuItems(fonts), SInt16(mRegistry->CountFonts()));
    for (SInt16 item = 1; item <= CountMenuItems(fonts); ++item) {
        Str255 expected{};
        mRegistry->GetFontName(item, expected);
        EXPECT_EQ(ItemText(fonts, item),
                  std::string(reinterpret_cast<char*>(expected + 1), expected[0]));
        SInt16 family = 0;
        GetMenuItemFontID(fonts, MenuItemIndex(item), &family);
        EXPECT_NE(family, 0) << item;
    }
    EXPECT_EQ(ValueOf(kFontPopup), mRegistry->IndexFromName("DejaVu Sans"));
    EXPECT_EQ(Maximum(kFontPopup), CountMenuItems(fonts));
}

// An inspector without its application or its interface file has no window and leaves the
// one that works as it was.
TEST_F(InspectorOnDisplay, WithoutItsApplicationOrFileNoInspectorIsMade) {
    auto* app = reinterpret_cast<SBrindlemarkApp*>(&mProbe);
    const std::pair<const char*, STextInspector*> cases[] = {
        {"no application",
         new STextInspector(CFSTR("Inspector102"), CFSTR("InspectorWin"), nullptr)},
        {"no such file", new STextInspector(CFSTR("NoSuchInspector"), CFSTR("InspectorWin"), app)},
        {"no such window", new STextInspector(CFSTR("Inspector102"), CFSTR("NoSuchWin"), app)}};
    for (const auto& [name, inspector] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(inspector->IsUsable());
        EXPECT_EQ(inspector->GetWindow(), nullptr);
        delete inspector;
    }
    EXPECT_NE(mHome->ErrorLogText().find("TextInspector/STextInspector"), std::string::npos);
    EXPECT_EQ(gMainWindowRef, Window());
    Project({{}});
    Show({0});
    EXPECT_TRUE(Enabled(kSizeField));
}

// A selection of anything but a text site disables the text controls and clears the alignment.
TEST_F(InspectorOnDisplay, OnlyATextSiteEnablesTheTextControls) {
    Project({{.kind = kGraphicSite},
             {.kind = kShapeSite},
             {.kind = kSymbolSite},
             {.kind = kGroupSite},
             {}});
    const std::pair<const char*, std::vector<size_t>> cases[] = {
        {"no site", {}}, {"graphic", {0}}, {"shape", {1}}, {"symbol", {2}}, {"group", {3}}};
    const std::vector<ID> controls = TextControls();
    for (const auto& [name, places] : cases) {
        SCOPED_TRACE(name);
        Show({4});
        ASSERT_TRUE(Enabled(kSizeField));
        for (size_t place : AlignmentPlaces())
            SetValue(controls[place], 1);
        Show(places);
        for (const ID& id : controls)
            EXPECT_FALSE(Enabled(id)) << NameOf(id);
        for (size_t place : AlignmentPlaces())
            EXPECT_EQ(ValueOf(controls[place]), 0);
    }
}

struct Shown {
    const char* name;
    Made site;
    UInt16 width;
    SInt32 radio;
    std::string size, percent;
    bool sizeEnabled;
};

TEST_F(InspectorOnDisplay, ATextSiteShowsItsSizeAndWidth) {
    const Shown cases[] = {
        {"240 twentieths", {.pointSize = 240}, 1024, 1, "12", "100", true},
        {"250 twentieths truncated", {.pointSize = 250}, 512, 1, "12", "50", true},
        {"width 517 down", {.pointSize = 480}, 517, 1, "24", "50", true},
        {"width 518 up", {.pointSize = 480}, 518, 1, "24", "51", true},
        {"width 128, half down", {.pointSize = 480}, 128, 1, "24", "12", true},
        // Automatic size: the field keeps the last fixed size.
        {"automatic", {.pointSize = 0}, 1024, 2, "24", "100", false},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.name);
        Project({c.site});
        At(0)->SetMiscCharWidth(c.width);
        Show({0});
        EXPECT_TRUE(Enabled(kFontPopup));
        EXPECT_EQ(ValueOf(kSizeRadio), c.radio);
        EXPECT_EQ(Text(kSizeField), c.size);
        EXPECT_EQ(Enabled(kSizeField), c.sizeEnabled);
        EXPECT_EQ(Enabled(kSizeArrows), c.sizeEnabled);
        EXPECT_EQ(Text(kWidthField), c.percent);
        EXPECT_EQ(g_nFontWidthPercent, FontWidthToPercent(c.width));
    }
}

TEST_F(InspectorOnDisplay, TheModifierBitsSetTheirButtonsAndBoxes) {
    Project({{.modifier = 0x0814}});
    Show({0});
    const std::pair<ID, SInt32> expected[] = {{kWrap, 1},      {kVertical, 0}, {kHalfSpace, 0},
                                              {kLineSpace, 0}, {kItalic, 1},   {kBold, 1},
                                              {kTilt, 0},      {kStagger, 0},  {kWacky, 0}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(ValueOf(id), value) << NameOf(id);
}

// A font the registry does not know shows the default font; its name is logged as it stands,
// even one that looks like a format.
TEST_F(InspectorOnDisplay, AnUnlistedFontShowsTheDefaultAndLogsItsName) {
    Project({{.font = "DejaVu Serif"}, {.pointSize = 360, .font = "Nonesuch %s%n"}});
    Show({0});
    ASSERT_EQ(ValueOf(kFontPopup), mRegistry->IndexFromName("DejaVu Serif"));
    Show({1});
    EXPECT_EQ(ValueOf(kFontPopup), mRegistry->IndexFromName("DejaVu Sans"));
    EXPECT_NE(mHome->ErrorLogText().find("Font not Found: Nonesuch %s%n... Using Default."),
              std::string::npos)
        << mHome->ErrorLogText();
    EXPECT_STREQ(At(1)->MiscFontName(), "Nonesuch %s%n");
    EXPECT_EQ(Text(kSizeField), "18");
}

TEST_F(InspectorOnDisplay, ATabClickedShowsItsPaneOnly) {
    GtkNotebook* tabs = GTK_NOTEBOOK(Widget("ctrl:PRTT:1000"));
    gtk_notebook_set_current_page(tabs, 2);
    Settle();
    EXPECT_EQ(lastPaneSelected, 3);
    EXPECT_FALSE(Visible(TabPane(1000)));
    EXPECT_TRUE(Visible(TabPane(1002)));
    // The tab shown again changes nothing.
    gtk_notebook_set_current_page(tabs, 2);
    Settle();
    EXPECT_EQ(lastPaneSelected, 3);
    EXPECT_TRUE(Visible(TabPane(1002)));
    gtk_notebook_set_current_page(tabs, 1);
    Settle();
    EXPECT_EQ(lastPaneSelected, 2);
    EXPECT_FALSE(Visible(TabPane(1002)));
    EXPECT_TRUE(Visible(TabPane(1001)));
}

TEST_F(InspectorOnDisplay, TheCurrentSiteIsTheSelectedTextOrAGroupsFirstText) {
    Project({{.kind = kGroupSite}, {}, {.kind = kGroupSite}, {}, {.kind = kGraphicSite}});
    At(0)->SetGroupCount(1); // its text
    At(2)->SetGroupCount(0); // no members: the text after it is not the group's
    Show({0});
    EXPECT_EQ(STextInspector::CurrentSite(), At(1));
    Show({2});
    EXPECT_EQ(STextInspector::CurrentSite(), At(2));
    Show({3});
    EXPECT_EQ(STextInspector::CurrentSite(), At(3));
    Show({});
    EXPECT_EQ(STextInspector::CurrentSite(), nullptr);
    // Text with a graphic: the size and width act on no site.
    Show({3, 4});
    EXPECT_EQ(STextInspector::CurrentSite(), nullptr);
}

TEST_F(InspectorOnDisplay, TheLayerPopupTakesTheLayersTheTargetReports) {
    mProbe.statuses[cmd_SelectLayer] = {.usesMark = true, .mark = 3};
    mProbe.statuses[cmd_SelectLayer + 1] = {.name = "Fill"};
    mProbe.statuses[cmd_SelectLayer + 2] = {.usesMark = true, .mark = 18, .name = "Outline"};
    mProbe.statuses[cmd_SelectLayer + 3] = {.enabled = false, .name = "Shadow"};
    MenuRef menu = MenuOf(kLayers);
    ASSERT_NE(menu, nullptr);
    while (CountMenuItems(menu) < 5)
        AppendMenuItemText(menu, ToolboxFileTest::PStr("old"));
    mInspector->UpdateLayersMenu();
    ASSERT_EQ(CountMenuItems(menu), 3);
    EXPECT_EQ(Maximum(kLayers), 3);
    EXPECT_EQ(ValueOf(kLayers), 2);
    EXPECT_TRUE(Enabled(kLayers));
    const char* names[] = {"Fill", "Outline", "Shadow"};
    for (SInt16 item = 1; item <= 3; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(ItemText(menu, item), names[item - 1]);
        SInt16 mark = -1;
        GetItemMark(menu, MenuItemIndex(item), &mark);
        EXPECT_EQ(mark, item == 2 ? 18 : 0);
        EXPECT_EQ(IsMenuItemEnabled(menu, MenuItemIndex(item)) != 0, item != 3);
    }
    // No layers: nothing changes, nothing is logged.
    mProbe.statuses[cmd_SelectLayer] = {.enabled = false, .usesMark = true, .mark = 0};
    const std::string before = mHome->ErrorLogText();
    mInspector->UpdateLayersMenu();
    EXPECT_EQ(CountMenuItems(menu), 3);
    EXPECT_EQ(mHome->ErrorLogText(), before);
}

// The chips take the fill style of the gradient command that is checked (radial before linear)
// and the swatch the layer colour command marks.
TEST_F(InspectorOnDisplay, TheChipsFollowTheGradientAndLayerColourCommands) {
    struct Case {
        const char* name;
        bool linear, radial;
        SInt32 style;
    };
    const Case cases[] = {{"none", false, false, 0},
                          {"linear", true, false, 1},
                          {"radial", false, true, 2},
                          {"both", true, true, 2}};
    // The menu bar has no colour sets menu yet: the updates log nothing of it.
    const std::string log = mHome->ErrorLogText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mProbe.statuses[cmd_LinearGradiant] = {.usesMark = true, .mark = UInt16(c.linear ? 18 : 0)};
        mProbe.statuses[cmd_RadialGradiant] = {.usesMark = true, .mark = UInt16(c.radial ? 18 : 0)};
        mInspector->UpdateMenus();
        EXPECT_EQ(ChipsFillStyle(), c.style);
    }
    // A checked gradient command that is disabled counts for nothing.
    mProbe.statuses[cmd_RadialGradiant] = {.enabled = false, .usesMark = true, .mark = 18};
    mProbe.statuses[cmd_LinearGradiant] = {.enabled = false, .usesMark = true, .mark = 18};
    mInspector->UpdateMenus();
    EXPECT_EQ(ChipsFillStyle(), 0);
    EXPECT_EQ(mHome->ErrorLogText(), log);
}

} // namespace
