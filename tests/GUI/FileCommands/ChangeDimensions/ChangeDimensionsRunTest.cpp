// The Change Dimensions command of a project window run on the virtual display through its
// dialog, as the menu runs it: OK with a new size changes every face in one undoable step,
// Cancel changes nothing, and the dialog's guide reaches the window and stays after Undo.

#include "ChangeDimensionsFixture.h"
#include "Support/CaseNames.h"

#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/Utility/SDialogHandler.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

using namespace ChangeDimensionsTest;
using namespace DialogSteps;

class ChangeDimensionsRunTest : public ChangeDimensionsCommandTest {
protected:
    void SetUp() override {
        if (!DisplayTestSupport::OpenDisplay()) GTEST_SKIP() << "needs a display";
        ChangeDimensionsCommandTest::SetUp();
        // The classes of the dialogs' layouts: without them the layout cannot be made, and
        // the command logs that and ends without a dialog.
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        OSErr err = noErr;
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
        ASSERT_NE(mPositions, -1) << err;
        SWindowPosition::SetDefaultResFile(mPositions);
        SDialogHandler::SetDefaultResFile(mPositions);
    }
    void TearDown() override {
        if (mPositions == -1) return;
        ChangeDimensionsCommandTest::TearDown();
        SWindowPosition::SetDefaultResFile(-1);
        SDialogHandler::SetDefaultResFile(-1);
    }

    // Runs the command while the steps are played on its dialog; answers whether the dialog
    // came up.
    bool RunCommand(std::vector<Step> steps) {
        bool opened = false;
        steps.insert(steps.begin(), [&](LWindow&) { opened = true; });
        Driver driver(std::move(steps));
        Pane().ProcessCommand(cmd_ChangeDimensions);
        EXPECT_FALSE(driver.timedOut);
        return opened;
    }

    SInt16 mPositions = -1;
};

TEST_F(ChangeDimensionsRunTest, OKWithANewSizeIsOneStepThatUndoTakesBack) {
    Make(sSign, 0, true);
    const std::vector<Face> before = Faces();
    ASSERT_TRUE(RunCommand({Type('wtxt', "3"), Click('ok  ')})) << mHome->ErrorLogText();
    EXPECT_EQ(Faces()[0].width, 768);
    EXPECT_EQ(Faces()[0].height, before[0].height);
    EXPECT_EQ(UndoText(), "Undo Change Dimensions");
    Undo();
    EXPECT_EQ(Faces()[0].width, before[0].width);
    EXPECT_TRUE(SamePlacements(Faces()[0], before[0]));
    EXPECT_FALSE(CanUndo());
}

TEST_F(ChangeDimensionsRunTest, CancelPostsNothing) {
    Make(sSign, 0, true);
    const std::vector<Face> before = Faces();
    ASSERT_TRUE(RunCommand({Type('wtxt', "3"), Key(GDK_KEY_Escape)})) << mHome->ErrorLogText();
    EXPECT_EQ(Faces()[0].width, before[0].width);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ChangeDimensionsRunTest, TheGuideReachesTheWindowAndStaysAfterUndo) {
    Make(sBanner, 0, true);
    const UInt16 width = Faces()[0].width;
    ASSERT_FALSE(Model().GetOverlay());
    ASSERT_TRUE(RunCommand({Type('wtxt', "3"), Set('tabs', 2), Set('guid', 1), Set('whit', 1),
                            Type('otxt', "4.75"), Type('itxt', "1.25"), Click('ok  ')}))
        << mHome->ErrorLogText();
    // The window's handler of the guide events set the document and the model.
    for (const char* step : {"done", "undone"}) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(mDoc->HasCDGuide());
        EXPECT_TRUE(Model().GetOverlay());
        EXPECT_EQ(Model().GetGuideColor().red, 0xFFFF);
        EXPECT_FLOAT_EQ(Model().GetGuideOuterDiameter(), 4.75f);
        EXPECT_FLOAT_EQ(Model().GetGuideInnerDiameter(), 1.25f);
        if (CanUndo()) Undo();
    }
    // Undo took back the size alone.
    EXPECT_EQ(Faces()[0].width, width);
}

TEST_F(ChangeDimensionsRunTest, ADialogThatCannotBeMadeIsLoggedAndNothingIsShown) {
    Make(sBanner, 0, true);
    // The dialog's tab control cannot be made, as when memory runs out.
    URegistrar::RegisterClass(FourCC("tabs"),
                              [](LStream*) -> SLayoutObject { throw std::bad_alloc(); });
    DocumentTest::AlertAnswers alerts;
    const std::string logged = mHome->ErrorLogText();
    EXPECT_FALSE(RunCommand({}));
    EXPECT_NE(mHome->ErrorLogText(), logged);
    EXPECT_NE(mHome->ErrorLogText().find("SChangeDimensionsCommandAttachment"), std::string::npos)
        << mHome->ErrorLogText();
    EXPECT_TRUE(alerts.Shown().empty());
    EXPECT_FALSE(CanUndo());
}

TEST_F(ChangeDimensionsRunTest, AFoldChosenInTheCardFoldDialogIsOneStepThatUndoTakesBack) {
    // Panels that fit only wide quarter-fold cards, folded at the side (2) or at the top (3).
    Make(sGreetingCard, 2, true);
    for (UInt16 index = 0; index < Model().FaceCount(); ++index) {
        HORef<SPanel> panel = Model().GetPanel(Model().IndexToFace(index));
        panel->SetLayoutWidth(2688);
        panel->SetLayoutHeight(2048);
    }
    const std::vector<Face> before = Faces();
    ASSERT_TRUE(RunCommand({Set('fold', 1), Click('ok  ')})) << mHome->ErrorLogText();
    EXPECT_EQ(Model().GetCardType(), 3u);
    EXPECT_EQ(UndoText(), "Undo Change Dimensions");
    Undo();
    EXPECT_EQ(Model().GetCardType(), 2u);
    ASSERT_EQ(Faces().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(SamePlacements(Faces()[i], before[i])) << i;
    Redo();
    EXPECT_EQ(Model().GetCardType(), 3u);
}

struct OpenCase {
    const char* name;
    const SModelType* type;
    // A pane only the layout the project type chooses has.
    PaneIDT pane;
};

class ChangeDimensionsOpenTest : public ChangeDimensionsRunTest,
                                 public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ChangeDimensionsOpenTest, TheCommandOpensTheLayoutOfTheProjectType) {
    const OpenCase& c = GetParam();
    Make(*c.type, 0, true);
    bool found = false;
    ASSERT_TRUE(
        RunCommand({[&](LWindow& window) { found = window.FindPaneByID(c.pane) != nullptr; },
                    Key(GDK_KEY_Escape)}))
        << mHome->ErrorLogText();
    EXPECT_TRUE(found);
    EXPECT_FALSE(CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Types, ChangeDimensionsOpenTest,
                         ::testing::Values(OpenCase{"sign", &sSign, 'type'},
                                           OpenCase{"banner", &sBanner, 'wtxt'},
                                           OpenCase{"labels", &sLabel, 'ltxt'},
                                           OpenCase{"business_cards", &sBusinessCard, 'atxt'},
                                           OpenCase{"card", &sGreetingCard, 'fold'}),
                         DescribedCaseName());

} // namespace
