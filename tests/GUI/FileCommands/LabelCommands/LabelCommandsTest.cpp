// The label commands on a label sheet, headless: which labels enable each command, what it
// does to the per-label texts and the label state, that New, Delete and Reset undo and redo in
// one step, and that a text shown on every label keeps its text throughout.

#include "GUI/FileCommands/LabelCommands/SLabelCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/Sites/CalendarSites.h"
#include "GUI/Sites/SVexMessage.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

enum : CommandT {
    cmd_ResetLabel = 1250,
    cmd_NewLabel = 2102,
    cmd_DeleteLabel = 2103,
    cmd_LabelCount = 2104,
    cmd_CurrentLabel = 2105,
    cmd_FirstLabel = 2111,
    cmd_PreviousLabel = 2112,
    cmd_NextLabel = 2113,
    cmd_LastLabel = 2114,
    cmd_RandomLabel = 2115,
};

// The texts of a site's records, in order.
std::vector<std::string> Records(const SSite& site) {
    std::vector<std::string> texts;
    for (UInt16 i = 0; i < site.GetNumRecords(); ++i) {
        Handle record = SVexMessage::OrphanTextRecord(site.MiscMessage(), i);
        texts.emplace_back(record != nullptr ? *record : "");
        GlobalFree(record);
    }
    return texts;
}

// What the commands change: the label count and current label, the per-label text's records
// and the one it shows, and the all-label text.
struct Sheet {
    UInt16 count;
    UInt16 current;
    std::vector<std::string> texts;
    UInt16 shown;
    std::vector<std::string> allLabels;
    bool operator==(const Sheet&) const = default;
};
void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.count << " labels, current " << sheet.current << ", showing " << sheet.shown
         << " of {";
    for (const std::string& text : sheet.texts)
        *out << '"' << text << "\" ";
    *out << "} and " << sheet.allLabels.size() << " all-label records";
}

class LabelCommands : public ArrangeTest::ArrangeFixture {
protected:
    // A label project of the labels ("L1", "L2", ...) showing the current one, with a
    // per-label text first and a text shown on every label ("ALL") second, and the label
    // commands as the document's table makes them.
    void MakeSheet(UInt16 labels, UInt16 current) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
        HORef<SSite> perLabel = new SSite(kTextSite, 0, {-300, 0}, 200, 100, 1, "Times");
        perLabel->SetAllLabels(0);
        CalendarSites::SetText(*perLabel, "L1");
        for (UInt16 i = 1; i < labels; ++i)
            perLabel->InsertTextRecord(i, ("L" + std::to_string(i + 1)).c_str());
        HORef<SSite> all = new SSite(kTextSite, 0, {300, 0}, 200, 100, 1, "Times");
        all->SetAllLabels(1);
        CalendarSites::SetText(*all, "ALL");
        HORef<SPanel> panel = new SPanel(model->GetPanel(0)->GetPanel(), SiteList{perLabel, all});
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        model->SetLabelCount(labels);
        model->SetCurrentLabel(current);
        model->SetChangesMade(0);
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
        Pane().ZoomToFit();
        SQuilloryPane* pane = &Pane();
        new SResetLabelCommandAttachment(pane, cmd_ResetLabel);
        new SNewLabelCommandAttachment(pane, cmd_NewLabel);
        new SDeleteLabelCommandAttachment(pane, cmd_DeleteLabel);
        new SLabelCountCommandAttachment(pane, cmd_LabelCount);
        new SCurrentLabelCommandAttachment(pane, cmd_CurrentLabel);
        for (SInt32 use = 0; use <= 4; ++use)
            new SUseLabelCommandAttachment(pane, cmd_FirstLabel + use,
                                           SUseLabelCommandAttachment::UseCode(use));
    }

    Sheet Now() {
        const SSite& perLabel = *Sites().front();
        return {Model().GetLabelCount(), Model().GetCurrentLabel(), Records(perLabel),
                perLabel.GetCurrentRecord(), Records(*Sites().back())};
    }

    std::string StatusText(CommandT command) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        Pane().ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
};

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
