// The custom print dialog on a virtual display, driven through GTK: the program's items in the
// print and page setup forms, the full controls under the Option key, the checks before the
// dialog may close, the label range's buttons, the mirrored-printing question and what Run
// answers, dialog after dialog.

#include "CustomPrintDialogSupport.h"

#include "Support/CaseNames.h"

namespace {

using namespace CustomPrintDialogTest;
using D = SCustomPrintDialog;

// Drives the custom print dialog through GTK and checks what its items show, what stops it from
// closing and what OK stores. Each test builds a document, hands RunDialog a list of steps that
// read, click or type, and ends them with OK or Cancel so that Run can return. What a step sees
// goes into locals captured by reference and is checked after Run, because the items can be
// reached only while the dialog runs. The print settings are shared by the whole process, so
// DialogFixture saves and restores them around each test.
class CustomPrintDialog : public DialogFixture {};

TEST_F(CustomPrintDialog, ItemsStandOnTheProgramsTabOfThePrintFormAndBelowThePageSetupControls) {
    SQuilloryDoc* doc = Doc(Project(sSign, 0));
    for (bool print : {true, false}) {
        SCOPED_TRACE(print ? "print form" : "page setup form");
        std::string tab;
        bool below = false;
        EXPECT_FALSE(RunDialog(doc, print,
                               {[&](GtkDialog* d) {
                                    EXPECT_EQ(ToplevelOf(Widget(D::kMirror)), GTK_WIDGET(d));
                                    if (print) {
                                        GtkWidget* label = ShowPageOf(Widget(D::kMirror));
                                        if (label != nullptr && GTK_IS_LABEL(label))
                                            tab = gtk_label_get_text(GTK_LABEL(label));
                                    } else {
                                        int y = 0;
                                        // Maps the widget's top left corner into the dialog's
                                        // coordinates; only the height matters, so x gets no
                                        // target. In a dialog 600 pixels tall the item must start
                                        // below 200, leaving the upper third to GTK's own
                                        // controls.
                                        gtk_widget_translate_coordinates(
                                            Widget(D::kMirror), GTK_WIDGET(d), 0, 0, nullptr, &y);
                                        below =
                                            y > gtk_widget_get_allocated_height(GTK_WIDGET(d)) / 3;
                                    }
                                    return true;
                                },
                                PressCancel()}));
        if (print) {
            EXPECT_EQ(tab, g_get_application_name());
        } else {
            EXPECT_TRUE(below);
        }
    }
}

TEST_F(CustomPrintDialog, RunAnswersTrueOnOKAndFalseOnCancelAndEachDialogStartsClean) {
    SQuilloryDoc* doc = Doc(Project(sSign, 0));
    for (bool ok : {true, false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        DialogItemIndex count = 0;
        EXPECT_EQ(
            RunDialog(doc, true,
                      {Do([&] { count = CountDITL(Items()); }), ok ? PressOK() : PressCancel()}),
            ok);
        // Two items of the platform's and the program's 34, every time.
        EXPECT_EQ(count, 36);
        // These are statics of the class and outlive the dialog object; left set, they would carry
        // over into the next dialog of the loop. Items() also relies on the null to tell that no
        // dialog runs.
        EXPECT_EQ(D::RunningDialog(), nullptr);
        EXPECT_EQ(D::RunningDocument(), nullptr);
        EXPECT_EQ(D::FirstItem(), 0);
        EXPECT_EQ(D::sNumFormat, nullptr);
        EXPECT_EQ(D::sPartsTable, nullptr);
    }
}

TEST_F(CustomPrintDialog, TheOptionKeyShowsTheFullControls) {
    SQuilloryDoc* doc = Doc(Project(sSign, 0));
    for (bool option : {true, false}) {
        SCOPED_TRACE(option ? "Option held" : "Option up");
        // Declared outside the if so that the key stays down until the end of the pass.
        std::unique_ptr<AltHeld> alt;
        if (option) {
            alt = std::make_unique<AltHeld>();
            ASSERT_TRUE(alt->held);
        }
        std::vector<bool> shown;
        RunDialog(doc, true,
                  {Do([&] {
                       for (short k : {D::kQuality, D::kRotateAuto, D::kRotateAlways,
                                       D::kMonochrome, D::kRotateAutomatically})
                           shown.push_back(Shown(k));
                   }),
                   PressCancel()});
        EXPECT_EQ(shown, std::vector<bool>({option, option, option, option, !option}));
    }
}

TEST_F(CustomPrintDialog, TheDemotedAndHelpItemsAreHidden) {
    SQuilloryDoc* doc = Doc(Project(sSign, 0));
    // Both start as true, the wrong answer, so that the test fails if the step never reads them.
    bool alternate = true, help = true;
    RunDialog(doc, false,
              {Do([&] {
                   alternate = Shown(D::kAlternatePrinting);
                   help = Shown(D::kHelp);
               }),
               PressCancel()});
    EXPECT_FALSE(alternate);
    EXPECT_FALSE(help);
}

TEST_F(CustomPrintDialog, ALabelSheetShowsItsRangeAndOtherProjectsTheirMargins) {
    const std::vector<short> items = {D::kRangeCaption,  D::kFirstRow,       D::kSheetText,
                                      D::kMarginCaption, D::kMinimalMargins, D::kTopMargin,
                                      D::kOverlap};
    for (bool labels : {true, false}) {
        SCOPED_TRACE(labels ? "labels" : "sign");
        SQuilloryDoc* doc = Doc(labels ? Labels(3, 10, 30) : Project(sSign, 0));
        std::vector<bool> shown;
        RunDialog(doc, false,
                  {Do([&] {
                       for (short k : items)
                           shown.push_back(Shown(k));
                   }),
                   PressCancel()});
        EXPECT_EQ(shown,
                  std::vector<bool>({labels, labels, labels, !labels, !labels, !labels, !labels}));
    }
}

TEST_F(CustomPrintDialog, TheQualityBoxIsTheProjectsFullResolution) {
    AltHeld alt;
    ASSERT_TRUE(alt.held);
    SQuilloryDoc* doc = Doc(Project(sSign, 0x0400));
    bool loaded = false, enabled = false;
    EXPECT_TRUE(RunDialog(doc, false,
                          {Do([&] {
                               loaded = On(D::kQuality);
                               enabled = Enabled(D::kQuality);
                           }),
                           Click(D::kQuality), PressOK()}));
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(enabled);
    // The box loads ticked from the flags 0x0400, the click unticks it and OK stores that, which
    // the model reports as draft mode 1.
    EXPECT_EQ(doc->GetPane()->Model()->DraftMode(), 1);
    // Without several resolutions the box is not offered.
    RunDialog(doc, false, {Do([&] { enabled = Enabled(D::kQuality); }), PressCancel()}, false);
    EXPECT_FALSE(enabled);
}

// A check before closing: the project, what is typed into which items, and the item the check
// names (0: the dialog closes).
struct CheckCase {
    const char* name;
    bool labels;
    UInt16 across, down, count;
    std::vector<std::pair<short, std::string>> typed;
    short named;
    short range[4]; // the range stored when the dialog closes, 0-based
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingCheck : public DialogFixture, public testing::WithParamInterface<CheckCase> {};

TEST_P(ClosingCheck, BlocksTheDialogOnTheFirstItemToCorrect) {
    const CheckCase& c = GetParam();
    SQuilloryDoc* doc = Doc(c.labels ? Labels(c.across, c.down, c.count) : Project(sSign, 0));
    std::vector<Step> steps;
    // A range field typed into, even with the text it had, chooses the range.
    if (c.labels) steps.push_back(Do([] { Type(D::kFirstRow, ""); }));
    // The init captures copy the number and the text into the step, which runs long after this
    // loop; before C++20 a structured binding cannot be captured by its plain name.
    for (const auto& [k, text] : c.typed) {
        steps.push_back(Do([k = k, text = text] { Type(k, text); }));
    }
    UInt32 beeps = 0;
    bool open = false, selected = false, rangeOn = false;
    // Read after all the typing and just before OK, so that a rise in the count comes from the
    // check that OK sets off.
    steps.push_back(Do([&] {
        beeps = SysBeepCount();
        rangeOn = On(D::kLabelRange) && !On(D::kAllLabels);
    }));
    steps.push_back(PressOK());
    if (c.named != 0) {
        steps.push_back([&](GtkDialog* d) {
            // Answering false leaves the step undone, to be tried again until the beep of the
            // refusal has come; reading earlier could catch the dialog before the check has moved
            // the selection. If the dialog closed instead, RunDialog's count of finished steps
            // would fail.
            if (SysBeepCount() == beeps) return false;
            open = gtk_widget_get_visible(GTK_WIDGET(d));
            selected = Selected(c.named);
            return true;
        });
        steps.push_back(PressCancel());
    }
    const bool accepted = RunDialog(doc, true, steps);
    EXPECT_EQ(accepted, c.named == 0);
    EXPECT_EQ(rangeOn, c.labels);
    if (c.named != 0) {
        EXPECT_TRUE(open);
        EXPECT_TRUE(selected) << "item " << c.named;
        return;
    }
    short range[4];
    // The stored range counts from 0 while the fields count from 1: rows 2 to 11 and columns 2 to
    // 1 come back as {1, 1, 10, 0}.
    SPrintRegistry::GetDisplayTileRange(range[0], range[1], range[2], range[3]);
    EXPECT_EQ(std::vector<short>(range, range + 4), std::vector<short>(c.range, c.range + 4));
    // DialogFixture sets this to 1 beforehand, so the 0 for labels shows that the dialog stored
    // the choice of a range.
    EXPECT_EQ(SPrintRegistry::AllTiles(), c.labels ? 0 : 1);
}

using R = std::vector<std::pair<short, std::string>>;

// Texts for the four range fields, row before column, counted from 1 as the user types them.
R Range(const char* r0, const char* c0, const char* r1, const char* c1) {
    return {{D::kFirstRow, r0}, {D::kFirstColumn, c0}, {D::kLastRow, r1}, {D::kLastColumn, c1}};
}

// Rows run on past the sheet: with 3 across and 31 labels, ten rows hold 30 and the last label
// stands in row 11, column 1. Ending at column 2 of that row would mean label 32 and is refused at
// the column, while a last column smaller than the first is accepted when the last row comes
// later. The margin limit suits 16-bit values of 256 units to the inch: 255 inches make 65280,
// which fits, and 300 make 76800, which does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingCheck,
    testing::Values(
        CheckCase{"a first row beyond the sheet",
                  true,
                  3,
                  10,
                  30,
                  Range("11", "1", "10", "3"),
                  D::kFirstRow,
                  {}},
        CheckCase{"30 labels, the whole sheet",
                  true,
                  3,
                  10,
                  30,
                  Range("1", "1", "10", "3"),
                  0,
                  {0, 0, 9, 2}},
        CheckCase{"31 labels ending past the last",
                  true,
                  3,
                  10,
                  31,
                  Range("1", "1", "11", "2"),
                  D::kLastColumn,
                  {}},
        CheckCase{"31 labels ending at the last",
                  true,
                  3,
                  10,
                  31,
                  Range("2", "2", "11", "1"),
                  0,
                  {1, 1, 10, 0}},
        CheckCase{"a last row before the first",
                  true,
                  3,
                  10,
                  30,
                  Range("5", "1", "4", "3"),
                  D::kLastRow,
                  {}},
        CheckCase{"a margin that is no number",
                  false,
                  0,
                  0,
                  0,
                  {{D::kLeftMargin, "wide"}},
                  D::kLeftMargin,
                  {}},
        CheckCase{
            "a negative margin", false, 0, 0, 0, {{D::kBottomMargin, "-1"}}, D::kBottomMargin, {}},
        CheckCase{"a margin longer than 255 inches",
                  false,
                  0,
                  0,
                  0,
                  {{D::kRightMargin, "300"}},
                  D::kRightMargin,
                  {}},
        CheckCase{"a margin of 255 inches",
                  false,
                  0,
                  0,
                  0,
                  {{D::kRightMargin, "255"}},
                  0,
                  {0, 0, 99, 99}},
        CheckCase{
            "an overlap that is no number", false, 0, 0, 0, {{D::kOverlap, "x"}}, D::kOverlap, {}}),
    DescribedCaseName());

// The mirrored-printing question: the project, the form, whether the warning is off, the
// answers, whether it was asked, Run's answer and the mirror flag after.
struct MirrorCase {
    const char* name;
    UInt16 flags;
    bool print;
    unsigned char neverWarn;
    // Item numbers given to the question in turn: 1 prints as it is, 3 prints mirrored, 2 cancels,
    // and 5 before the 1 turns later warnings off. Cases that expect no question still supply 2,
    // which would cancel the run and fail the test if the question came up.
    std::vector<DialogItemIndex> answers;
    bool asked;
    bool accepted;
    bool mirrored;
    unsigned char neverWarnAfter;
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
    *os << c.name;
}

class MirrorQuestion : public DialogFixture, public testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorQuestion, IsAskedAsTheFormIsConfirmed) {
    const MirrorCase& c = GetParam();
    // Replaces the 1 that DialogFixture sets, which would keep the question from being asked in
    // every case.
    SPrintRegistry::SetNeverWarnAboutReverse(c.neverWarn);
    SQuilloryDoc* doc = Doc(Project(sTShirt, c.flags));
    std::vector<PrintTest::Shown> shown;
    bool accepted = false;
    {
        // The answers are in place only around the run, so the record of what was shown is copied
        // out before the object goes.
        PrintTest::Answers answers(c.answers);
        accepted = RunDialog(doc, c.print, {PressOK()});
        shown = answers.Dialogs();
    }
    EXPECT_EQ(accepted, c.accepted);
    ASSERT_EQ(shown.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(shown[0].message, PrintTest::ItemText(D::DLOG_ReversePrinting, 4));
    }
    // 0x1000 is the mirror bit. The cases start from 0 or 0x1000, both without 0x0400, so finding
    // 0x0400 afterwards means that the dialog wrote the flags.
    const UInt16 flags = doc->GetPane()->Model()->GetPanel(0)->PrintingFlags();
    EXPECT_EQ((flags & 0x1000) != 0, c.mirrored);
    // A cancelled question stores nothing.
    EXPECT_EQ((flags & 0x0400) != 0, c.accepted);
    EXPECT_EQ(SPrintRegistry::NeverWarnAboutReverse(), c.neverWarnAfter);
}

// The question needs three things at once: the print form, the warning on and the mirror bit
// clear. The last three cases each take one of them away and expect OK to be accepted without
// asking.
INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorQuestion,
    testing::Values(MirrorCase{"printed as it is", 0, true, 0, {1}, true, true, false, 0},
                    MirrorCase{"printed mirrored", 0, true, 0, {3}, true, true, true, 0},
                    MirrorCase{"cancelled", 0, true, 0, {2}, true, false, false, 0},
                    MirrorCase{"not to be asked again", 0, true, 0, {5, 1}, true, true, false, 1},
                    MirrorCase{"with the warning off", 0, true, 1, {2}, false, true, false, 1},
                    MirrorCase{"mirrored already", 0x1000, true, 0, {2}, false, true, true, 0},
                    MirrorCase{"in the page setup form", 0, false, 0, {2}, false, true, false, 0}),
    DescribedCaseName());

} // namespace
