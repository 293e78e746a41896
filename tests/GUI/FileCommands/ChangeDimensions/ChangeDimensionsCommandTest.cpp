// The Change Dimensions command on projects built as the document's tests build them: its
// status and dialog by project type and card type, and its actions on every face of a project,
// undone and redone in one step each.

#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsAction.h"

#include "ChangeDimensionsFixture.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ChangeDimensionsTest;

// One project to make and the answers expected for it. A layout of 0 means the layout is not
// compared, as in the cases where the command is disabled.
struct StatusCase {
    const char* name;
    const SModelType* type;
    SQuilloryModel::CardType cardType;
    bool enabled;
    ResIDT layout;
};

class ChangeDimensionsStatusTest : public ChangeDimensionsCommandTest,
                                   public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ChangeDimensionsStatusTest, FollowsTheProjectTypeAndCardType) {
    const StatusCase& c = GetParam();
    Make(*c.type, c.cardType);
    EXPECT_EQ(Enabled(cmd_ChangeDimensions), c.enabled);
    if (c.layout != 0) {
        // ChooseLayout is static and is given the type alone, so the layout is checked without
        // opening a dialog and cannot depend on the card type: both quarter-fold cases expect
        // 11020.
        EXPECT_EQ(SChangeDimensionsCommandAttachment::ChooseLayout(*c.type), c.layout);
    }
}

// The greeting card appears four times because its status depends on the card type as well: 0 and
// 3 enable the command, while the half-folds 4 and 5 disable it.
INSTANTIATE_TEST_SUITE_P(
    Types, ChangeDimensionsStatusTest,
    ::testing::Values(StatusCase{"calendar", &sCalendar, 0, false, 0},
                      StatusCase{"quarter_fold_tall", &sGreetingCard, 0, true, 11020},
                      StatusCase{"quarter_fold_wide_top", &sGreetingCard, 3, true, 11020},
                      StatusCase{"half_fold_tall", &sGreetingCard, 4, false, 0},
                      StatusCase{"half_fold_wide", &sGreetingCard, 5, false, 0},
                      StatusCase{"sign_with_sets", &sSign, 0, true, 11030},
                      StatusCase{"banner_without_sets", &sBanner, 0, true, 11000},
                      StatusCase{"labels_with_sets", &sLabel, 0, true, 11010},
                      StatusCase{"business_cards_without_sets", &sBusinessCard, 0, true, 11040}),
    DescribedCaseName());

TEST_F(ChangeDimensionsCommandTest, ACalendarIgnoresTheCommand) {
    Make(sCalendar);
    const std::vector<Face> before = Faces();
    // The command is sent without asking for its status first, so this covers a command that
    // arrives although it is disabled.
    Pane().ProcessCommand(cmd_ChangeDimensions);
    EXPECT_FALSE(CanUndo());
    ASSERT_EQ(Faces().size(), before.size());
    EXPECT_TRUE(SamePlacements(Faces()[0], before[0]));
}

TEST_F(ChangeDimensionsCommandTest, ANewSizeAdaptsEveryFaceAndUndoesInOneStep) {
    // Each pass uses a new project and differs only in the action's last argument, which says
    // whether the objects are resized with the page.
    for (UInt8 resize : {UInt8(1), UInt8(0)}) {
        Make(sGreetingCard, 0);
        const std::vector<Face> before = Faces();
        ASSERT_EQ(before.size(), 4u);
        // Doubling both sides gives values that differ from the old ones, so the size checks below
        // cannot pass on a project left as it was.
        const UInt16 width = UInt16(before[0].width * 2), height = UInt16(before[0].height * 2);
        LabelSpecFormat labels = before[0].labels;
        Pane().PostAction(
            new SChangeDimensionsAction(kUndoTexts, &Pane(), width, height, labels, resize));
        const std::vector<Face> after = Faces();
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].width, width) << i;
            EXPECT_EQ(after[i].height, height) << i;
            EXPECT_FALSE(SamePlacements(after[i], before[i])) << i;
        }
        EXPECT_NE(Model().ChangesMade(), 0);
        Undo();
        const std::vector<Face> undone = Faces();
        for (size_t i = 0; i < undone.size(); ++i) {
            EXPECT_EQ(undone[i].width, before[i].width) << i;
            EXPECT_TRUE(SamePlacements(undone[i], before[i])) << i;
        }
        Redo();
        // One face, the last of the four, stands for the redone project; its placements must equal
        // the first run's byte for byte.
        EXPECT_TRUE(SamePlacements(Faces()[3], after[3]));
        mResults.push_back(after[0]);
        // The project of this pass is closed and its pointer cleared before the next Make puts a
        // new document in mDoc. The results kept in mResults are copies and outlive it.
        CloseAll();
        mDoc = nullptr;
    }
    // Resizing the objects or keeping them gives the sites different placements.
    ASSERT_EQ(mResults.size(), 2u);
    // Index 0 comes from resize 1 and index 1 from resize 0. Both started from the same boxes and
    // the same doubled size, so a difference can only come from the flag.
    EXPECT_FALSE(SamePlacements(mResults[0], mResults[1]));
}

TEST_F(ChangeDimensionsCommandTest, NewLabelMarginsKeepTheSitesAndUndoBringsTheOldOnesBack) {
    Make(sLabel);
    const std::vector<Face> before = Faces();
    LabelSpecFormat labels = before[0].labels;
    labels.topMargin = UInt16(labels.topMargin + 32);
    labels.columns = 3;
    labels.rows = 7;
    // The old width and height are passed again, so only the label layout changes. The sites must
    // then stay in place even though resize is 1.
    Pane().PostAction(new SChangeDimensionsAction(kUndoTexts, &Pane(), before[0].width,
                                                  before[0].height, labels, 1));
    const std::vector<Face> after = Faces();
    EXPECT_TRUE(SamePlacements(after[0], before[0]));
    EXPECT_TRUE(SameLabels(after[0].labels, labels));
    EXPECT_EQ(UndoText(), "Undo Change Dimensions");
    Undo();
    EXPECT_TRUE(SameLabels(Faces()[0].labels, before[0].labels));
    Redo();
    EXPECT_TRUE(SameLabels(Faces()[0].labels, labels));
}

// Posts the fold action directly, without the dialog, and follows the card type from 0 to 2, back
// to 0 and to 2 again.
TEST_F(ChangeDimensionsCommandTest, ACardFoldIsAppliedAndUndone) {
    Make(sGreetingCard, 0);
    Pane().PostAction(new SChangeCardFoldAction(kUndoTexts, &Pane(), 2));
    EXPECT_EQ(Model().GetCardType(), 2u);
    Undo();
    EXPECT_EQ(Model().GetCardType(), 0u);
    Redo();
    EXPECT_EQ(Model().GetCardType(), 2u);
}

} // namespace
