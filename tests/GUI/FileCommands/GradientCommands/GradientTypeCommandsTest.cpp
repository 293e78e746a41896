// The gradient type commands on a project document, headless: which selections enable and
// check them, and a gradient given to the selection as one undoable step that also takes the
// plain effect and drops the modifiers a gradient cannot keep.

#include "GUI/FileCommands/GradientCommands/SGradientTypeCommand.h"

#include "GUI/ObjectCommands/EffectCommands/EffectCommandsFixture.h"

namespace {

using namespace EffectCommandsTest;

// Builds a document from a list of sites, selects some by place, and checks the two gradient
// commands through their status, the sites' fields and the undo text. Project() has to come first,
// as it adds the commands to the pane that SelectAt(), StatusOf() and ProcessCommand() then work
// on.
enum : CommandT {
    cmd_LinearGradiant = 3642,
    cmd_RadialGradiant = 3643,
};

class GradientTypes : public EffectCommandsFixture {
protected:
    void Project(const std::vector<Made>& made) {
        Sign(made);
        new SGradientTypeCommandAttachment(&Pane(), cmd_LinearGradiant, kLinearGradientFill);
        // The 2 is the fill this command gives; the tests find it again in GradientStyle().
        new SGradientTypeCommandAttachment(&Pane(), cmd_RadialGradiant, 2);
    }
};

struct StatusCase {
    const char* what;
    std::vector<Made> sites;
    // Places count from 1, while Looks() is indexed from 0: the site At(1) is before[0].
    std::vector<size_t> selected;
    Status linear, radial;
};

TEST_F(GradientTypes, AreCheckedOnTheCurrentSitesFillAndNeedASiteThatTakesOne) {
    const StatusCase cases[] = {
        {"a text with a linear fill", {{kTextSite, 0, 0, 0, 1}}, {1}, kChecked, kOn},
        {"a plain symbol", {{kSymbolSite}}, {1}, kOn, kOn},
        {"a radial shape", {{kShapeSite, 0, 0, 0, 2}}, {1}, kOn, kChecked},
        {"only graphics", {{kGraphicSite}, {kGraphicSite}}, {1, 2}, kOff, kOff},
        {"a graphic of category 200 beside a shape",
         {{kGraphicSite, 0, 0, 0, 0, 200}, {kShapeSite}},
         {1, 2},
         kOff,
         kOff},
        {"a graphic beside a shape",
         {{kGraphicSite, 0, 0, 0, 0, 12}, {kShapeSite}},
         {1, 2},
         kOn,
         kOn},
        {"a group", {{kGroupSite, 1}, {kShapeSite}}, {1}, kOff, kOff},
        {"nothing selected", {{kShapeSite}}, {}, kOff, kOff},
    };
    // One site can switch both commands off for the whole selection: a graphic of category 200
    // beside a shape does, one of category 12 does not.
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project(c.sites);
        SelectAt(c.selected);
        EXPECT_EQ(StatusOf(cmd_LinearGradiant), c.linear);
        EXPECT_EQ(StatusOf(cmd_RadialGradiant), c.radial);
        // Each case needs a document of its own, so this one is closed before the next Project().
        CloseAll();
    }
}

TEST_F(GradientTypes, RadialTakesThePlainEffectAndDropsTheModifiersUndoneInOneStep) {
    // A shadow, flipped horizontally and vertically, thick and kept in its frame.
    constexpr UInt16 kKept = 0x0001 | 0x0010;
    Project({{kTextSite, 0, 0x3020, 0x860C | kKept}, {kSymbolSite, 0, 0x5000, 0x0200}});
    SelectAt({1, 2});
    const std::vector<Look> before = Looks();

    ASSERT_TRUE(Pane().ProcessCommand(cmd_RadialGradiant));
    for (size_t place : {1, 2}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(At(place)->EffectCode(), 0);
        EXPECT_EQ(At(place)->HasModifier(SEditGradientStyleAction::sClearModifiers), false);
        EXPECT_EQ(At(place)->GradientStyle(), 2);
    }
    // The text starts with 0x861D; taking away 0x860C leaves 0x0011, the two bits in kKept.
    EXPECT_EQ(At(1)->GetSite().modifier, (before[0].modifier & ~0x860C));
    EXPECT_EQ(StatusOf(cmd_RadialGradiant), kChecked);
    EXPECT_EQ(UndoText(), "Undo Radial Gradient");
    const std::vector<Look> after = Looks();

    // A single undo must bring back effect, modifiers and fill on both sites.
    Undo();
    EXPECT_EQ(Looks(), before);
    Redo();
    EXPECT_EQ(Looks(), after);
}

} // namespace
