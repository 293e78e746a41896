// The label commands on a label sheet, headless: which labels enable each command, what it
// does to the per-label texts and the label state, that New, Delete and Reset undo and redo in
// one step, and that a text shown on every label keeps its text throughout.

#include "LabelSheetFixture.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/MacResources.h"

#include <tuple>

namespace {

using namespace LabelSheetTest;

class LabelCommands : public LabelSheetFixture {};

const std::vector<std::string> kAll{"ALL"};

struct Case {
    const char* what;
    UInt16 labels, current;
    CommandT command;
    SInt32 param;
    bool enabled;
    // The sheet after the command; an empty list of texts: as before.
    UInt16 count, currentAfter;
    std::vector<std::string> texts;
    // The Undo item's text after the command; empty when nothing is undoable.
    const char* undo;
};

const Case kCases[] = {
    {"Delete with one label", 1, 0, cmd_DeleteLabel, 0, false, 1, 0, {}, ""},
    {"New after the first of three",
     3,
     0,
     cmd_NewLabel,
     0,
     true,
     4,
     1,
     {"L1", "", "L2", "L3"},
     "Undo New Label"},
    {"New after the last",
     3,
     2,
     cmd_NewLabel,
     0,
     true,
     4,
     3,
     {"L1", "L2", "L3", ""},
     "Undo New Label"},
    {"Delete the middle label",
     3,
     1,
     cmd_DeleteLabel,
     0,
     true,
     2,
     1,
     {"L1", "L3"},
     "Undo Delete Label"},
    {"Delete the last label while current",
     3,
     2,
     cmd_DeleteLabel,
     0,
     true,
     2,
     1,
     {"L1", "L2"},
     "Undo Delete Label"},
    {"Reset on the first label", 3, 0, cmd_ResetLabel, 0, false, 3, 0, {}, ""},
    {"Reset on label 3",
     3,
     2,
     cmd_ResetLabel,
     0,
     true,
     3,
     2,
     {"L1", "L2", "L1"},
     "Undo Reset Label"},
    {"First from label 3", 3, 2, cmd_FirstLabel, 0, true, 3, 0, {}, ""},
    {"First on the first", 3, 0, cmd_FirstLabel, 0, false, 3, 0, {}, ""},
    {"Previous on the first", 3, 0, cmd_PreviousLabel, 0, false, 3, 0, {}, ""},
    {"Previous from label 2", 3, 1, cmd_PreviousLabel, 0, true, 3, 0, {}, ""},
    {"Next from label 2", 3, 1, cmd_NextLabel, 0, true, 3, 2, {}, ""},
    {"Next on the last", 3, 2, cmd_NextLabel, 0, false, 3, 2, {}, ""},
    {"Last from the first", 3, 0, cmd_LastLabel, 0, true, 3, 2, {}, ""},
    {"Last on the last", 3, 2, cmd_LastLabel, 0, false, 3, 2, {}, ""},
    // The given label's status is that of going to the first label.
    {"given label 4 of five", 5, 0, cmd_RandomLabel, 4, false, 5, 4, {}, ""},
    {"given label 0 from label 2", 3, 1, cmd_RandomLabel, 0, true, 3, 0, {}, ""},
    {"given label past the last", 3, 1, cmd_RandomLabel, 3, true, 3, 1, {}, ""},
    {"given label far past the last", 3, 1, cmd_RandomLabel, 40000, true, 3, 1, {}, ""},
};

TEST_F(LabelCommands, EachCommandFollowsTheSheetAndUndoesInOneStep) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        MakeSheet(c.labels, c.current);
        const Sheet before = Now();
        EXPECT_EQ(Enabled(c.command), c.enabled);

        SInt32 param = c.param;
        Pane().ProcessCommand(c.command, &param);
        Sheet expected = before;
        expected.count = c.count;
        expected.current = expected.shown = c.currentAfter;
        if (!c.texts.empty()) expected.texts = c.texts;
        const Sheet after = Now();
        EXPECT_EQ(after, expected);
        EXPECT_EQ(after.allLabels, kAll);
        EXPECT_EQ(StatusText(cmd_LabelCount), std::to_string(c.count));
        EXPECT_EQ(StatusText(cmd_CurrentLabel), std::to_string(c.currentAfter + 1));

        if (*c.undo == '\0') {
            EXPECT_FALSE(CanUndo());
        } else {
            EXPECT_EQ(Model().ChangesMade(), 1);
            EXPECT_EQ(UndoText(), c.undo);
            Undo();
            EXPECT_EQ(Now(), before);
            Redo();
            EXPECT_EQ(Now(), after);
        }
        CloseAll();
    }
}

TEST_F(LabelCommands, OnAProjectWithoutLabelsOnlyTheStatusTextsAreEnabled) {
    Project({{1}});
    SQuilloryPane* pane = &Pane();
    new SNewLabelCommandAttachment(pane, cmd_NewLabel);
    new SLabelCountCommandAttachment(pane, cmd_LabelCount);
    new SUseLabelCommandAttachment(pane, cmd_LastLabel, SUseLabelCommandAttachment::kLastLabel);
    new SUseLabelCommandAttachment(pane, cmd_RandomLabel, SUseLabelCommandAttachment::kGivenLabel);
    EXPECT_FALSE(Enabled(cmd_NewLabel));
    EXPECT_FALSE(Enabled(cmd_LastLabel));
    EXPECT_TRUE(Enabled(cmd_LabelCount));
    SInt32 label = 0;
    Pane().ProcessCommand(cmd_NewLabel, &label);
    EXPECT_EQ(Model().GetLabelCount(), 1);
    EXPECT_FALSE(CanUndo());
}

} // namespace

namespace {

constexpr CommandT cmd_LabelStatus = 2106;

// The status text's every "^0" and "^1" replaced by the current label from 1 and the count; the
// command is never enabled.
TEST_F(LabelCommands, TheLabelStatusNamesTheCurrentLabelAndTheCountDisabled) {
    OSErr err = noErr;
    const SInt16 file = MacResources::OpenResourceFile(BM_LABEL_STATUS_STRINGS,
                                                       MacResources::kReadPermission, &err);
    ASSERT_NE(file, -1) << err;
    for (const auto& [labels, current, text] :
         {std::tuple<UInt16, UInt16, const char*>{12, 9, "10/12: label 10 of 12"},
          {1, 0, "1/1: label 1 of 1"}}) {
        MakeSheet(labels, current);
        new SLabelStatusCommandAttachment(&Pane(), cmd_LabelStatus);
        EXPECT_FALSE(Enabled(cmd_LabelStatus));
        EXPECT_EQ(StatusText(cmd_LabelStatus), text);
        CloseAll();
    }
    CloseResFile(file);
}

} // namespace
