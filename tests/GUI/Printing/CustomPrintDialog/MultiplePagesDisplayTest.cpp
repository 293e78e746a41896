// The question before printing a project on several sheets, dialog 10283 answered on a virtual
// display: when it is asked, and what each answer does to the project and the registry.

#include "GUI/Printing/PrintTestSupport.h"

#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Files/ApplicationResources.h"
#include "Support/CaseNames.h"

namespace {

using namespace PrintTest;

// Asks HappyAboutMultiplePages once for each row of a table, with scripted item hits standing in
// for the user. A row sets the panel's printing flags, the registry's setting and the sheets
// across and down, then states whether the dialog appears and what result, flags and setting
// remain. The setting outlives a test, so the fixture saves it and puts it back.
struct QuestionCase {
    const char* name;
    const SModelType* type;
    UInt16 flags; // the first panel's printing flags
    unsigned char neverWarn;
    UInt32 across, down;
    std::vector<DialogItemIndex> answers;
    bool asked;
    bool happy;
    UInt16 flagsAfter;
    unsigned char neverWarnAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QuestionCase; without it a failure would print the raw bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class MultiplePages : public testing::TestWithParam<QuestionCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(WindowsOpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        // A failed ASSERT in the helper returns only from the helper; the macro makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        RegisterModelTypes();
        mSavedNeverWarn = SPrintRegistry::NeverWarnAboutMultiplePages();
    }
    void TearDown() override {
        SPrintRegistry::SetNeverWarnAboutMultiplePages(mSavedNeverWarn);
        MacResources::CloseAll();
        WindowsReset();
        EventsReset();
    }
    SModelTypeRegistry mTypes;
    unsigned char mSavedNeverWarn = 1;
};

TEST_P(MultiplePages, AreAskedAboutAndTheAnswerKept) {
    const QuestionCase& c = GetParam();
    HORef<SQuilloryModel> model =
        new SQuilloryModel(c.type->GetPanelType(0, 0), "Times", c.type, 0);
    model->GetPanel(0)->SetPrintingFlags(c.flags);
    SPrintRegistry::SetNeverWarnAboutMultiplePages(c.neverWarn);
    SPrintSpec spec;
    SheetsPane pane(spec, false, c.across, c.down, model);

    bool happy = false;
    std::vector<Shown> shown;
    {
        Answers answers(c.answers);
        happy = SCustomPrintDialog::HappyAboutMultiplePages(nullptr, &pane);
        // Copied out before the scope ends, because answers is gone by the time of the checks.
        shown = answers.Dialogs();
    }
    EXPECT_EQ(happy, c.happy);
    // Has to be an ASSERT, since shown[0] is read next.
    ASSERT_EQ(shown.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(shown[0].message, ItemText(SCustomPrintDialog::DLOG_MultiplePages, 4));
    }
    EXPECT_EQ(model->GetPanel(0)->PrintingFlags(), c.flagsAfter);
    EXPECT_EQ(SPrintRegistry::NeverWarnAboutMultiplePages(), c.neverWarnAfter);
}

// Answer 3 adds 0x0004 and keeps the other flags, 0x0400 to 0x0404. Item 5 toggles the setting:
// {5, 1} leaves 1, {5, 5, 2} is back at 0. Rows that expect no question still carry the cancelling
// answer 2, so a dialog shown by mistake would also turn the result false.
INSTANTIATE_TEST_SUITE_P(
    Questions, MultiplePages,
    testing::Values(
        QuestionCase{"printed as it is", &sTShirt, 0x0400, 0, 2, 3, {1}, true, true, 0x0400, 0},
        QuestionCase{"cancelled", &sTShirt, 0x0400, 0, 2, 3, {2}, true, false, 0x0400, 0},
        QuestionCase{"fitted to the page", &sTShirt, 0x0400, 0, 2, 3, {3}, true, true, 0x0404, 0},
        QuestionCase{"not to be asked again", &sTShirt, 0, 0, 2, 3, {5, 1}, true, true, 0, 1},
        QuestionCase{"asked again after all", &sTShirt, 0, 0, 3, 1, {5, 5, 2}, true, false, 0, 0},
        QuestionCase{"on one sheet", &sTShirt, 0, 0, 1, 1, {2}, false, true, 0, 0},
        QuestionCase{"never warned about", &sTShirt, 0, 1, 2, 3, {2}, false, true, 0, 1},
        QuestionCase{
            "printed the alternate way", &sTShirt, 0x0001, 0, 2, 3, {2}, false, true, 0x0001, 0},
        QuestionCase{"of a type that does not warn", &sSign, 0, 0, 2, 3, {2}, false, true, 0, 0}),
    DescribedCaseName());

} // namespace
