// The change dimensions dialog on the virtual display, built from the application's layouts and
// driven through its controls: each layout with its panes, the metric units, the preset sizes of
// a sign and of a label sheet, OK and Revert, the range alert, the preview's proportion, and the
// guide's diameters kept within what their fields can show; and the card fold dialog's legal
// choices.

#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsDialog.h"

#include "GUI/FileCommands/JPEGDialog/AlertAnswers.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Support/CaseNames.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace DialogSteps;
using D = SChangeDimensionsDialog;

// A label sheet: labels of 1 by 0.5 inches, margins of a quarter inch, 2 by 4 labels.
LabelSpecFormat Sheet() {
    // Sizes are in layout units of 256 to the inch, so 64 is 0.25 inch and the gap of 16 is a
    // sixteenth. The braces zero the whole struct before the fields are set.
    LabelSpecFormat labels{};
    labels.topMargin = labels.leftMargin = labels.bottomMargin = labels.rightMargin = 64;
    labels.horizontalGap = 16;
    labels.verticalGap = 8;
    labels.columns = 2;
    labels.rows = 4;
    return labels;
}

constexpr RGBColor kBlack{0, 0, 0};

// Common ground for the dialog tests. SetUp puts the shared alert record, the idler and the unit
// preference into a known state, Dialog builds a dialog with default values, and a Driver made
// before Run plays steps while Run waits for events.
class ChangeDimensionsTest : public ApplicationDialogDisplayTest {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it must be tested
        // here before going on without a usable display.
        if (HasFatalFailure()) return;
        // The layouts contain check boxes and radio buttons, and a layout can only be built once
        // the classes of its panes are registered.
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        // The alert record is static and outlives a test, so entries left by an earlier one would
        // spoil the counts of shown alerts.
        Alerts::shown.clear();
        Alerts::handled = nullptr;
        EventsSetNestedLoopIdler(&Alerts::Idle);
        SQuilloryModel::SetNewDocUnits(SQuilloryModel::Inches);
    }
    void TearDown() override {
        // The idler and the units are global too. They are put back before the base class takes
        // down the display, so that no later test inherits centimetres or this answerer.
        EventsSetNestedLoopIdler(nullptr);
        SQuilloryModel::SetNewDocUnits(SQuilloryModel::Inches);
        ApplicationDialogDisplayTest::TearDown();
    }

    // The defaults are a page of 2 by 1 inches (512 by 256 units) with guide diameters of 4.5 and
    // 1.5, the guide on and black. Tests rely on these when they check fields they did not touch.
    std::unique_ptr<D> Dialog(ResIDT layout, const SModelType* type, UInt16 width = 512,
                              UInt16 height = 256, float outer = 4.5f, float inner = 1.5f) {
        Str255 format;
        GetIndString(format, 1234, 3);
        // The unit is read here, when the dialog is made, so a test that wants another unit must
        // set the preference before calling Dialog.
        return std::make_unique<D>(layout, &mApp, type, format, SQuilloryModel::GetLayoutUnit(),
                                   width, height, HORef<MCMProfileRef>(nullptr), 0, Sheet(), 1,
                                   kBlack, outer, inner);
    }

    static std::string FieldText(const D& dialog, PaneIDT id) {
        // The cast gives null both for a missing pane and for one that is not an edit field, and
        // either way the text is "(absent)", which no expected value equals.
        auto* field = dynamic_cast<LEditText*>(dialog.FindPaneByID(id));
        return field != nullptr ? field->GetText() : "(absent)";
    }
    // An absent pane answers false, the same as a disabled one.
    static bool Enabled(const D& dialog, PaneIDT id) {
        LPane* pane = dialog.FindPaneByID(id);
        return pane != nullptr && pane->IsEnabled();
    }

    LApplication mApp;
    // Runs the alert answerer while an alert's loop waits for events.
    StNestedLoopTicker mTicker;
};

