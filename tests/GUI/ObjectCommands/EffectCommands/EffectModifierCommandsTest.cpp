// The effect modifier commands on a project document, headless: which selections enable Flip
// Vertical and the shared modifier toggle (a Thick command here) and mark them, and flips that
// come back to the first state, each one undoable step.

#include "GUI/ObjectCommands/EffectCommands/SFlipVerticalCommand.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include <string>

namespace {

using namespace ArrangeTest;

enum : CommandT {
    cmd_Thick = 3511,
    cmd_FlipVertical = 3516,
};
constexpr UInt16 kThickBit = 0x0004;
constexpr UInt16 kFlipBit = 0x0001;

// A site of the panel: its kind (a group holds the sites after it) and what sets it apart.
struct Made {
    UInt16 kind;
    UInt16 members = 0;
    UInt16 modifier = 0;
    FillStyle gradient = 0;
    UInt16 category = 0;
};

class EffectModifierCommands : public ArrangeFixture {
protected:
    // A sign of the sites, back to front, with the two commands on its canvas; each site is
    // tagged by its place from 1.
    void Sign(const std::vector<Made>& made) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        SiteList sites;
        SInt16 x = -600;
        UInt8 tag = 1;
        for (const Made& m : made) {
            HORef<SSite> site =
                new SSite(m.kind, 0, {x, 0}, 200, 100, 1, m.kind == kTextSite ? "Times" : nullptr);
            site->SetForeShape(tag++);
            site->SetGroupCount(m.members);
            site->GetSite().modifier = UInt16(site->GetSite().modifier | m.modifier);
            if (m.gradient != 0) site->SetGradientStyle(m.gradient);
            site->SetMiscGraphicCategory(m.category);
            sites.push_back(site);
            x = SInt16(x + 300);
        }
        HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), sites);
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
        Pane().ZoomToFit();
        new SToggleEffectModifierCommandAttachment(&Pane(), cmd_Thick, kThickBit);
        new SFlipVerticalCommandAttachment(&Pane(), cmd_FlipVertical);
    }
    UInt16 Modifier(UInt8 tag) { return Tagged(tag)->GetSite().modifier; }
};

struct StatusCase {
    const char* what;
    std::vector<Made> sites;
    std::vector<UInt8> selected;
    Status flip;
    Status thick;
};

constexpr Status kOff{false, 0};
constexpr Status kOn{true, 0};
constexpr Status kChecked{true, 18};

TEST_F(EffectModifierCommands, StatusFollowsTheCurrentSiteAndTheSelection) {
    const StatusCase cases[] = {
        {"nothing selected", {{kGraphicSite}}, {}, kOff, kOff},
        {"a text site", {{kTextSite}}, {1}, kOff, kOn},
        {"a flipped, thick text site", {{kTextSite, 0, kFlipBit | kThickBit}}, {1}, kOff, kChecked},
        {"a symbol with a gradient", {{kSymbolSite, 0, 0, 1}}, {1}, kOff, kOff},
        {"a text site with a gradient", {{kTextSite, 0, 0, 2}}, {1}, kOff, kOff},
        {"a shape with a gradient", {{kShapeSite, 0, 0, 2}}, {1}, kOff, kOff},
        {"a selected group", {{kGroupSite, 1}, {kShapeSite}}, {1}, kOff, kOff},
        {"a group among the selection",
         {{kShapeSite}, {kGroupSite, 1}, {kShapeSite}},
         {1, 2},
         kOff,
         kOff},
        {"a graphic of category 200", {{kGraphicSite, 0, 0, 0, 200}}, {1}, kOff, kOff},
        {"a symbol of category 200", {{kSymbolSite, 0, 0, 0, 200}}, {1}, kOn, kOn},
        {"an ordinary graphic", {{kGraphicSite, 0, 0, 0, 12}}, {1}, kOn, kOff},
        {"a flipped graphic", {{kGraphicSite, 0, kFlipBit}}, {1}, kChecked, kOff},
        {"a thick shape", {{kShapeSite, 0, kThickBit}}, {1}, kOn, kChecked},
        {"a shape beside a graphic", {{kShapeSite}, {kGraphicSite}}, {1, 2}, kOn, kOff},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.sites);
        Select(c.selected);
        EXPECT_EQ(StatusOf(cmd_FlipVertical), c.flip);
        EXPECT_EQ(StatusOf(cmd_Thick), c.thick);
        CloseAll();
    }
}

TEST_F(EffectModifierCommands, TwoFlipsComeBackEachUndoneInOneStep) {
    Sign({{kGraphicSite, 0, 0x0010}, {kShapeSite, 0, kFlipBit}});
    Select({1, 2});
    const UInt16 first = Modifier(1), second = Modifier(2);

    ASSERT_TRUE(Pane().ProcessCommand(cmd_FlipVertical));
    // Each site's bit is turned over by itself, so sites that differed still differ.
    EXPECT_EQ(Modifier(1), first ^ kFlipBit);
    EXPECT_EQ(Modifier(2), second ^ kFlipBit);
    EXPECT_EQ(StatusOf(cmd_FlipVertical), kChecked);
    EXPECT_EQ(UndoText(), "Undo Flip Vertical");
    ASSERT_TRUE(Pane().ProcessCommand(cmd_FlipVertical));
    EXPECT_EQ(Modifier(1), first);
    EXPECT_EQ(Modifier(2), second);
    EXPECT_EQ(StatusOf(cmd_FlipVertical), kOn);

    Undo();
    EXPECT_EQ(Modifier(1), first ^ kFlipBit);
    EXPECT_EQ(Modifier(2), second ^ kFlipBit);
    Undo();
    EXPECT_EQ(Modifier(1), first);
    EXPECT_EQ(Modifier(2), second);
    Redo();
    EXPECT_EQ(Modifier(1), first ^ kFlipBit);
}

TEST_F(EffectModifierCommands, TheSharedToggleFlipsItsOwnBitUndoably) {
    Sign({{kTextSite, 0, kFlipBit}});
    Select({1});
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Thick));
    EXPECT_EQ(Modifier(1) & (kThickBit | kFlipBit), kThickBit | kFlipBit);
    EXPECT_EQ(StatusOf(cmd_Thick), kChecked);
    Undo();
    EXPECT_EQ(Modifier(1) & (kThickBit | kFlipBit), kFlipBit);
}

} // namespace
