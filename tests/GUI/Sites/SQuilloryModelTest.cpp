/*
 * Checks the project model on small documents built from ready-made types: its faces and pages,
 * the selection summary, labels, and the plain settings. ModelOf builds the model, the tests reach
 * its panels by face or index, and sites are pushed straight into a panel's site list, so the
 * model has to find them there when asked. Two ways of counting meet here: faces and pages count
 * from zero, while the panel lookups answer one more than the index so that 0 can mean not found.
 * The Selection fixture shares one panel of five sites, and its tests rely on their order.
 */
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Sites/ModelTypes.h"
#include "SitesTestSupport.h"

#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

using namespace SitesTest;

namespace {

// The type is passed on by address, so it has to outlive the model. The returned model is
// constructed directly in the caller's variable, which is why a panel's GetModelPtr can be
// compared with the address of that variable.
SQuilloryModel ModelOf(const SModelType& type) {
    return SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
}

// Wraps a 16-bit number, so that the month tests cover this width beside the 32-bit descriptor
// built by hand.
MAEDesc Small(SInt16 value) {
    return MAEDesc(typeSInt16, &value, sizeof value);
}

TEST(SQuilloryModelScriptingTest, AMonthIsReadFromItsNumber) {
    SQuilloryModel::Month month = SQuilloryModel::January;
    // Months count from zero, so 5 is June and 11 is December.
    const SInt32 june = 5;
    MAEDesc(typeSInt32, &june, sizeof june) >> month;
    EXPECT_EQ(month, SQuilloryModel::June);
    Small(11) >> month;
    EXPECT_EQ(month, SQuilloryModel::December);
}

TEST(SQuilloryModelScriptingTest, NumbersThatAreNoMonthAreRefusedAndLeaveTheMonth) {
    SQuilloryModel::Month month = SQuilloryModel::March;
    // The first number past December, one below January and the largest a 16-bit number holds.
    // March is set beforehand, so a coercion that wrote its target before refusing would show.
    for (SInt16 wrong : {SInt16(12), SInt16(-1), SInt16(32767)}) {
        EXPECT_THROWS_CODE(Small(wrong) >> month, errAECoercionFail);
        EXPECT_EQ(month, SQuilloryModel::March) << wrong;
    }
}

TEST(ProjectFaces, AFoldedCardHasFourFacesAndAOneFaceProjectOne) {
    SQuilloryModel card = ModelOf(sGreetingCard);
    EXPECT_EQ(card.FaceCount(), 4);
    for (UInt32 face = 0; face < 4; ++face) {
        EXPECT_TRUE(card.HasFace(face));
        // With four faces the index and the face are the same number. That no longer holds once
        // the card has two faces.
        EXPECT_EQ(card.FaceToIndex(face), face);
        EXPECT_EQ(card.IndexToFace(UInt16(face)), face);
        ASSERT_NE(card.GetPanel(face), nullptr);
        EXPECT_EQ(card.GetPanel(face)->GetModelPtr(), &card);
    }
    EXPECT_FALSE(card.HasFace(4));
    // An absent face gives index 4 and an absent index gives face 256. The one-face sign below
    // gives the same two answers, so 4 is a fixed reply here and not the number of faces.
    EXPECT_EQ(card.FaceToIndex(4), 4u);
    EXPECT_EQ(card.IndexToFace(4), 256u);

    SQuilloryModel sign = ModelOf(sSign);
    EXPECT_EQ(sign.FaceCount(), 1);
    EXPECT_FALSE(sign.HasFace(3));
    EXPECT_EQ(sign.FaceToIndex(3), 4u);
    EXPECT_EQ(sign.IndexToFace(5), 256u);
    EXPECT_EQ(sign.GetPanel(3), nullptr);
    // A refused face leaves the current one as it was, at 0.
    EXPECT_FALSE(sign.SetCardFace(3));
    EXPECT_EQ(sign.GetCardFace(), 0u);
}

TEST(ProjectFaces, ATwoFaceProjectHoldsFrontAndBack) {
    SQuilloryModel card = ModelOf(sGreetingCard);
    card.SetFaceCount(2);
    EXPECT_FALSE(card.HasFace(1));
    EXPECT_FALSE(card.HasFace(2));
    // Two faces are numbered 0 and 3, at the indices 0 and 1. Code that walks a two-face card has
    // to go through IndexToFace, as faces 1 and 2 do not exist.
    EXPECT_EQ(card.FaceToIndex(3), 1u);
    EXPECT_EQ(card.IndexToFace(1), 3u);
    EXPECT_EQ(card.GetPanel(1), nullptr);
    EXPECT_NE(card.GetPanel(3), nullptr);
    EXPECT_TRUE(card.SetCardFace(3));
    // Panel() follows the current face, so after the switch it gives the back.
    EXPECT_EQ(card.Panel(), card.GetPanel(3));
}

TEST(ProjectFaces, ACalendarHasOnePanelWithItsMargin) {
    SQuilloryModel calendar = ModelOf(sCalendar);
    ASSERT_EQ(calendar.Panels().size(), 1u);
    Rect source;
    Rotangle rotangle;
    calendar.GetPanel(0)->GetRotangleMap(source, rotangle);
    // The source rectangle is centred on the origin and 128 units larger each way than the panel:
    // (2048 + 128) / 2 gives a left edge of -1088, and (2688 + 128) / 2 a bottom of 1408.
    EXPECT_EQ(source.left, -(2048 + 128) / 2);
    EXPECT_EQ(source.bottom, (2688 + 128) / 2);
    EXPECT_EQ(calendar.GetYear(), 2005);
    EXPECT_EQ(calendar.GetMonth(), SQuilloryModel::September);
}

TEST(ProjectPages, PagesAreInsertedAndRemovedByIndex) {
    SQuilloryModel scrapbook = ModelOf(sScrapbook);
    // In a project with pages HasFace and FaceToIndex accept a number with no page behind it. Only
    // the null panel tells that page 40 is missing.
    EXPECT_TRUE(scrapbook.HasFace(40));
    EXPECT_EQ(scrapbook.FaceToIndex(40), 40u);
    EXPECT_EQ(scrapbook.GetPanel(40), nullptr);
    scrapbook.InsertPanel(0);
    scrapbook.InsertPanel(1);
    ASSERT_EQ(scrapbook.FaceCount(), 3);
    HORef<SPanel> first = scrapbook.GetPanel(0);
    HORef<SPanel> third = scrapbook.GetPanel(2);
    // The new page goes in behind the given index and its own index is returned: inserting at 0
    // gives 1, the first page stays, and the page held as third moves from 2 to 3.
    EXPECT_EQ(scrapbook.InsertPanel(0), 1u);
    EXPECT_EQ(scrapbook.GetPanel(0), first);
    EXPECT_EQ(scrapbook.GetPanel(3), third);
    EXPECT_EQ(scrapbook.GetPanel(1)->LayoutWidth(), 2048); // the blank panel's own size
    // The multi sizes apply to pages inserted from here on; the next one is 500 wide.
    scrapbook.SetMultiWidth(500);
    scrapbook.SetMultiHeight(600);
    EXPECT_EQ(scrapbook.InsertPanel(3), 4u);
    EXPECT_EQ(scrapbook.FaceCount(), 5);
    EXPECT_EQ(scrapbook.GetPanel(4)->LayoutWidth(), 500);
    // The lookup answers one more than the index: this page sits at 3 and gives 4. In the same way
    // the drawer id set on page 2 is found as 3, and an unknown id gives 0.
    EXPECT_EQ(scrapbook.GetPanelIndex(third), 4u);
    scrapbook.GetPanel(2)->SetDrawerId(77);
    EXPECT_EQ(scrapbook.GetPanelIndexFromDrawerId(77), 3u);
    EXPECT_EQ(scrapbook.GetPanelIndexFromDrawerId(78), 0u);

    // The first page cannot be removed: the call returns 0 and the count stays at 5.
    EXPECT_EQ(scrapbook.RemovePanel(0), 0u);
    EXPECT_EQ(scrapbook.RemovePanel(9), 9u); // no such page
    EXPECT_EQ(scrapbook.FaceCount(), 5);
    // Removing a page returns the index before it, here 1, and the later pages move down by one,
    // so the third panel is found at 2 again.
    EXPECT_EQ(scrapbook.RemovePanel(2), 1u);
    EXPECT_EQ(scrapbook.FaceCount(), 4);
    EXPECT_EQ(scrapbook.GetPanel(2), third);
}

TEST(ProjectPanels, PanelsAreStoredOnlyAtFacesTheProjectHas) {
    SQuilloryModel card = ModelOf(sGreetingCard);
    HORef<SPanel> panel = new SPanel(0, SPanel::BlankPanelCode(7001), 0);
    card.SetPanel(2, panel);
    EXPECT_EQ(card.GetPanel(2), panel);
    // A four-face card has no face 7, so this stores nothing.
    card.SetPanel(7, panel);
    card.SetFaceCount(2);
    card.SetPanel(1, panel); // face 1 of a two-face card: nothing
    // The panel stored at face 2 is no longer found either, now that the card has only two faces.
    EXPECT_EQ(card.GetPanelIndex(panel), 0u);
    card.AddPanel(panel);
    // AddPanel appends behind the two face panels, so the lookup gives 3, while the number of
    // faces stays 2.
    EXPECT_EQ(card.GetPanelIndex(panel), 3u);
    EXPECT_EQ(card.FaceCount(), 2);
}

// A one-face project whose panel holds, in this order, a shape, a group, a graphic, a symbol and a
// text. The tests address the sites by these positions, 0 to 4.
class Selection : public testing::Test {
protected:
    Selection() {
        panel = model.Panel();
        for (UInt16 kind : {kShapeSite, kGroupSite, kGraphicSite, kSymbolSite, kTextSite}) {
            sites.push_back(NewSite(kind));
            panel->GetSiteList().push_back(sites.back());
        }
        // A group owns the entries that follow it in the list, so a count of 2 makes the graphic
        // and the symbol its members and leaves the text at the top level.
        sites[1]->SetGroupCount(2);
    }
    SQuilloryModel model = ModelOf(sSign);
    HORef<SPanel> panel = nullptr;
    std::vector<HORef<SSite>> sites;
};

TEST_F(Selection, TheEditStateSummarisesTheSelection) {
    sites[2]->SetSubSelected();
    sites[2]->SetBitmap();
    sites[4]->SetSelected();
    sites[0]->SetHidden();
    // The sites were changed directly, so the summary has to be gathered before it is asked for.
    model.UpdateEditState();
    EXPECT_TRUE(model.HasEditInputState(0x20));
    // Only the text counts as selected. The sub-selected graphic is reported by the group status
    // instead.
    EXPECT_EQ(model.EditSelectedCount(), 1);
    EXPECT_TRUE(model.HasEditSelectedStatus(kTextSite));
    EXPECT_FALSE(model.HasEditSelectedStatus(kGraphicSite));
    // Group members and hidden sites are not counted among all the sites.
    EXPECT_TRUE(model.HasEditAllStatus(kGroupSite));
    EXPECT_FALSE(model.HasEditAllStatus(kGraphicSite | kSymbolSite | kShapeSite));
    EXPECT_TRUE(model.HasEditGroupStatus(kGraphicSite));
    EXPECT_FALSE(model.HasEditGroupStatus(kSymbolSite));
}

TEST_F(Selection, SitesDifferUnlessOfOneKind) {
    // With nothing selected the answer is also true.
    EXPECT_TRUE(model.SitesDiffer());
    sites[2]->SetSelected();
    sites[3]->SetSelected();
    EXPECT_FALSE(model.SitesDiffer()); // graphics and symbols
    sites[4]->SetSelected();
    EXPECT_TRUE(model.SitesDiffer());
}

TEST_F(Selection, SimilarSitesAreTopLevelSitesOfTheSameKindAndName) {
    HORef<SSite> other = NewSite(kSymbolSite);
    panel->GetSiteList().push_back(other);
    model.SetSelectedSite(other);
    EXPECT_FALSE(model.SimilarSitesSelected()); // the symbol like it is a group member
    HORef<SSite> third = NewSite(kSymbolSite);
    panel->GetSiteList().push_back(third);
    EXPECT_TRUE(model.SimilarSitesSelected());
    // The name is compared at the time of the call, so renaming a site that matched a moment ago
    // is enough to end the similarity.
    std::strcpy(third->GetSite().kind.miscGraphicName, "apple");
    EXPECT_FALSE(model.SimilarSitesSelected());
}

TEST_F(Selection, TheCurrentSiteIsTheFirstNonGroupFromTheSelection) {
    EXPECT_EQ(model.CurrentSite(), nullptr);
    model.SetSelectedSite(sites[1]);
    // Selecting a group leads to its first member, the graphic that follows it in the list.
    EXPECT_EQ(model.CurrentSite(), sites[2]);
    model.SetSelectedSite(NewSite(kShapeSite)); // not on the panel
    EXPECT_EQ(model.CurrentSite(), nullptr);
}

TEST_F(Selection, SelectingASiteTakesItsColours) {
    model.SetSelectedSite(sites[4]);
    EXPECT_EQ(model.ColorSet(), 40);
    EXPECT_EQ(model.CustomClass(), -99);
    EXPECT_EQ(std::memcmp(model.CustomColors(), sites[4]->GetMonoSetColors(), kSiteColorCount), 0);
    model.SetSelectedSite(nullptr);
    EXPECT_EQ(model.ColorSet(), 0);
}

TEST(Labels, TheCountAndTheCurrentLabelReachEveryTextOfItsOwn) {
    SQuilloryModel model = ModelOf(sGreetingCard);
    std::vector<HORef<SSite>> texts;
    for (UInt32 face = 0; face < 4; ++face) {
        texts.push_back(NewSite(kTextSite));
        texts.back()->SetAllLabels(0);
        model.GetPanel(face)->GetSiteList().push_back(texts.back());
    }
    // This text keeps a single record of its own, so neither the label count nor the current label
    // may reach it.
    texts[3]->SetAllLabels(1);
    model.SetLabelCount(6);
    EXPECT_EQ(texts[0]->GetNumRecords(), 6);
    EXPECT_EQ(texts[2]->GetNumRecords(), 6);
    EXPECT_EQ(texts[3]->GetNumRecords(), 1);
    model.SetCurrentLabel(5);
    EXPECT_EQ(texts[1]->GetCurrentRecord(), 5);
    EXPECT_EQ(texts[3]->GetCurrentRecord(), 0);

    // A level of 0 serves as a marker: if setting the same label and count again touched the
    // texts, the level would not stay 0.
    texts[0]->SetDoLevel(0);
    model.SetCurrentLabel(5);
    model.SetLabelCount(6);
    EXPECT_EQ(texts[0]->DoLevel(), 0); // nothing changed, nothing touched

    model.SetLabelCount(3);
    // Labels count from zero, so shrinking the sheet to 3 pulls the current label from 5 back to
    // 2, the last one left.
    EXPECT_EQ(model.GetCurrentLabel(), 2);
    EXPECT_EQ(texts[0]->GetNumRecords(), 3);
    model.SetCurrentLabel(3); // past the sheet: refused
    EXPECT_EQ(model.GetCurrentLabel(), 2);
    model.SetLabelCount(0); // as a damaged project may store it
    // The count is held at 1 or more, and the current label follows it down to 0.
    EXPECT_EQ(model.GetLabelCount(), 1);
    EXPECT_EQ(model.GetCurrentLabel(), 0);

    texts[0]->GetSite().kind.text.chart = Block("chart");
    // Setting the current record drops the chart a text holds, so the pointer becomes null.
    model.SetCurrentRecord();
    EXPECT_EQ(texts[0]->GetSite().kind.text.chart, nullptr);
}

TEST(ProjectState, DefaultsOfANewProject) {
    SQuilloryModel model = ModelOf(sSign);
    EXPECT_EQ(std::memcmp(model.CustomColors(), SQuilloryModel::sCustomColors, kSiteColorCount), 0);
    EXPECT_EQ(model.CustomColors()[2], 0x11);
    EXPECT_EQ(model.CustomClass(), -99);
    EXPECT_FLOAT_EQ(model.GetGuideOuterDiameter(), 4.5f);
    EXPECT_FLOAT_EQ(model.GetGuideInnerDiameter(), 1.6f);
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(model.GetGuideColor(), (RGBColor{0, 0, 0}));
    EXPECT_EQ(model.GetLabelCount(), 1);
    EXPECT_EQ(model.KolorModel(), SQuilloryModel::Normal);
    EXPECT_EQ(model.GetProfile(), nullptr);
    EXPECT_EQ(model.GetPPRID(), 0);
    EXPECT_STREQ(model.GetCurrentFont(), "Times");
    EXPECT_EQ(ModelOf(sTShirt).GetPPRID(), 128);
    model.SetPPRID(200);
    EXPECT_EQ(model.GetPPRID(), 200);
    model.SetChangesMade(0x1201);
    EXPECT_EQ(model.ChangesMade(), 1);
}

TEST(ProjectState, DraftModeChoosesTheColourModel) {
    SQuilloryModel model = ModelOf(sSign);
    // Draft comes first, so that mode 0 has something to undo. Mode 2 is not draft either: only 1
    // selects it.
    for (UInt8 mode : {1, 0, 2}) {
        model.SetDraftMode(mode);
        EXPECT_EQ(model.KolorModel(), mode == 1 ? SQuilloryModel::Draft : SQuilloryModel::Normal);
    }
}

TEST(ProjectState, TheCurrentFontKeepsSixtyThreeCharacters) {
    SQuilloryModel model = ModelOf(sSign);
    model.SetCurrentFont(std::string(70, 'x').c_str());
    EXPECT_EQ(std::string(model.GetCurrentFont()), std::string(63, 'x'));
}

TEST(ProjectState, UnitsChangeTheUnitsOfNewDocumentsOnly) {
    SQuilloryModel model = ModelOf(sSign);
    EXPECT_EQ(SQuilloryModel::BlankPanelType(), 7000);
    EXPECT_DOUBLE_EQ(SQuilloryModel::GetLayoutUnit(), 256.0);
    {
        StUnitsRegistry metric(SQuilloryModel::Centimetres);
        EXPECT_EQ(SQuilloryModel::NewDocUnits(), SQuilloryModel::Centimetres);
        EXPECT_EQ(SQuilloryModel::BlankPanelType(), 7067);
        // A layout unit is 256 to the inch, so a centimetre has 256 / 2.54 = 100.787. The
        // diameters of the existing model are not converted.
        EXPECT_DOUBLE_EQ(SQuilloryModel::GetLayoutUnit(), 100.78740157480314);
        EXPECT_FLOAT_EQ(model.GetGuideOuterDiameter(), 4.5f);
        EXPECT_FLOAT_EQ(model.GetGuideInnerDiameter(), 1.6f);
    }
    // The registry object puts the units back when its block ends.
    EXPECT_EQ(SQuilloryModel::NewDocUnits(), SQuilloryModel::Inches);
}

TEST(ProjectState, ModelsOnlyOfPanelsThatAreNoneAreMonochrome) {
    SQuilloryModel model = ModelOf(sSign);
    // Going down to no faces and up to three again leaves faces without a panel, which the
    // monochrome check has to get past.
    model.SetFaceCount(0);
    model.SetFaceCount(3);
    EXPECT_TRUE(model.IsMonochrome());
}

TEST(ProjectState, ATypelessModelHasNoFacesButTheFront) {
    SQuilloryModel model(SPanel::BlankPanelCode(7000), nullptr, nullptr, 0);
    EXPECT_FALSE(model.IsMultiPageType());
    EXPECT_EQ(model.Panels().size(), 0u);
    EXPECT_EQ(model.GetPanel(0), nullptr);
    // InsertPanel returns the next index although nothing was inserted, so its result does not
    // prove that a page exists.
    EXPECT_EQ(model.InsertPanel(0), 1u);
    EXPECT_EQ(model.Panels().size(), 0u);
}

TEST(ProjectAspect, TheFrontPanelIsMeasuredAgainstEachPaper) {
    SQuilloryModel card = ModelOf(sGreetingCard);
    card.GetPanel(0)->SetLayoutWidth(850);
    card.GetPanel(0)->SetLayoutHeight(1100);
    EXPECT_TRUE(card.ValidAspectRatio(1100, 850, 0));
    const UInt8 papers[] = {0x03, 0xE8, 0x03, 0xE8, 0x04, 0x4C, 0x03, 0x52}; // 1000x1000, 1100x850
    EXPECT_TRUE(card.ValidAspectRatio(papers, 2, 0));
    // The second argument is the number of papers looked at: with 1 only the square one counts,
    // and the panel of 850 x 1100 does not match it.
    EXPECT_FALSE(card.ValidAspectRatio(papers, 1, 0));
}

struct CompareCase {
    const char* a;
    const char* b;
    // Only the sign of the result is compared here. When one text is the beginning of the other
    // the result is exactly 1 or -1, which is checked after the loop.
    int sign;
};

TEST(ProjectText, CaseIsIgnoredInComparisons) {
    for (const CompareCase& c : {CompareCase{"Abc", "aBC", 0}, CompareCase{"abc", "abd", -1},
                                 CompareCase{"abc", "ab", 1}, CompareCase{"ab", "abc", -1}}) {
        const int result = SQuilloryModel::stricmp(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
    }
    EXPECT_EQ(SQuilloryModel::stricmp("abc", "ab"), 1);
    EXPECT_EQ(SQuilloryModel::stricmp("ab", "abc"), -1);
}

} // namespace