// A layout, the project type it is opened for, and whether it should have the preset menu and the
// label fields.
struct LayoutCase {
    const char* name;
    ResIDT layout;
    const SModelType* type;
    bool presets, labels;
};

class ChangeDimensionsLayoutTest : public ChangeDimensionsTest,
                                   public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ChangeDimensionsLayoutTest, OpensWithItsPanesAndKeepsTheValuesOfAbsentOnes) {
    const LayoutCase& c = GetParam();
    auto dialog = Dialog(c.layout, c.type);
    EXPECT_EQ(dialog->FindPaneByID('type') != nullptr, c.presets);
    EXPECT_EQ(dialog->FindPaneByID('ltxt') != nullptr, c.labels);
    EXPECT_EQ(dialog->FindPaneByID('atxt') != nullptr, c.labels);
    EXPECT_EQ(FieldText(*dialog, 'wtxt'), "2.00");
    EXPECT_EQ(FieldText(*dialog, 'htxt'), "1.00");
    if (c.labels) {
        EXPECT_EQ(FieldText(*dialog, 'ltxt'), "0.25");
        EXPECT_EQ(FieldText(*dialog, 'atxt'), "2");
    }
    for (PaneIDT caption : {'wuni', 'huni', 'ouni', 'iuni'}) {
        Str255 text;
        ASSERT_NE(dialog->FindPaneByID(caption), nullptr) << caption;
        dialog->FindPaneByID(caption)->GetDescriptor(text);
        EXPECT_EQ(Text(text), "in") << caption;
    }
    // OK and Revert wait for a change.
    EXPECT_FALSE(Enabled(*dialog, 'ok  '));
    EXPECT_FALSE(Enabled(*dialog, 'rvrt'));
    if (c.presets) {
        EXPECT_GT(dialog->GetDimensionSets().size(), 0u);
    }
    // Absent or not, the label values come back as given.
    LabelSpecFormat labels{};
    // The struct starts zeroed, so the values compared below must have been written by GetLabels.
    // In the layouts without label fields they can only come from what the constructor was given.
    dialog->GetLabels(labels);
    const LabelSpecFormat given = Sheet();
    EXPECT_EQ(labels.leftMargin, given.leftMargin);
    EXPECT_EQ(labels.verticalGap, given.verticalGap);
    EXPECT_EQ(labels.columns, given.columns);
    EXPECT_EQ(labels.rows, given.rows);
    EXPECT_TRUE(dialog->FieldsAreValid());
    EXPECT_FALSE(dialog->FieldsHaveChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ChangeDimensionsLayoutTest,
    ::testing::Values(
        LayoutCase{"page size", D::ppob_DimensionsDialog, &sBanner, false, false},
        LayoutCase{"page size with presets", D::ppob_PresetDimensionsDialog, &sSign, true, false},
        LayoutCase{"label sheet", D::ppob_LabelDimensionsDialog, &sBusinessCard, false, true},
        LayoutCase{"label sheet with presets", D::ppob_PresetLabelDimensionsDialog, &sLabel, true,
                   true}),
    DescribedCaseName());

TEST_F(ChangeDimensionsTest, TheMetricPreferenceShowsCentimetres) {
    SQuilloryModel::SetNewDocUnits(SQuilloryModel::Centimetres);
    auto dialog = Dialog(D::ppob_DimensionsDialog, &sBanner);
    Str255 text;
    dialog->FindPaneByID('wuni')->GetDescriptor(text);
    EXPECT_EQ(Text(text), "cm");
    // 2.54 cm is one inch, so the width becomes 256 units. The height was not typed in and must
    // come back as exactly 256, not changed by a conversion to centimetres and back.
    Driver driver({Type('wtxt', "2.54"), Click('ok  ')});
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    EXPECT_EQ(dialog->GetWidth(), 256);
    EXPECT_EQ(dialog->GetHeight(), 256);
}

TEST_F(ChangeDimensionsTest, APresetWithoutLabelsChangesOnlyTheSize) {
    auto dialog = Dialog(D::ppob_PresetDimensionsDialog, &sSign);
    const SDimensionSet first = dialog->GetDimensionSets().at(0);
    // A column count of 0 marks a preset that carries no label layout. The test makes sense only
    // for such a preset, so it stops here otherwise.
    ASSERT_EQ(first.labels.columns, 0);
    // Menu items count from 1 and the sets from 0, so item 1 is the set at index 0.
    Driver driver({Set('type', 1), Click('ok  ')});
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    EXPECT_EQ(dialog->GetWidth(), first.width);
    EXPECT_EQ(dialog->GetHeight(), first.height);
    LabelSpecFormat labels{};
    dialog->GetLabels(labels);
    EXPECT_EQ(labels.topMargin, Sheet().topMargin);
    EXPECT_EQ(labels.columns, Sheet().columns);
}

TEST_F(ChangeDimensionsTest, ALabelPresetChangesTheMarginsGapsAndCountsToo) {
    auto dialog = Dialog(D::ppob_PresetLabelDimensionsDialog, &sLabel);
    const SDimensionSet set = dialog->GetDimensionSets().at(0);
    // The opposite condition to the sign's test: this preset must carry a label layout, or the
    // comparisons below would prove nothing.
    ASSERT_NE(set.labels.columns, 0);
    Driver driver({Set('type', 1), Click('ok  ')});
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    LabelSpecFormat labels{};
    dialog->GetLabels(labels);
    EXPECT_EQ(dialog->GetWidth(), set.width);
    EXPECT_EQ(dialog->GetHeight(), set.height);
    EXPECT_EQ(labels.topMargin, set.labels.topMargin);
    EXPECT_EQ(labels.leftMargin, set.labels.leftMargin);
    EXPECT_EQ(labels.bottomMargin, set.labels.bottomMargin);
    EXPECT_EQ(labels.rightMargin, set.labels.rightMargin);
    EXPECT_EQ(labels.horizontalGap, set.labels.horizontalGap);
    EXPECT_EQ(labels.verticalGap, set.labels.verticalGap);
    EXPECT_EQ(labels.columns, set.labels.columns);
    EXPECT_EQ(labels.rows, set.labels.rows);
}

TEST_F(ChangeDimensionsTest, TypedValuesSelectTheMatchingPresetOrTheLastItem) {
    auto dialog = Dialog(D::ppob_PresetDimensionsDialog, &sSign);
    const std::vector<SDimensionSet> sets = dialog->GetDimensionSets();
    ASSERT_GE(sets.size(), 2u);
    D* shown = dialog.get();
    std::vector<SInt32> selected;
    // The menu's value is read as a step, while the dialog is running, because the test needs it
    // at three moments and not just at the end.
    const auto note = [&](LWindow&) { selected.push_back(shown->GetPaneValueByID('type')); };
    // The second preset is 8.5 by 14 inches.
    ASSERT_EQ(sets[1].width, 2176);
    ASSERT_EQ(sets[1].height, 3584);
    // The opening 2 by 1 inches match no preset. Width and height are both typed before the second
    // note, since 8.5 by 1 would match none either; changing 14 to 13 then breaks the match again.
    Driver driver({note, Type('wtxt', "8.5"), Type('htxt', "14"), note, Type('htxt', "13"), note,
                   Key(GDK_KEY_Escape)});
    EXPECT_FALSE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    // The menu has one item for each preset and one more after them for sizes that match none.
    // With 5 presets, for example, that item would be 6.
    const SInt32 last = SInt32(sets.size()) + 1;
    EXPECT_EQ(selected, (std::vector<SInt32>{last, 2, last}));
}

TEST_F(ChangeDimensionsTest, RevertAfterEditsDisablesOKAndRevert) {
    auto dialog = Dialog(D::ppob_LabelDimensionsDialog, &sBusinessCard);
    D* shown = dialog.get();
    std::vector<std::pair<bool, bool>> seen;
    // Records whether OK and Revert are enabled, in that order, at the moment the step is played.
    const auto note = [&](LWindow&) {
        seen.emplace_back(Enabled(*shown, 'ok  '), Enabled(*shown, 'rvrt'));
    };
    // One page field and one label field are edited, so Revert is shown to restore both kinds.
    // Escape then ends the dialog, and Run answers false.
    Driver driver(
        {Type('wtxt', "3"), Type('atxt', "5"), note, Click('rvrt'), note, Key(GDK_KEY_Escape)});
    EXPECT_FALSE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
    EXPECT_EQ(FieldText(*dialog, 'wtxt'), "2.00");
    EXPECT_EQ(FieldText(*dialog, 'atxt'), "2");
}

TEST_F(ChangeDimensionsTest, AZeroWidthKeepsTheDialogOpenWithoutAnAlert) {
    auto dialog = Dialog(D::ppob_DimensionsDialog, &sBanner);
    // If OK accepted the zero, Run would answer true and Escape would never be needed. A false
    // answer therefore shows that the dialog stayed open until Escape.
    Driver driver({Type('wtxt', "0"), Click('ok  '), Key(GDK_KEY_Escape)});
    EXPECT_FALSE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    EXPECT_TRUE(Alerts::shown.empty());
}

TEST_F(ChangeDimensionsTest, AnInvalidFieldShowsTheRangeAlertAndIsSelected) {
    auto dialog = Dialog(D::ppob_LabelDimensionsDialog, &sBusinessCard);
    D* shown = dialog.get();
    bool targeted = false;
    // 300 inches is above the 255.00 the margin field allows. The alert runs its own loop inside
    // the click on OK and is answered by the idler, after which the next step looks at the target
    // while the dialog is still open.
    Driver driver(
        {Type('ttxt', "300"), Click('ok  '),
         [&](LWindow&) { targeted = shown->GetField(D::kTop).GetTextField()->IsTarget(); },
         Key(GDK_KEY_Escape)});
    EXPECT_FALSE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    ASSERT_EQ(Alerts::shown.size(), 1u);
    // The alert's two texts are the ends of the legal range, written as the field shows them.
    EXPECT_EQ(Alerts::shown[0].first, "0.00");
    EXPECT_EQ(Alerts::shown[0].second, "255.00");
    EXPECT_TRUE(targeted);
}

// A page size in layout units and the preview rectangle expected for it, in pixels.
struct PreviewCase {
    const char* name;
    UInt16 width, height;
    // The preview pane's frame relative to its frame's: left, top, width, height.
    SInt32 left, top, w, h;
};

class ChangeDimensionsPreviewTest : public ChangeDimensionsTest,
                                    public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(ChangeDimensionsPreviewTest, FitsThePageProportionIntoTheFrame) {
    const PreviewCase& c = GetParam();
    // Made at one size and changed to the case's, as typing does.
    auto dialog = Dialog(D::ppob_DimensionsDialog, &sBanner, 300, 300);
    dialog->GetField(D::kWidth).SetDimension(c.width);
    dialog->GetField(D::kHeight).SetDimension(c.height);
    // Called once, after both fields hold the new size, so the preview is worked out from the
    // final proportion.
    dialog->OnSizeChanged();
    Rect frame, pane;
    // Both rectangles are in port coordinates; taking differences makes the result independent of
    // where the layout puts the frame.
    dialog->FindPaneByID('back')->CalcPortFrameRect(frame);
    dialog->FindPaneByID('prev')->CalcPortFrameRect(pane);
    // The longer side fills the 164 pixels and the other is scaled, cut to a whole pixel and
    // centred. For 2176 by 2816 the width is 164 * 2176 / 2816 = 126.7, so 126, and left is 8 +
    // (164 - 126) / 2 = 27. For 65280 by 256 the height is 0.6, so 0, and top is 8 + 82 = 90.
    EXPECT_EQ(pane.left - frame.left, c.left);
    EXPECT_EQ(pane.top - frame.top, c.top);
    EXPECT_EQ(pane.right - pane.left, c.w);
    EXPECT_EQ(pane.bottom - pane.top, c.h);
}

// The frame is 180 by 180 pixels, inset by 8: 164 by 164.
INSTANTIATE_TEST_SUITE_P(Sizes, ChangeDimensionsPreviewTest,
                         ::testing::Values(PreviewCase{"wide", 512, 256, 8, 49, 164, 82},
                                           PreviewCase{"tall", 256, 512, 49, 8, 82, 164},
                                           PreviewCase{"letter", 2176, 2816, 27, 8, 126, 164},
                                           PreviewCase{"square", 1000, 1000, 8, 8, 164, 164},
                                           PreviewCase{"largest", 65280, 256, 8, 90, 164, 0}),
                         DescribedCaseName());

// A diameter as a project might hold it and the text its field should show.
struct DiameterCase {
    const char* name;
    float outer;
    const char* shown;
};

class ChangeDimensionsDiameterTest : public ChangeDimensionsTest,
                                     public ::testing::WithParamInterface<DiameterCase> {};

TEST_P(ChangeDimensionsDiameterTest, ADiameterFromTheProjectIsShownWithinItsField) {
    const DiameterCase& c = GetParam();
    auto dialog = Dialog(D::ppob_DimensionsDialog, &sBanner, 512, 256, c.outer, 1.5f);
    EXPECT_EQ(FieldText(*dialog, 'otxt'), c.shown);
    EXPECT_EQ(FieldText(*dialog, 'itxt'), "1.50");
    // Neither -1 is an expected result, so a value that was not written would fail the
    // comparisons.
    float outer = -1, inner = -1;
    ASSERT_TRUE(dialog->GetGuideDiameters(outer, inner));
    // The expected number is parsed from the shown text: the dialog must return the limited value
    // the user sees, not the one it was given.
    EXPECT_FLOAT_EQ(outer, float(std::stod(c.shown)));
    EXPECT_FLOAT_EQ(inner, 1.5f);
    EXPECT_TRUE(dialog->GetGuide());
    EXPECT_EQ(dialog->GetGuideRadio(), D::kBlackGuide);
}

// Values outside the range go to the nearer end: 300 and infinity to 127.50, -2 to 0.00. NaN has
// no nearer end, because it compares false with every number, and is expected to become 0.00.
INSTANTIATE_TEST_SUITE_P(
    Diameters, ChangeDimensionsDiameterTest,
    ::testing::Values(DiameterCase{"inside", 4.5f, "4.50"},
                      DiameterCase{"too large", 300, "127.50"},
                      DiameterCase{"negative", -2, "0.00"},
                      DiameterCase{"not a number", std::numeric_limits<float>::quiet_NaN(), "0.00"},
                      DiameterCase{"infinite", std::numeric_limits<float>::infinity(), "127.50"}),
    DescribedCaseName());

TEST_F(ChangeDimensionsTest, TheGuideTabsControlsReachTheResults) {
    auto dialog = Dialog(D::ppob_DimensionsDialog, &sBanner);
    D* shown = dialog.get();
    bool diametersEnabled = true;
    // The order matters: the guide's tab is chosen first, and the diameter is typed before the
    // guide is switched off, since that disables the field.
    Driver driver({Set('tabs', 2), Set('whit', 1), Type('otxt', "5.25"), Set('guid', 0),
                   [&](LWindow&) { diametersEnabled = Enabled(*shown, 'otxt'); }, Click('ok  ')});
    // OK waits for a change; the guide's controls give one.
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    EXPECT_FALSE(dialog->GetGuide());
    EXPECT_FALSE(diametersEnabled);
    EXPECT_EQ(dialog->GetGuideRadio(), D::kWhiteGuide);
    float outer = 0, inner = 0;
    ASSERT_TRUE(dialog->GetGuideDiameters(outer, inner));
    // The typed diameter is still returned with the guide off; switching it off disables the
    // fields without clearing them.
    EXPECT_FLOAT_EQ(outer, 5.25f);
}

} // namespace

