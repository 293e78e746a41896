// The customize actions on project documents: every selected site takes the edited copy's
// fore shape, effect and colours (a graphic in its own default colours keeps them with the
// copy's variations), texts also its alignment, modifiers, font and text, and one undo gives
// the old looks back.

#include "GUI/ObjectCommands/CustomizeActions/SCustomizeAction.h"

#include "GUI/Document/CanvasSites.h"
#include "GUI/Document/DocumentTestSupport.h"
#include "GUI/ObjectCommands/CustomizeActions/SiteLook.h"

#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"
#include "Toolbox/MNewRegion.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

constexpr SInt16 kStrings = 1233;

// A sign whose panel holds the sites the test adds, in a hidden window; the canvas draws
// texts and graphics as boxes of their own.
class CustomizeActions : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mBoxes = std::make_unique<CanvasTest::WithBoxes>();
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, CanvasTest::BoxStructure::Make);
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
    }
    void TearDown() override {
        CloseAll();
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, nullptr);
        DocumentFixture::TearDown();
        mBoxes.reset();
    }

    SQuilloryPane& Pane() { return *mDoc->GetPane(); }
    SQuilloryModel& Model() { return *Pane().Model(); }
    SiteList& Sites() { return Model().Panel()->GetSiteList(); }

    // Selects the sites at the places, the first the current one.
    void Select(const std::vector<size_t>& places) {
        Pane().ClearAllSelections();
        for (size_t place : places) {
            HORef<SSite> site = *std::next(Sites().begin(), long(place));
            if (place == places.front())
                Pane().SetSelection(site);
            else
                site->SetSelected();
        }
        Pane().OnSelectionChanged();
    }
    void Undo() { ASSERT_TRUE(Pane().ProcessCommand(cmd_Undo)); }

    SSite& Add(UInt16 kind, UInt8 tag, SInt16 x = -1) {
        if (x < 0) x = SInt16(tag * 10);
        HORef<SSite> site =
            new SSite(kind, 0, {x, 0}, 200, 100, 1, kind == kTextSite ? "Times" : nullptr);
        site->SetForeShape(tag);
        if (kind == kTextSite) site->SetCurrentText(("old " + std::to_string(tag)).c_str());
        site->CalcBoundingRect(Model().Panel()->GetMapping(), nullptr);
        Sites().push_back(site);
        return *site;
    }
    SSite& At(size_t place) { return **std::next(Sites().begin(), long(place)); }
    std::vector<CustomizeTest::Look> Looks() {
        std::vector<CustomizeTest::Look> looks;
        for (const HORef<SSite>& site : Sites())
            looks.push_back(CustomizeTest::LookOf(*site));
        return looks;
    }
    // Whether each site's centre is in the window's update region.
    std::vector<bool> Invalidated() {
        MNewRegion pending(NewRgn());
        GetWindowUpdateRegion(mDoc->GetWindow()->GetMacWindow(), pending);
        std::vector<bool> marked;
        for (const HORef<SSite>& site : Sites()) {
            Point centre = MRect(site->Bounds()).MidPoint();
            Pane().LocalToPortPoint(centre);
            marked.push_back(PtInRgn(centre, pending));
        }
        return marked;
    }
    template <class Action> void Apply(SSite& copy) {
        auto action =
            std::make_unique<Action>(kStrings, &Pane(), copy, Model().CustomColors(),
                                     Model().CustomClass(), copy.GradientStyle(), nullptr);
        ASSERT_TRUE(action->EditSitesAndUpdate());
        Pane().PostAction(action.release());
    }

    std::unique_ptr<CanvasTest::WithBoxes> mBoxes;
    SQuilloryDoc* mDoc = nullptr;
};

// A copy of a graphic in its own default colours with both colour variations: each selected
// graphic uses its default colours with both variations, whatever it had.
TEST_F(CustomizeActions, AGraphicInItsDefaultColoursPassesThemOnWithTheVariations) {
    Add(kGraphicSite, 1);
    Add(kGraphicSite, 2);
    Add(kGraphicSite, 3);
    for (const HORef<SSite>& site : Sites()) {
        site->SetNotDefaultColor();
        site->SetMiscGraphicColor(0);
    }
    SSite copy(At(0), false);
    copy.SetDefaultColor();
    copy.SetMiscGraphicColor(0x6000);
    Select({0, 1});
    Apply<SCustomizeAction>(copy);
    for (size_t place : {0, 1}) {
        SCOPED_TRACE(place);
        EXPECT_TRUE(At(place).DefaultColor());
        EXPECT_EQ(At(place).MiscGraphicColor() & 0x6000, 0x6000);
        EXPECT_EQ(At(place).ForeShape(), 1);
    }
    EXPECT_FALSE(At(2).DefaultColor());
    EXPECT_EQ(At(2).ForeShape(), 3);
    Undo();
    EXPECT_FALSE(At(1).DefaultColor());
    EXPECT_EQ(At(1).ForeShape(), 2);
}

