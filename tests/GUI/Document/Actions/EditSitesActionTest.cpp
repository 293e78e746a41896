// The undoable site edits on the canvas pane, headless: a gradient edit on each face of four
// kinds of project, undone and redone; the texts of Undo and Redo; the edits that are refused;
// the labels set in their order; and swaps after the face count changed.

#include "ActionsTestSupport.h"

#include "GUI/Document/Actions/SEditGradientActions.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Support/CaseNames.h"

#include <functional>

using namespace ActionsTest;

namespace {

struct GradientKind {
    const char* name;
    std::function<SEditSitesAction*(SQuilloryPane*, const RGBColor*)> make;
    RGBColor (SSite::*get)() const;
};

const GradientKind kGradients[] = {
    {"start",
     [](SQuilloryPane* pane, const RGBColor* c) {
         return new SEditGradientStartAction(kStrings, pane, c);
     },
     &SSite::GradientStart},
    {"end",
     [](SQuilloryPane* pane, const RGBColor* c) {
         return new SEditGradientEndAction(kStrings, pane, c);
     },
     &SSite::GradientEnd},
    {"outline",
     [](SQuilloryPane* pane, const RGBColor* c) {
         return new SEditGradientOutlineAction(kStrings, pane, c);
     },
     &SSite::GradientOutline},
};

class GradientEdits : public ActionsFixture, public ::testing::WithParamInterface<ProjectKind> {};

// Each face in turn: its selection edited with one of the three gradient actions, then, as a
// subclass's own change would, the card type, the labels and the zoom changed too.
TEST_P(GradientEdits, UndoGivesBackEveryFaceAndSettingAndRedoTheEdit) {
    SQuilloryPane& pane = MakeProject(GetParam());
    SQuilloryModel& model = *pane.Model();
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        const UInt32 face = model.IndexToFace(index);
        const GradientKind& gradient = kGradients[index % 3];
        const std::string when = "face " + std::to_string(face) + ", " + gradient.name;
        SelectOnFace(pane, face);
        pane.ZoomToFit();
        model.SetCardType(0);
        model.SetLabelCount(3);
        model.SetCurrentLabel(2);
        model.SetChangesMade(0);
        const State before = StateOf(pane);

        const RGBColor colour = {UInt16(0x8000 + face), 0x0101, 0xFEFE};
        std::unique_ptr<SEditSitesAction> action(gradient.make(&pane, &colour));
        ASSERT_TRUE(action->EditSitesAndUpdate()) << when;
        model.SetCardType(5);
        model.SetLabelCount(5);
        model.SetCurrentLabel(4);
        pane.ZoomToScale(2, 1);
        const State after = StateOf(pane);
        const SiteList& edited = model.GetPanel(face)->GetSiteList();
        for (long place = 0; place < kSitesPerFace; ++place) {
            const bool target = place == kShape || place == kSecondMember || place == kText;
            const RGBColor got = ((**std::next(edited.begin(), place)).*gradient.get)();
            EXPECT_EQ(Rgb(got) == Rgb(colour), target) << when << ", site " << place;
        }
        ASSERT_EQ(after.changesMade, 1) << when;

        action->Redo(); // posted: done already
        action->Undo();
        ASSERT_NO_FATAL_FAILURE(ExpectState(before, StateOf(pane), when + ", undone"));
        action->Redo();
        ASSERT_NO_FATAL_FAILURE(ExpectState(after, StateOf(pane), when + ", redone"));
        ASSERT_FALSE(HasFailure()) << when;
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, GradientEdits,
                         ::testing::Values(ProjectKind{"one_face_sign", &sSign, 1},
                                           ProjectKind{"two_face_card", &sPostcard, 2},
                                           ProjectKind{"four_face_card", &sGreetingCard, 4},
                                           ProjectKind{"pages_300", &sScrapbook, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

class EditSitesAction : public ActionsFixture {};

std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s) + 1, s[0]);
}

TEST_F(EditSitesAction, TheRedoTextIsTheListsItemAtTheIndexAndTheUndoTextTheNext) {
    SQuilloryPane& pane = MakeProject({"sign", &sSign, 1});
    const RGBColor colour = {1, 2, 3};
    struct Case {
        const char* what;
        std::unique_ptr<LAction> action;
        const char* redo;
        const char* undo;
    };
    Case cases[] = {
        {"start", std::make_unique<SEditGradientStartAction>(kStrings, &pane, &colour),
         "Redo Gradient", "Undo Gradient"},
        {"end", std::make_unique<SEditGradientEndAction>(kStrings, &pane, &colour), "Redo Gradient",
         "Undo Gradient"},
        {"outline", std::make_unique<SEditGradientOutlineAction>(kStrings, &pane, &colour),
         "Redo Gradient", "Undo Gradient"},
        {"probe", std::make_unique<ProbeAction>(&pane, SEditLayoutAction::kInvalidateNone),
         "Redo Probe", "Undo Probe"},
    };
    for (const Case& c : cases) {
        Str255 redo, undo;
        c.action->GetDescription(redo, undo);
        EXPECT_EQ(Text(redo), c.redo) << c.what;
        EXPECT_EQ(Text(undo), c.undo) << c.what;
    }
}

TEST_F(EditSitesAction, AnEditWithNothingToEditAnswersFalseAndChangesNothing) {
    struct Case {
        const char* what;
        void (*before)(SQuilloryPane&);
        UInt32 undoFace;
    };
    const Case cases[] = {
        {"a read-only project", [](SQuilloryPane& p) { p.Model()->SetReadOnly(true); },
         SQuilloryModel::kFront},
        {"a face without sites",
         [](SQuilloryPane& p) { p.Model()->Panel()->GetSiteList().clear(); },
         SQuilloryModel::kFront},
        {"a face the project lacks", [](SQuilloryPane&) {}, SQuilloryModel::kBack},
    };
    for (const Case& c : cases) {
        SQuilloryPane& pane = MakeProject({"sign", &sSign, 1});
        SelectOnFace(pane, SQuilloryModel::kFront);
        c.before(pane);
        const State before = StateOf(pane);
        const RGBColor colour = {1, 2, 3};
        SEditGradientStartAction action(kStrings, &pane, &colour);
        action.SetUndoFace(c.undoFace);
        EXPECT_FALSE(action.EditSitesAndUpdate()) << c.what;
        ExpectState(before, StateOf(pane), c.what);
    }
}

// An edit marks the project changed, and its calendar dirty when a calendar site is selected.
TEST_F(EditSitesAction, AnEditMarksTheProjectChangedAndItsCalendarDirtyWithACalendarSiteSelected) {
    for (const bool calendar : {false, true}) {
        SQuilloryPane& pane = MakeProject({"sign", &sSign, 1});
        SQuilloryModel& model = *pane.Model();
        if (calendar) (*std::next(model.Panel()->begin(), kText))->SetCalendarSite();
        SelectOnFace(pane, SQuilloryModel::kFront);
        const RGBColor colour = {1, 2, 3};
        SEditGradientEndAction action(kStrings, &pane, &colour);
        ASSERT_TRUE(action.EditSitesAndUpdate());
        EXPECT_EQ(model.ChangesMade(), 1);
        EXPECT_EQ(model.IsCalendarDirty(), calendar);
    }
}

// A save between the edit and its undo clears the flag: the project the undo leaves differs from
// its file and counts as changed; the redo brings back what was saved, which counts as not.
TEST_F(EditSitesAction, UndoAfterASaveLeavesTheProjectChanged) {
    SQuilloryPane& pane = MakeProject({"sign", &sSign, 1});
    SQuilloryModel& model = *pane.Model();
    SelectOnFace(pane, SQuilloryModel::kFront);
    model.SetChangesMade(0);
    const RGBColor colour = {1, 2, 3};
    SEditGradientEndAction action(kStrings, &pane, &colour);
    ASSERT_TRUE(action.EditSitesAndUpdate());
    action.Redo();           // posted: done already
    model.SetChangesMade(0); // saved
    action.Undo();
    EXPECT_EQ(model.ChangesMade(), 1);
    action.Redo();
    EXPECT_EQ(model.ChangesMade(), 0);
    action.Undo();
    EXPECT_EQ(model.ChangesMade(), 1);
}

// The labels a subclass's change leaves come and go with undo and redo, each set in the order
// that keeps the current label inside the count (a label past the count is refused).
TEST_F(EditSitesAction, UndoAndRedoSetTheLabelCountAndTheCurrentLabelInTheirOrder) {
    struct Case {
        const char* what;
        UInt16 countBefore, labelBefore, countAfter, labelAfter;
    };
    const Case cases[] = {
        {"raised from 3 to 5", 3, 2, 5, 4},
        {"lowered from 5 to 3", 5, 4, 3, 1},
        {"the count kept, the label changed", 3, 1, 3, 2},
    };
    for (const Case& c : cases) {
        SQuilloryPane& pane = MakeProject({"sign", &sSign, 1});
        SQuilloryModel& model = *pane.Model();
        model.SetLabelCount(c.countBefore);
        model.SetCurrentLabel(c.labelBefore);
        const State before = StateOf(pane);
        SEditLayoutAction action(kStrings, &pane, SEditLayoutAction::kInvalidateNone, kProbeIndex,
                                 true);
        // The subclass's change, which marks the project changed as every change does.
        model.SetLabelCount(c.countAfter);
        model.SetCurrentLabel(c.labelAfter);
        model.SetChangesMade(1);
        const State after = StateOf(pane);
        ASSERT_EQ(after.currentLabel, c.labelAfter) << c.what;
        action.Redo();
        action.Undo();
        ExpectState(before, StateOf(pane), std::string(c.what) + ", undone");
        action.Redo();
        ExpectState(after, StateOf(pane), std::string(c.what) + ", redone");
    }
}

// A face count changed between the snapshot and a swap: the faces both have are swapped, the
// others left alone, and nothing is written past the panels of either.
TEST_F(EditSitesAction, ASwapAfterTheFaceCountChangedTouchesOnlyTheFacesBothHave) {
    struct Case {
        const char* what;
        ProjectKind kind;
        void (*change)(SQuilloryModel&);
    };
    const Case cases[] = {
        {"four faces folded to two",
         {"card", &sGreetingCard, 4},
         [](SQuilloryModel& m) { m.SetFaceCount(2); }},
        {"two faces opened to four",
         {"card", &sPostcard, 2},
         [](SQuilloryModel& m) { m.SetFaceCount(4); }},
        {"a page added at the end",
         {"pages", &sScrapbook, 300},
         [](SQuilloryModel& m) { m.InsertPanel(299); }},
        {"the last page removed",
         {"pages", &sScrapbook, 300},
         [](SQuilloryModel& m) { m.RemovePanel(299); }},
    };
    for (const Case& c : cases) {
        ErrorLogInTemporaryHome log;
        SQuilloryPane& pane = MakeProject(c.kind);
        SQuilloryModel& model = *pane.Model();
        const std::vector<SiteFacts> front = StateOf(pane).faces.front().sites;
        SEditLayoutAction action(kStrings, &pane, SEditLayoutAction::kInvalidateNone, kProbeIndex,
                                 true);
        c.change(model);
        model.Panel()->GetSiteList().pop_back();
        const State changed = StateOf(pane);
        const size_t panels = model.Panels().size();
        action.Redo();
        action.Undo();
        EXPECT_EQ(StateOf(pane).faces.front().sites, front) << c.what << ": the front undone";
        EXPECT_EQ(model.Panels().size(), panels) << c.what;
        action.Redo();
        ExpectState(changed, StateOf(pane), std::string(c.what) + ", redone");
        EXPECT_EQ(log.Text().find("GUI/Sites/SQuilloryModel"), std::string::npos)
            << c.what << ": " << log.Text();
    }
}

} // namespace