namespace {

// A folded card whose panels fit only the wide quarter-fold size of the program's card sizes
// (2688 by 2048 layout units): wide cards folded at the side (2) or at the top (3).
HORef<SQuilloryModel> WideCard(SQuilloryModel::CardType cardType) {
    HORef<SQuilloryModel> model(
        new SQuilloryModel(sGreetingCard.GetPanelType(0, 0), "Times", &sGreetingCard, cardType));
    // The size is set on the panel after the model is made. It decides which folds the dialog
    // finds legal, so it must be in place before a dialog is built on the model.
    model->Panel()->SetLayoutWidth(2688);
    model->Panel()->SetLayoutHeight(2048);
    return model;
}

// Pane and value pairs to set in order, and the card type the dialog should answer after OK. An
// empty list means OK is clicked at once.
struct FoldCase {
    const char* name;
    std::vector<std::pair<PaneIDT, SInt32>> choices;
    SQuilloryModel::CardType chosen;
};

class CardFoldDialogTest : public ChangeDimensionsTest,
                           public ::testing::WithParamInterface<FoldCase> {};

TEST_P(CardFoldDialogTest, OffersTheLegalFoldsAndKeepsTheLastLegalChoice) {
    const FoldCase& c = GetParam();
    HORef<SQuilloryModel> model = WideCard(2);
    SCardFoldDialog dialog(SCardFoldDialog::ppob_CardFoldDialog, &mApp, model);
    EXPECT_EQ(dialog.GetPaneValueByID('fold'), 2);
    EXPECT_EQ(dialog.GetPaneValueByID('fols'), 2);
    // Only the fold has a legal other choice; half-fold cards are not.
    bool foldShown = false, styleShown = true;
    std::vector<Step> steps{[&](LWindow& window) {
        foldShown = window.FindPaneByID('fold')->IsVisible();
        styleShown = window.FindPaneByID('fols')->IsVisible();
    }};
    // The choices go between the visibility check and OK, in the order of the case, so a later
    // choice acts on the result of an earlier one.
    for (const auto& [pane, value] : c.choices)
        steps.push_back(Set(pane, value));
    steps.push_back(Click('ok  '));
    Driver driver(steps);
    ASSERT_TRUE(dialog.Run());
    EXPECT_FALSE(driver.timedOut);
    EXPECT_EQ(dialog.GetCardType(), c.chosen);
    EXPECT_TRUE(foldShown);
    EXPECT_FALSE(styleShown);
    // The dialog only answers: the model keeps its card type.
    EXPECT_EQ(model->GetCardType(), 2u);
}

// Value 1 of 'fold' gives card type 3 and value 2 gives type 2. In the half-fold case, 'fold'
// first leads to 3; the following 'fols' choice has no legal card type and leaves the 3 standing.
INSTANTIATE_TEST_SUITE_P(
    Choices, CardFoldDialogTest,
    ::testing::Values(FoldCase{"unchanged", {}, 2}, FoldCase{"fold at the top", {{'fold', 1}}, 3},
                      FoldCase{"half-fold is not legal", {{'fold', 1}, {'fols', 1}}, 3},
                      FoldCase{"back to the side", {{'fold', 1}, {'fold', 2}}, 2}),
    DescribedCaseName());

// A different fold is chosen before Escape, so Run must answer false even when there is a change
// that OK would have accepted.
TEST_F(ChangeDimensionsTest, CardFoldCancelAnswersFalse) {
    HORef<SQuilloryModel> model = WideCard(3);
    SCardFoldDialog dialog(SCardFoldDialog::ppob_CardFoldDialog, &mApp, model);
    EXPECT_EQ(dialog.GetCardType(), 3u);
    Driver driver({Set('fold', 2), Key(GDK_KEY_Escape)});
    EXPECT_FALSE(dialog.Run());
    EXPECT_FALSE(driver.timedOut);
}

} // namespace
