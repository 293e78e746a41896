// The custom print dialog's items filled from projects and stored back, on a virtual display:
// rotation, margins, overlap (also where the user's locale writes a decimal comma), units, the
// faces' flags and the print record; the label grid from the page and the sheet's description.

#include "CustomPrintDialogSupport.h"

#include "GUI/Printing/SPrintingPane.h"

#include "Support/CaseNames.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using namespace CustomPrintDialogTest;
using D = SCustomPrintDialog;

// The text the margin fields show for the largest of the printer's margins.
constexpr const char* kLargestMargin = "largest";

// Opens the dialog over projects with known settings and checks the items as loaded and as used,
// then the document as stored. A table of cases drives the Settings test: it prepares the
// document, lets the steps record the controls, click, type and read texts, confirms with OK and
// compares flags, margins, overlap and the dirty mark. Smaller suites check when the print record
// counts as changed and how many labels fit the page. Margins and overlap are kept in 1/256 inch
// whatever unit the fields show. The number locale belongs to the whole process, so it has to be
// put back after each case.
struct SettingsCase {
    const char* name;
    const SModelType* type;
    UInt16 flags;
    // 64 shows as 0.25 in., and 101 shows as 1.00 cm., since 101 / 256 * 2.54 is 1.002.
    UInt16 margins[4]; // left, top, right, bottom
    UInt16 overlap;
    bool metric;
    bool option;
    bool commaLocale;
    std::vector<std::pair<short, bool>> loaded;       // controls as the dialog opened
    std::vector<short> clicked;                       // then clicked in turn
    std::vector<std::pair<short, std::string>> typed; // then typed
    std::vector<std::pair<short, std::string>> shown; // texts shown after that
    // Only the bits under the mask are compared, so a mask of 0 leaves their values unchecked.
    UInt16 mask, flagsAfter;                          // the flags stored, under the mask
    std::optional<std::vector<UInt16>> marginsAfter;
    int overlapAfter; // -1: not checked
    int dirty;        // -1: not checked
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

// A locale of its own with a decimal comma, compiled into the folder from the system's locale
// sources; false when it cannot be made.
bool MakeCommaLocale(const std::string& folder) {
    // localedef writes the locale into a folder of this name, and setlocale later asks for the
    // same name below LOCPATH.
    const std::string out = folder + "/de_DE.UTF-8";
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[0], const_cast<char* const*>(argv));
        // Reached only when execvp fails, for instance because localedef is not installed. _exit
        // ends the child without running the exit handlers or flushing the output buffers it
        // inherited from the test process.
        _exit(127);
    }
    int status = 0;
    // Each part guards the next: a failed fork gives -1 and stops here, and the exit status is
    // read only once the child has been waited for and has ended by itself.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class Settings : public DialogFixture, public testing::WithParamInterface<SettingsCase> {
protected:
    void TearDown() override {
        // setlocale acts on the whole process, so a decimal comma left in force would reach the
        // numbers of later tests. It is reset here and not at the end of the test because a skip
        // or a failed ASSERT leaves the test body early.
        std::setlocale(LC_NUMERIC, "C");
        DialogFixture::TearDown();
    }
};