// Every selected text takes the copy's text, alignment, modifiers (bit 0 its own) and font;
// the others keep theirs; one undo gives them back.
TEST_F(CustomizeActions, SelectedTextsTakeTheCopysTextAndStyle) {
    Add(kTextSite, 1);
    Add(kTextSite, 2);
    Add(kTextSite, 3);
    SSite copy(At(1), false);
    copy.SetCurrentText("same");
    copy.SetAlignment(0xFF, 0x21);
    copy.ClearModifier(0xFFFF);
    copy.SetModifier(0x0011);
    copy.SetMiscFontName("Palatino");
    At(0).SetModifier(0x0001);
    Select({1, 0});
    Apply<SCustomizeMessageAction>(copy);
    for (size_t place : {0, 1}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(std::string(*At(place).MiscMessage()), "same");
        EXPECT_EQ(At(place).Alignment(0xFF), 0x21);
        EXPECT_EQ(At(place).GetSite().modifier & 0xFFFE, 0x0010);
        EXPECT_STREQ(At(place).MiscFontName(), "Palatino");
    }
    EXPECT_EQ(At(0).GetSite().modifier & 1, 1) << "bit 0 stays the site's own";
    EXPECT_EQ(std::string(*At(2).MiscMessage()), "old 3");
    EXPECT_STREQ(At(2).MiscFontName(), "Times");
    Undo();
    EXPECT_EQ(std::string(*At(0).MiscMessage()), "old 1");
    EXPECT_EQ(std::string(*At(1).MiscMessage()), "old 2");
    EXPECT_STREQ(At(1).MiscFontName(), "Times");
}

// A message action made on an edited copy of a text carries the copy's text and all-labels
// flag to the selected texts at once, leaving those that have them already alone (not drawn
// again); its pass gives them all the copy's alignment, modifiers and font; one undo gives
// every site its own look back field by field, redo the new one.
TEST_F(CustomizeActions, AnEditedTextGoesToTheSelectedTextsTheSameOnesLeftAlone) {
    Add(kTextSite, 1, 0);
    Add(kTextSite, 2, 250);
    Add(kTextSite, 3, 500);
    Add(kTextSite, 4, 750);
    for (const HORef<SSite>& site : Sites())
        site->SetAllLabels(0);
    At(2).SetAllLabels(1);
    At(2).SetCurrentText("new");
    const std::vector<CustomizeTest::Look> before = Looks();
    SSite copy(At(1), false);
    copy.SetAllLabels(1);
    copy.SetCurrentText("new");
    copy.SetAlignment(0xFF, 0x12);
    copy.ClearModifier(0xFFFF);
    copy.SetModifier(0x0040);
    copy.SetMiscFontName("Palatino");
    Select({1, 0, 2});
    LWindow& window = *mDoc->GetWindow();
    window.Show();
    const Rect all = {-32000, -32000, 32000, 32000};
    ValidWindowRect(window.GetMacWindow(), &all);
    auto action = std::make_unique<SCustomizeMessageAction>(
        kStrings, &Pane(), copy, Model().CustomColors(), Model().CustomClass(),
        copy.GradientStyle(), &copy.GetGradientData());
    EXPECT_EQ(Invalidated(), (std::vector<bool>{true, true, false, false}));
    ASSERT_TRUE(action->EditSitesAndUpdate());
    Pane().PostAction(action.release());
    for (size_t place : {0, 1, 2}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(std::string(*At(place).MiscMessage()), "new");
        EXPECT_EQ(At(place).GetAllLabels(), 1);
        EXPECT_EQ(At(place).Alignment(0xFF), 0x12);
        EXPECT_EQ(At(place).GetSite().modifier & 0xFFFE, 0x0040);
        EXPECT_STREQ(At(place).MiscFontName(), "Palatino");
    }
    const std::vector<CustomizeTest::Look> after = Looks();
    EXPECT_EQ(after[3], before[3]);
    Undo();
    EXPECT_EQ(Looks(), before);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_Redo));
    EXPECT_EQ(Looks(), after);
}

} // namespace
