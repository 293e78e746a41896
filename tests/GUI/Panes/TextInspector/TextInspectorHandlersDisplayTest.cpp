// The inspector's controls on the virtual display: keys typed into its real fields (what the
// key filters pass, the values taken and applied to the current text site), the little
// arrows, the size radio group, the buttons and check boxes sending their commands, the close
// box, and nothing reaching a project window once it is closed.

#include "InspectorTestSupport.h"

#include "GUI/Panes/TextInspector/InspectorUnits.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string>

namespace {

using namespace InspectorTest;

constexpr SInt16 kUp = 20, kDown = 21; // the arrows' parts

class InspectorHandlers : public InspectorFixture {
protected:
    // A sign of one text site of 12 points at half width, selected.
    void SetUpText() {
        Project({{.pointSize = 240}});
        At(0)->SetMiscCharWidth(512);
        Show({0});
        ClearProbe();
    }
    UInt16 Size() { return At(0)->MiscPointSize(); }
    UInt16 Width() { return At(0)->MiscCharWidth(); }
    size_t Sent(CommandT command) const {
        return size_t(std::count(mProbe.commands.begin(), mProbe.commands.end(), command));
    }
};

// After each key: the site's value and how many times its command was sent.
struct Step {
    UInt16 value;
    size_t sent;
};
struct Typing {
    const char* name;
    ID field;
    std::vector<guint> keys;
    std::vector<Step> steps;
    std::string text; // the field's text at the end: a size applied is shown as applied
};

TEST_F(InspectorHandlers, KeysTypedIntoTheFieldsApplyTheirNumbers) {
    const UInt16 half = 512, twelve = 240;
    const Typing cases[] = {
        // Focus selects the field's text, so the first key replaces it.
        {"1 then 4", kSizeField, {GDK_KEY_1, GDK_KEY_4}, {{20, 1}, {280, 2}}, "14"},
        {"letters, Tab and Return blocked",
         kSizeField,
         {GDK_KEY_a, GDK_KEY_Tab, GDK_KEY_Return},
         {{twelve, 0}, {twelve, 0}, {twelve, 0}},
         "12"},
        {"a cleared field applies nothing", kSizeField, {GDK_KEY_BackSpace}, {{twelve, 0}}, ""},
        {"the arrows, delete and backspace pass",
         kSizeField,
         {GDK_KEY_Right, GDK_KEY_Left, GDK_KEY_Delete, GDK_KEY_BackSpace},
         {{twelve, 1}, {twelve, 2}, {20, 3}, {20, 3}},
         ""},
        {"the up arrow passes", kSizeField, {GDK_KEY_Up}, {{twelve, 1}}, "12"},
        {"the down arrow passes", kSizeField, {GDK_KEY_Down}, {{twelve, 1}}, "12"},
        {"250 gives 25 twice",
         kSizeField,
         {GDK_KEY_2, GDK_KEY_5, GDK_KEY_0},
         {{40, 1}, {500, 2}, {500, 3}},
         "250"},
        {"65537 gives 1",
         kSizeField,
         {GDK_KEY_6, GDK_KEY_5, GDK_KEY_5, GDK_KEY_3, GDK_KEY_7},
         {{120, 1}, {1300, 2}, {1300, 3}, {1300, 4}, {20, 5}},
         "1"},
        {"a width of 300",
         kWidthField,
         {GDK_KEY_3, GDK_KEY_0, GDK_KEY_0},
         {{31, 1}, {307, 2}, {3072, 3}},
         "300"},
        {"301 keeps 30",
         kWidthField,
         {GDK_KEY_3, GDK_KEY_0, GDK_KEY_1},
         {{31, 1}, {307, 2}, {307, 3}},
         "301"},
        {"letters blocked in the width",
         kWidthField,
         {GDK_KEY_x, GDK_KEY_KP_Enter},
         {{half, 0}, {half, 0}},
         "50"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpText();
        const bool size = c.field.signature == kSizeField.signature;
        const CommandT command = size ? cmd_FontOther : cmd_FontWidth;
        Type(c.field, {});
        for (size_t key = 0; key < c.keys.size(); ++key) {
            SCOPED_TRACE("key " + std::to_string(key));
            Press(c.keys[key]);
            EXPECT_EQ(size ? Size() : Width(), c.steps[key].value);
            EXPECT_EQ(Sent(command), c.steps[key].sent);
        }
        EXPECT_EQ(Text(c.field), c.text);
        EXPECT_EQ(mProbe.commands.size(), Sent(command));
    }
}

struct Arrow {
    const char* name;
    ID arrows;
    UInt16 from;
    SInt16 part;
    UInt16 to;
    size_t sent;
};

TEST_F(InspectorHandlers, TheArrowsStepTheValueWithinTheirLimits) {
    const Arrow cases[] = {
        {"size down at 1 re-applies 1", kSizeArrows, 1, kDown, 1, 1},
        {"size up from 200", kSizeArrows, 200, kUp, 201, 1},
        // Above 3,276 points the twentieths would wrap to a tiny size.
        {"size up stops at 3276", kSizeArrows, kLargestArrowPointSize, kUp, kLargestArrowPointSize,
         1},
        {"size down from 12", kSizeArrows, 12, kDown, 11, 1},
        {"width down at 1 does nothing", kWidthArrows, 1, kDown, 1, 0},
        {"width up at 300 does nothing", kWidthArrows, 300, kUp, 300, 0},
        {"width up from 50", kWidthArrows, 50, kUp, 51, 1},
    };
    for (const Arrow& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpText();
        const bool size = c.arrows.signature == kSizeArrows.signature;
        (size ? g_nPointSize : g_nFontWidthPercent) = c.from;
        const UInt16 widthBefore = Width();
        const std::string log = mHome->ErrorLogText();
        EXPECT_EQ(Track(c.arrows, c.part), eventNotHandledErr);
        // The limits stop the arrows quietly.
        EXPECT_EQ(mHome->ErrorLogText(), log);
        EXPECT_EQ(size ? g_nPointSize : g_nFontWidthPercent, c.to);
        EXPECT_EQ(mProbe.commands.size(), c.sent);
        if (size) {
            EXPECT_EQ(Size(), ConvertGetFontSize(c.to));
            EXPECT_NE(Size(), 0);
        } else {
            EXPECT_EQ(Width(), c.sent != 0 ? FontPercentToWidth(c.to) : widthBefore);
        }
    }
}

TEST_F(InspectorHandlers, TheRadioGroupSwitchesBetweenFixedAndAutomaticSize) {
    SetUpText();
    gtk_button_clicked(GTK_BUTTON(Widget("automaticSize")));
    Settle();
    EXPECT_EQ(Size(), 0);
    EXPECT_FALSE(Enabled(kSizeField));
    EXPECT_FALSE(Enabled(kSizeArrows));
    EXPECT_EQ(mProbe.commands, (std::vector<CommandT>{cmd_FontOther}));
    gtk_button_clicked(GTK_BUTTON(Widget("fixedSize")));
    Settle();
    EXPECT_EQ(Size(), 240);
    EXPECT_TRUE(Enabled(kSizeField));
    EXPECT_EQ(Text(kSizeField), "12");
    EXPECT_EQ(Sent(cmd_FontOther), 2u);
}

TEST_F(InspectorHandlers, ButtonsAndBoxesSendTheMenusCommands) {
    const std::pair<const char*, CommandT> cases[] = {
        {"ctrl:none:0:cmd:none", cmd_Plain},
        {"ctrl:bold:0:cmd:bold", cmd_Bold},
        {"ctrl:ital:0:cmd:ital", cmd_Italic},
        {"ctrl:tilt:0:cmd:tilt", cmd_Tilted},
        {"ctrl:wide:0:cmd:wide", cmd_Wacky},
        {"ctrl:stag:0:cmd:stag", cmd_Staggered},
        {"ctrl:left:0:cmd:left", cmd_LeftAligned},
        {"ctrl:rght:0:cmd:rght", cmd_RightAligned},
        {"ctrl:full:0:cmd:full", cmd_HorWordJust},
        {"cmd:ffac", cmd_FrontFace},
        {"cmd:ibfc", cmd_InsideBackFace},
        {"cmd:iffc", cmd_InsideFrontFace},
        {"cmd:bfac", cmd_BackFace},
        {"ctrl:wrap:0", cmd_WordWrap},
        {"ctrl:vert:0", cmd_Vertical},
        {"ctrl:hspc:0", cmd_SpacedLetters},
        {"ctrl:lspc:0", cmd_SpacedWords},
    };
    SetUpText();
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        ClearProbe();
        gtk_button_clicked(GTK_BUTTON(Widget(name)));
        Settle();
        EXPECT_EQ(mProbe.commands, (std::vector<CommandT>{command}));
    }
}

TEST_F(InspectorHandlers, TheCentredButtonClearsTheOtherAlignments) {
    SetUpText();
    for (const ID& id : {kLeft, kRight, kFull})
        SetValue(id, 1);
    Click(kCentre);
    Settle();
    EXPECT_EQ(mProbe.commands, (std::vector<CommandT>{cmd_HorCentered}));
    EXPECT_EQ(ValueOf(kCentre), 1);
    for (const ID& id : {kLeft, kRight, kFull})
        EXPECT_EQ(ValueOf(id), 0);
}

TEST_F(InspectorHandlers, AnUnknownCommandSendsNoneAndIsHandledOnlyByTheTarget) {
    SetUpText();
    EXPECT_EQ(Command('zzzz'), noErr);
    EXPECT_EQ(mProbe.commands, (std::vector<CommandT>{0}));
    mProbe.handles = false;
    EXPECT_EQ(Command('zzzz'), eventNotHandledErr);
}

TEST_F(InspectorHandlers, TheCloseBoxSendsTheToggleAndTheWindowStays) {
    // The application's dispatcher takes the close box's click, as its event loop would.
    EventRecord click{};
    ASSERT_TRUE(ClickCloseBox(click));
    mProgram.DispatchEvent(click);
    Settle();
    EXPECT_EQ(mProbe.commands, (std::vector<CommandT>{cmd_ToggleInspector}));
    EXPECT_TRUE(IsWindowVisible(Window()));
    ClearProbe();
    gtk_button_clicked(GTK_BUTTON(Widget("cmd:clos")));
    Settle();
    EXPECT_EQ(mProbe.commands, (std::vector<CommandT>{cmd_ToggleInspector}));
}

// The closed window's canvas told the inspector: a style click, a typed size, the arrows and
// the radio group reach no pane (the sanitizer would see a destroyed one used).
TEST_F(InspectorHandlers, NothingReachesAClosedProjectWindow) {
    SetUpText();
    ASSERT_EQ(mInspector->GetPane(), &Pane());
    CloseAll();
    EXPECT_EQ(mInspector->GetPane(), nullptr);
    EXPECT_EQ(gPane, nullptr);
    EXPECT_FALSE(Enabled(kBold));
    ClearProbe();
    EXPECT_EQ(Command('bold'), eventNotHandledErr);
    FieldsChanged();
    Track(kSizeArrows, kUp);
    Track(kWidthArrows, kUp);
    gtk_combo_box_set_active(GTK_COMBO_BOX(Widget("ctrl:fntp:3000")), 0);
    Settle();
    EXPECT_EQ(STextInspector::CurrentSite(), nullptr);
    EXPECT_TRUE(mProbe.commands.empty());
}

} // namespace