TEST_P(Settings, AreLoadedIntoTheItemsAndStoredBack) {
    const SettingsCase& c = GetParam();
    // Under a comma locale strtod stops at the point of "0.25" and reads 0, so a dialog that
    // relied on it would lose the overlap. LOCPATH has to be set before setlocale, which searches
    // that folder.
    if (c.commaLocale) {
        const std::string folder = (Work() / "locales").string();
        std::filesystem::create_directories(folder);
        if (!MakeCommaLocale(folder)) GTEST_SKIP() << "localedef cannot make de_DE";
        setenv("LOCPATH", folder.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
        // Makes sure the case really runs with a comma; with a point it would pass without testing
        // anything.
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    }
    SQuilloryModel::SetNewDocUnits(c.metric ? SQuilloryModel::Centimetres : SQuilloryModel::Inches);
    SQuilloryDoc* doc = Doc(Project(*c.type, c.flags));
    doc->SetMargins(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
    doc->SetOverlap(c.overlap);
    // Cleared after the margins and the overlap are set, so that the dirty mark checked at the end
    // tells of the dialog alone.
    doc->GetPane()->SetDirty(false);

    std::vector<Step> steps;
    std::vector<std::pair<short, bool>> loaded;
    // Comes ahead of the clicks and the typing, to see the controls as the project filled them.
    steps.push_back(Do([&] {
        for (const auto& [k, on] : c.loaded)
            loaded.emplace_back(k, On(k));
    }));
    for (short k : c.clicked)
        steps.push_back(Click(k));
    for (const auto& [k, text] : c.typed)
        steps.push_back(Do([k = k, text = text] { Type(k, text); }));
    std::vector<std::pair<short, std::string>> shown;
    std::string largest;
    steps.push_back(Do([&] {
        for (const auto& [k, text] : c.shown)
            shown.emplace_back(k, Text(k));
        // The largest of the printer's margins, as the number fields write it.
        Rect paper{}, page{};
        doc->PrintRec()->GetPaperRect(paper);
        doc->PrintRec()->GetPageRect(page);
        // The differences between paper and page are the printer's margins in dots; divided by the
        // dots per inch they give inches, so 18 dots at 72 dpi are 0.25. The vertical resolution
        // serves for all four sides.
        const double most = std::max({page.left - paper.left, page.top - paper.top,
                                      paper.right - page.right, paper.bottom - page.bottom}) /
                            double(doc->PrintRec()->VRes());
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", most);
        largest = text;
        // snprintf follows the locale and may write a comma, while the number fields are expected
        // to show a point.
        std::replace(largest.begin(), largest.end(), ',', '.');
    }));
    steps.push_back(PressOK());

    std::unique_ptr<AltHeld> alt;
    // The key goes down before the dialog is built and stays down until Run has returned.
    if (c.option) alt = std::make_unique<AltHeld>();
    EXPECT_TRUE(RunDialog(doc, false, steps));
    alt.reset();

    EXPECT_EQ(loaded, c.loaded);
    std::vector<std::pair<short, std::string>> expected = c.shown;
    // The table cannot know the printer's margins, so its placeholder is replaced, in a copy, with
    // the value measured during the run.
    for (auto& [k, text] : expected)
        if (text == kLargestMargin) text = largest;
    EXPECT_EQ(shown, expected);
    SQuilloryModel& model = *doc->GetPane()->Model();
    const UInt16 flags = model.GetPanel(0)->PrintingFlags();
    EXPECT_EQ(flags & c.mask, c.flagsAfter) << std::hex << flags;
    // The same word reaches every face.
    for (const HORef<SPanel>& panel : model.Panels())
        EXPECT_EQ(panel->PrintingFlags(), flags);
    if (c.marginsAfter) {
        std::vector<UInt16> margins(4);
        doc->Margins(margins[0], margins[1], margins[2], margins[3]);
        EXPECT_EQ(margins, *c.marginsAfter);
    }
    if (c.overlapAfter >= 0) {
        EXPECT_EQ(doc->Overlap(), c.overlapAfter);
    }
    if (c.dirty >= 0) {
        EXPECT_EQ(doc->GetPane()->Dirty(), c.dirty == 1);
    }
}

using Texts = std::vector<std::pair<short, std::string>>;
using Values = std::vector<std::pair<short, bool>>;
const std::vector<UInt16> kQuarterInches = {64, 64, 64, 64};

// Under the mask 0x0380 the cases expect 0x0200 for equal, 0x0080 for custom and 0x0100 for
// minimal margins; choosing the minimal ones leaves the custom values stored. A typed 1.00 inch
// becomes 256 and changes that side only. In centimetres the overlap of 101 shows as 1.00 and is
// read back as 1.00 / 2.54 * 256 = 100.79, cut to 100, while the margins keep 101. The card
// expects 0x0800 and 0x1000 from the monochrome and mirror boxes, and 0x0004 clear although
// kFitPage was clicked too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Settings,
    testing::Values(
        SettingsCase{"never rotated",
                     &sSign,
                     0x0410,
                     {0, 0, 0, 0},
                     0,
                     false,
                     true,
                     false,
                     Values{{D::kRotateAutomatically, false},
                            {D::kRotateAuto, false},
                            {D::kRotateAlways, false}},
                     {},
                     {},
                     {},
                     0x0030,
                     0x0010,
                     std::nullopt,
                     -1,
                     -1},
        SettingsCase{"equal margins, minimal ticked and unticked",
                     &sSign,
                     0x0600,
                     {0, 0, 0, 0},
                     0,
                     false,
                     false,
                     false,
                     Values{{D::kMinimalMargins, false}},
                     {D::kMinimalMargins, D::kMinimalMargins},
                     {},
                     Texts{{D::kTopMargin, kLargestMargin},
                           {D::kLeftMargin, kLargestMargin},
                           {D::kBottomMargin, kLargestMargin},
                           {D::kRightMargin, kLargestMargin}},
                     0x0380,
                     0x0200,
                     std::nullopt,
                     -1,
                     -1},
        SettingsCase{"a custom margin typed anew",
                     &sSign,
                     0x0480,
                     {64, 64, 64, 64},
                     0,
                     false,
                     false,
                     false,
                     Values{{D::kMinimalMargins, false}},
                     {},
                     Texts{{D::kTopMargin, "1.00"}},
                     Texts{{D::kLeftMargin, "0.25"}},
                     0x0380,
                     0x0080,
                     std::vector<UInt16>{64, 256, 64, 64},
                     -1,
                     1},
        SettingsCase{"a custom margin typed as it was",
                     &sSign,
                     0x0480,
                     {64, 64, 64, 64},
                     0,
                     false,
                     false,
                     false,
                     {},
                     {},
                     Texts{{D::kTopMargin, "0.25"}},
                     {},
                     0x0380,
                     0x0080,
                     kQuarterInches,
                     -1,
                     0},
        SettingsCase{"custom margins left by the minimal ones",
                     &sSign,
                     0x0480,
                     {64, 64, 64, 64},
                     0,
                     false,
                     false,
                     false,
                     {},
                     {D::kMinimalMargins},
                     {},
                     {},
                     0x0380,
                     0x0100,
                     kQuarterInches,
                     -1,
                     1},
        SettingsCase{"a quarter-inch overlap",
                     &sSign,
                     0x0480,
                     {64, 64, 64, 64},
                     64,
                     false,
                     false,
                     false,
                     {},
                     {},
                     {},
                     Texts{{D::kOverlap, "0.25"}, {D::kOverlapUnit, "in."}},
                     0,
                     0,
                     std::nullopt,
                     64,
                     0},
        SettingsCase{"a quarter-inch overlap where the locale writes a decimal comma",
                     &sSign,
                     0x0480,
                     {64, 64, 64, 64},
                     64,
                     false,
                     false,
                     true,
                     {},
                     {},
                     {},
                     Texts{{D::kOverlap, "0.25"}},
                     0,
                     0,
                     std::nullopt,
                     64,
                     0},
        SettingsCase{"centimetres",
                     &sSign,
                     0x0480,
                     {101, 101, 101, 101},
                     101,
                     true,
                     false,
                     false,
                     {},
                     {},
                     {},
                     Texts{{D::kOverlap, "1.00"},
                           {D::kOverlapUnit, "cm."},
                           {D::kTopMargin, "1.00"},
                           {D::kMarginUnit, "cm."}},
                     0,
                     0,
                     std::vector<UInt16>{101, 101, 101, 101},
                     100,
                     -1},
        SettingsCase{"monochrome and mirrored on every face of a card, which cannot fit the page",
                     &sGreetingCard,
                     0x0400,
                     {0, 0, 0, 0},
                     0,
                     false,
                     true,
                     false,
                     Values{{D::kMonochrome, false}, {D::kMirror, false}},
                     {D::kMonochrome, D::kMirror, D::kFitPage},
                     {},
                     {},
                     0x1804,
                     0x1800,
                     std::nullopt,
                     -1,
                     1}),
    DescribedCaseName());

class PrintRecord : public DialogFixture {};

// The untouched run comes first as the baseline: OK alone must not count as a change. RunDialog
// copies the answer into mRecordChanged because the dialog object ends with that call.
TEST_F(PrintRecord, ChangesOnlyWithTheUsersChoices) {
    SQuilloryDoc* doc = Doc(Project(sSign, 0x0400));
    EXPECT_TRUE(RunDialog(doc, false, {PressOK()}));
    EXPECT_FALSE(mRecordChanged);
    EXPECT_TRUE(RunDialog(doc, false,
                          {[](GtkDialog* d) {
                               // Another paper, as choosing it in GTK's list gives it.
                               GtkPageSetup* setup = gtk_page_setup_new();
                               GtkPaperSize* paper = gtk_paper_size_new(GTK_PAPER_NAME_A3);
                               gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
                               gtk_page_setup_unix_dialog_set_page_setup(
                                   GTK_PAGE_SETUP_UNIX_DIALOG(d), setup);
                               // The setup keeps its own copy of the paper size and the dialog its
                               // own reference to the setup, so both are released here.
                               gtk_paper_size_free(paper);
                               g_object_unref(setup);
                               return true;
                           },
                           PressOK()}));
    EXPECT_TRUE(mRecordChanged);
}

class LabelGridFromPage : public DialogFixture {};

TEST_F(LabelGridFromPage, IsThePagesForTheMinimalAndTheCustomMargins) {
    // The specification gives no columns or rows, so the counts have to come from the page.
    SQuilloryDoc* doc = Doc(Labels(0, 0, 1));
    // A label of two inches by one.
    HORef<SPanel> panel = doc->GetPane()->Model()->Panel();
    // Layout units are 256 to the inch times the model's scale, so 512 and 256 stand for two
    // inches and one.
    panel->SetLayoutWidth(UInt16(512 * doc->GetPane()->Model()->GetLayoutScale()));
    panel->SetLayoutHeight(UInt16(256 * doc->GetPane()->Model()->GetLayoutScale()));
    // Custom margins of one inch on each side.
    doc->SetMargins(256, 256, 256, 256);
    struct Grid {
        unsigned short across, down;
    };
    Grid minimal{}, custom{};
    std::string text;
    RunDialog(doc, false,
              {Do([&] {
                   // StuffLabelSpec goes by the state of this box in the running dialog, so the
                   // box is set before each call. Unticked comes last, which leaves it as it was
                   // when the dialog opened.
                   SetControlValue(reinterpret_cast<ControlRef>(HandleOf(D::kMinimalMargins)), 1);
                   D::StuffLabelSpec(minimal.across, minimal.down);
                   SetControlValue(reinterpret_cast<ControlRef>(HandleOf(D::kMinimalMargins)), 0);
                   D::StuffLabelSpec(custom.across, custom.down);
                   text = Text(D::kSheetText);
               }),
               PressCancel()});
    // The page's imageable area and the label, in inches.
    Rect page{};
    doc->PrintRec()->GetPageRect(page);
    const double dpi = doc->PrintRec()->VRes();
    const SPanel& label = *doc->GetPane()->Model()->Panel();
    const double inch = 256.0 * doc->GetPane()->Model()->GetLayoutScale();
    // Read back from the panel and not written as 2 and 1, so that the cast to whole layout units
    // cannot disturb the expected counts.
    const double width = label.LayoutWidth() / inch, height = label.LayoutHeight() / inch;
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    // Only whole labels count, so the quotient is cut: a page 8 inches wide and 10.5 high holds 4
    // across and 10 down.
    EXPECT_EQ(minimal.across, unsigned((page.right - page.left) / dpi / width));
    EXPECT_EQ(minimal.down, unsigned((page.bottom - page.top) / dpi / height));
    // The custom margins are taken from an area of the imageable size laid at the paper's
    // corner.
    EXPECT_EQ(custom.across, unsigned(((page.right - page.left) / dpi - 2) / width));
    // Two margins of one inch leave 8.5 of 10.5 inches, thus 8 rows. The page has to be larger
    // than the margins, since a negative result has no defined conversion to unsigned.
    EXPECT_EQ(custom.down, unsigned(((page.bottom - page.top) / dpi - 2) / height));
    // The sheet's description as the dialog opened: a label project's margins are its own,
    // the minimal-margins box off.
    EXPECT_EQ(text, "The sheet holds " + std::to_string(custom.down) + " rows of " +
                        std::to_string(custom.across) + " labels each.");
}

// With counts in the specification the text repeats them and not what would fit the page, rows
// first although Labels takes the columns first.
TEST_F(LabelGridFromPage, TheSheetsDescriptionNamesTheSpecificationsCounts) {
    SQuilloryDoc* doc = Doc(Labels(3, 10, 30));
    std::string text;
    RunDialog(doc, false, {Do([&] { text = Text(D::kSheetText); }), PressCancel()});
    EXPECT_EQ(text, "The sheet holds 10 rows of 3 labels each.");
}

} // namespace
