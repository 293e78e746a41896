/*
 * Builds small panels of sites and checks what a panel does with them: sizes and coordinate maps,
 * where a site is inserted, how far a group reaches, which site lies under a point, and what
 * copies share. The site list runs from back to front, so a position in it is also a drawing
 * depth. Tests keep handles to the sites in the list, call the panel, and read the effect through
 * those handles. Where measured bounds matter, a recording structure supplies them from a static
 * rectangle that has to be set before the call.
 */
#include "GUI/Sites/SPanel.h"

#include "GUI/Sites/SSiteFilter.h"
#include "SitesTestSupport.h"

#include "Drawlib/DrawlibTestSupport.h"

#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <vector>

using namespace SitesTest;

namespace {

SPanel BlankPanel() {
    return SPanel(0x0100, SPanel::BlankPanelCode(7000), 0x80);
}

// Sites of the given kinds, appended in order.
std::vector<HORef<SSite>> Fill(SPanel& panel, std::initializer_list<UInt16> kinds) {
    std::vector<HORef<SSite>> sites;
    for (UInt16 kind : kinds) {
        sites.push_back(NewSite(kind));
        // The list and the result refer to the same site object, so a test can change a listed
        // site through its own handle.
        panel.GetSiteList().push_back(sites.back());
    }
    return sites;
}

TEST(BlankPanels, EveryCodeHasItsSizeAndItsMetricTwin) {
    struct Size {
        UInt16 code, width, height;
    };
    const Size sizes[] = {{7000, 2048, 2688}, {7008, 2048, 2688}, {7025, 5312, 2048},
                          {7066, 1488, 171},  {7067, 1972, 2842}, {7092, 5622, 1972},
                          {7133, 1488, 171}};
    for (const Size& s : sizes) {
        SPanel panel(0x0400, SPanel::BlankPanelCode(s.code), 0x80);
        EXPECT_EQ(panel.LayoutWidth(), s.width) << s.code;
        EXPECT_EQ(panel.LayoutHeight(), s.height) << s.code;
        EXPECT_EQ(panel.LayoutType(), s.code);
        EXPECT_STREQ(panel.LayoutName(), "Blank");
        EXPECT_EQ(panel.ProjectTypeMask(), 0x0400);
        EXPECT_EQ(panel.PrintingFlags(), 0x80);
    }
    // The label sizes are the same in both units.
    for (int code = 7043; code <= 7066; ++code) {
        // Codes 7043 to 7066 have twins 67 entries later: index 66 pairs with index 133, code
        // 7133. That is the last entry, so a larger offset or loop end would read past the tables.
        EXPECT_EQ(SPanel::sBlankWidths[code - 7000 + 67], SPanel::sBlankWidths[code - 7000]);
        EXPECT_EQ(SPanel::sBlankHeights[code - 7000 + 67], SPanel::sBlankHeights[code - 7000]);
    }
}

TEST(BlankPanels, ACodeOutsideTheTablesIsRefused) {
    EXPECT_THROWS_CODE(SPanel(0, SPanel::BlankPanelCode(6999), 0), paramErr);
    EXPECT_THROWS_CODE(SPanel(0, SPanel::BlankPanelCode(7134), 0), paramErr);
}

TEST(PanelMapping, TheSourceIsCentredAndClamped) {
    SPanel panel = BlankPanel();
    panel.SetSourceMap(0);
    Rect source;
    Rotangle rotangle;
    panel.GetRotangleMap(source, rotangle);
    // Rect lists top, left, bottom, right. Half the height, 2688 / 2 = 1344, and half the width,
    // 2048 / 2 = 1024, put the origin at the layout's centre.
    EXPECT_EQ(Edges(source), Edges(Rect{-1344, -1024, 1344, 1024}));
    panel.SetLayoutWidth(32767);
    // The 10 widens the source on each side, so the top goes from -1344 to -1354. The width has no
    // room for it, as 32767 + 20 exceeds a signed 16-bit size; it stays 32767, from -16383 to
    // 16384.
    panel.SetRotangleMap(Rect{0, 0, 100, 200}, 10, 1, 1);
    panel.GetRotangleMap(source, rotangle);
    EXPECT_EQ(source.left, -16383);
    EXPECT_EQ(source.right, 16384);
    EXPECT_EQ(source.top, -1354);
    EXPECT_EQ(rotangle.rotation, 1);
    EXPECT_EQ(rotangle.mirror, 1);
    panel.SetDestSize(300, 400);
    panel.GetRotangleMap(source, rotangle);
    EXPECT_EQ(rotangle.rect.right, 300);
    EXPECT_EQ(rotangle.rect.bottom, 400);
}

TEST(PanelSites, BackgroundsGoBehindBordersInsideWhatHoldsThemOthersInFront) {
    WithRecordingStructures structures;
    SPanel panel = BlankPanel();
    std::vector<HORef<SSite>> sites = Fill(panel, {kShapeSite, kShapeSite, kShapeSite});
    // The first two boxes hold the border's own box, 20 to 50, and the third lies inside it. The
    // border therefore belongs at index 2, in front of its holders and behind what it encloses.
    sites[0]->GetSite().bounds = Rect{0, 0, 100, 100};
    sites[1]->GetSite().bounds = Rect{10, 10, 90, 90};
    sites[2]->GetSite().bounds = Rect{30, 30, 40, 40};
    RecordingStructure::sBounds = Rect{20, 20, 50, 50};
    HORef<SSite> border = NewSite(kShapeSite, kSiteBorder);
    const SiteList::iterator at = panel.PutSiteAtEnd(border, nullptr);
    EXPECT_EQ(std::distance(panel.begin(), at), 2);
    // The border mark steers the insertion and is gone afterwards; the background mark below
    // behaves the same way.
    EXPECT_FALSE(border->Border());
    HORef<SSite> background = NewSite(kGraphicSite, kSiteBackground);
    const SiteList::iterator behind = panel.PutSiteAtEnd(background, nullptr);
    EXPECT_EQ(behind, panel.begin());
    EXPECT_FALSE(background->Background());
    HORef<SSite> front = NewSite(kTextSite);
    EXPECT_EQ(*panel.PutSiteAtEnd(front, nullptr), front);
    EXPECT_EQ(panel.GetSiteList().back(), front);
    // A null site yields the end position, so a caller has to compare the result with end() before
    // dereferencing it.
    EXPECT_EQ(panel.PutSiteAtEnd(nullptr, nullptr), panel.end());

    SPanel empty = BlankPanel();
    HORef<SSite> only = NewSite(kShapeSite, kSiteBorder);
    EXPECT_EQ(*empty.PutSiteAtEnd(only, nullptr), only);
}

TEST(PanelSites, ANewShapeMovesOffTheShapesItWouldCover) {
    for (bool ascending : {true, false}) {
        // Each hit moves the new shape by 128 both ways, in one walk through the list. Ascending,
        // it meets 100 and goes to 228, then meets 228 and goes to 356. Descending, 228 is
        // compared while the new shape is still at 100, so it stops at 228.
        SPanel panel = BlankPanel();
        std::vector<HORef<SSite>> sites = Fill(panel, {kShapeSite, kShapeSite});
        sites[ascending ? 0 : 1]->SetPivot(APoint{100, 100});
        sites[ascending ? 1 : 0]->SetPivot(APoint{228, 228});
        HORef<SSite> fresh = NewSite(kShapeSite, 0, APoint{100, 100});
        panel.CheckForConsecutiveFills(*fresh);
        EXPECT_EQ(fresh->Pivot().x, ascending ? 356 : 228);
        EXPECT_EQ(fresh->Pivot().y, ascending ? 356 : 228);
    }
    SPanel panel = BlankPanel();
    Fill(panel, {kShapeSite});
    HORef<SSite> text = NewSite(kTextSite);
    panel.CheckForConsecutiveFills(*text);
    EXPECT_EQ(text->Pivot().x, 0);
}

TEST(PanelGroups, AGroupCountPastTheListStopsAtItsEnd) {
    SPanel panel = BlankPanel();
    std::vector<HORef<SSite>> sites = Fill(panel, {kShapeSite, kGroupSite, kShapeSite, kShapeSite});
    sites[1]->SetGroupCount(2);
    const auto group = std::next(panel.begin());
    // The end is the last member itself, not the position after it: a group at index 1 with two
    // members ends at index 3.
    EXPECT_EQ(*panel.FindGroupEnd(group, false), sites[3]);
    sites[1]->SetGroupCount(60000); // as a damaged project may store it
    EXPECT_EQ(*panel.FindGroupEnd(group, false), sites[3]);
    panel.ToggleSubSelections(group);
    EXPECT_TRUE(sites[2]->SubSelected());
    EXPECT_TRUE(sites[3]->SubSelected());
    EXPECT_EQ(*panel.FindGroupEnd(panel.begin(), false), sites[0]);

    // A calendar run ends at its last calendar site.
    for (int i : {0, 1, 2})
        sites[size_t(i)]->SetCalendarSite();
    // Passing true follows the calendar marks instead of the group count, so the unmarked last
    // site ends the run.
    EXPECT_EQ(*panel.FindGroupEnd(panel.begin(), true), sites[2]);
}

TEST(PanelGroups, PastingIntoAGroupDropsItsMembers) {
    SPanel panel = BlankPanel();
    std::vector<HORef<SSite>> sites = Fill(panel, {kGroupSite, kShapeSite, kShapeSite, kTextSite});
    sites[0]->SetGroupCount(2);
    SSite source(kSymbolSite, 0, APoint{1, 1}, 5, 5, 1, nullptr);
    // The group's site takes the source's contents in place, so handles to it stay valid, and its
    // two members leave the list. The count has to fall to 0, or the text that follows would be
    // taken for a member.
    panel.DoPasteInto(panel.begin(), source);
    ASSERT_EQ(panel.GetSiteList().size(), 2u);
    EXPECT_EQ(sites[0]->SiteType(), kSymbolSite);
    EXPECT_EQ(sites[0]->GroupCount(), 0);
    EXPECT_EQ(panel.GetSiteList().back(), sites[3]);
}

TEST(PanelGroups, TheFrameFitsTheSelectedMembers) {
    WithRecordingStructures structures;
    SPanel panel = BlankPanel();
    std::vector<HORef<SSite>> sites = Fill(panel, {kGroupSite, kShapeSite, kShapeSite});
    sites[0]->SetGroupCount(5); // longer than the list
    sites[1]->SetSelected();
    // Top 10, left 20, bottom 50 and right 80 give length 80 - 20 = 60 and breadth 50 - 10 = 40.
    // The pivot is the centre, ((20 + 80) / 2, (10 + 50) / 2) = (50, 30).
    RecordingStructure::sBounds = Rect{10, 20, 50, 80};
    panel.FitFrameToGroup(panel.begin(), nullptr);
    EXPECT_EQ(sites[0]->GetPlacement().length, 60);
    EXPECT_EQ(sites[0]->GetPlacement().breadth, 40);
    EXPECT_EQ(sites[0]->Pivot().x, 50);
    EXPECT_EQ(sites[0]->Pivot().y, 30);
}

// A run is a stretch of neighbouring sites in the same selection state, with sub-selected counted
// as selected: {0, 2, 1} has two runs. The field last gives the front site's state, or -1 for an
// empty panel.
struct MotionCase {
    const char* name;
    std::vector<int> selected; // 1 selected, 2 sub-selected, 0 neither
    long runs;
    int last;
};

class MotionStatus : public testing::TestWithParam<MotionCase> {};

TEST_P(MotionStatus, CountsRunsOfSelection) {
    SPanel panel = BlankPanel();
    for (int s : GetParam().selected) {
        HORef<SSite> site = NewSite(kShapeSite);
        if (s == 1) site->SetSelected();
        if (s == 2) site->SetSubSelected();
        panel.GetSiteList().push_back(site);
    }
    // Neither start value is an expected result, so an output left unwritten fails the test.
    long runs = -5;
    int last = -5;
    panel.CalcMotionStatus(runs, last);
    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(last, GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, MotionStatus,
    testing::Values(MotionCase{"empty", {}, 0, -1}, MotionCase{"one_unselected", {0}, 1, 0},
                    MotionCase{"selected_unselected_selected", {1, 0, 1}, 3, 1},
                    MotionCase{"sub_selection_counts", {0, 2, 1}, 2, 1},
                    MotionCase{"front_selected", {0, 0, 1}, 2, 1},
                    MotionCase{"all_selected", {1, 1}, 1, 1}),
    DescribedCaseName());

// A panel whose map is the identity: output coordinates are layout coordinates.
class HitTests : public testing::Test {
protected:
    HitTests() {
        panel.SetLayoutWidth(4000);
        panel.SetLayoutHeight(4000);
        panel.SetRotangleMap(Rect{-2000, -2000, 2000, 2000}, 0, 0, 0);
    }

    HORef<SSite> Add(const Placement& placement, UInt16 kind = kShapeSite) {
        HORef<SSite> site = NewSite(kind);
        site->GetSite().placement = placement;
        panel.GetSiteList().push_back(site);
        return site;
    }

    // The search runs backwards from the given position, so end() covers the whole list. A miss
    // becomes a null handle, because end() must not be dereferenced.
    HORef<SSite> At(SInt16 x, SInt16 y) {
        const SiteList::iterator found = panel.QuerySiteAtCoords(APoint{x, y}, panel.end());
        return found == panel.end() ? HORef<SSite>(nullptr) : *found;
    }

    SPanel panel{0, SPanel::BlankPanelCode(7000), 0};
};

TEST_F(HitTests, ThroughSlantedAndArcPlacements) {
    HORef<SSite> slanted = Add(MakeFrame(100, 40, 0, 0, 0, 0x2000));
    HORef<SSite> arc = Add(MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0));
    // Unslanted, a 100 by 40 frame reaches no farther than x = 50. The slant moves its upper part
    // to the right, so at y = -12 the point x = 60 is inside and x = -55 is not.
    EXPECT_EQ(At(60, -12), slanted);
    EXPECT_EQ(At(-55, -12), nullptr);
    EXPECT_EQ(At(0, -950), arc);
    // This point and (-700, -600) are both about 922 from the centre, within the band from 900 to
    // 1000. The angle separates them: about 41 degrees from the top is on the arc, about 49 is
    // past its end.
    EXPECT_EQ(At(-600, -700), arc);
    EXPECT_EQ(At(-700, -600), nullptr);
    EXPECT_EQ(At(0, -1001), nullptr);
}

TEST_F(HitTests, TheFrontVisibleSiteWins) {
    HORef<SSite> back = Add(MakeFrame(200, 200, 0, 0));
    HORef<SSite> front = Add(MakeFrame(100, 100, 0, 0));
    EXPECT_EQ(At(0, 0), front);
    front->SetHidden();
    EXPECT_EQ(At(0, 0), back);
    EXPECT_EQ(panel.QuerySiteAtCoords(APoint{0, 0}, std::next(panel.begin())), panel.begin());
}

TEST_F(HitTests, AGroupAnswersForItsMembers) {
    HORef<SSite> group = Add(MakeFrame(400, 400, 0, 0), kGroupSite);
    group->SetGroupCount(1);
    Add(MakeFrame(100, 100, 0, 0));
    // The member lies in front of the group's own site, yet the hit is answered with the group.
    EXPECT_EQ(At(0, 0), group);
    group->SetGroupCount(9); // past the list
    EXPECT_EQ(At(0, 0), group);
}

TEST_F(HitTests, PointsAreInOutputCoordinates) {
    HORef<SSite> site = Add(MakeFrame(100, 100, 0, 0));
    panel.SetDestMap(Rect{0, 0, 4000, 4000}, 0, 0); // the layout moved by (2000, 2000)
    // Output (0, 0) is layout (-2000, -2000), far outside the frame; output (2000, 2000) is the
    // layout's origin, the frame's centre.
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(2000, 2000), site);
}

TEST(PanelFitting, AShapeKeepsItsFrameAndOnlyGroupSelectedSitesFit) {
    SPanel panel = BlankPanel();
    std::vector<HORef<SSite>> sites = Fill(panel, {kShapeSite, kShapeSite});
    sites[1]->SetSelected();
    const Placement before = sites[1]->GetPlacement();
    EXPECT_FALSE(panel.ShrinkToFit(std::next(panel.begin()), nullptr));
    EXPECT_FALSE(panel.ShrinkDefaultToFit(std::next(panel.begin()), nullptr));
    EXPECT_EQ(sites[1]->GetPlacement(), before);
    // A graphic without data found keeps its frame as well.
    HORef<SSite> graphic = NewSite(kGraphicSite);
    graphic->SetSelected();
    panel.GetSiteList().push_back(graphic);
    const Placement graphicBefore = graphic->GetPlacement();
    EXPECT_FALSE(panel.ShrinkToFit(std::prev(panel.end()), nullptr));
    EXPECT_EQ(graphic->GetPlacement(), graphicBefore);
}

TEST(PanelRecords, LabelsAndMergeRecordsOfTextSites) {
    SPanel panel = BlankPanel();
    EXPECT_EQ(panel.CalcMessageRecords(), 1);
    EXPECT_TRUE(panel.OnlyAllLabels());
    std::vector<HORef<SSite>> sites = Fill(panel, {kShapeSite, kTextSite, kTextSite});
    EXPECT_EQ(panel.CalcMessageRecords(), 1);
    sites[2]->SetAllLabels(0);
    // Tabs separate the records, so these six bytes, which include the terminating zero, hold
    // three of them.
    sites[2]->AdoptMiscMessage(Block(std::string("a\tb\tc\0", 6)));
    EXPECT_EQ(panel.CalcMessageRecords(), 3);
    EXPECT_FALSE(panel.OnlyAllLabels());
    panel.ChangeMessageRecord(2);
    EXPECT_EQ(sites[2]->GetCurrentRecord(), 2);
    // The other text was given no merge records, so it stays on its first.
    EXPECT_EQ(sites[1]->GetCurrentRecord(), 0);
}

TEST(PanelCopies, CopyTheSitesAndMarkTheSnapshot) {
    SPanel panel = BlankPanel();
    std::vector<HORef<SSite>> sites = Fill(panel, {kShapeSite, kTextSite, kGroupSite});
    sites[0]->SetCurrent();
    sites[1]->SetSubSelected();
    sites[1]->SetUndoSelected();
    sites[0]->GetSite().offscreen = Block("offscreen");
    panel.SetDrawerId(12);
    HORef<SSite> current = nullptr;
    // Taking a snapshot also changes the source: the undo mark moves from the original to its
    // copy, and the original's offscreen block is dropped. The handle comes back pointing at the
    // snapshot's copy of the current site, and the drawer id is not carried over.
    SPanel snapshot(panel, current);
    ASSERT_EQ(snapshot.GetSiteList().size(), 3u);
    EXPECT_NE(*snapshot.begin(), sites[0]);
    EXPECT_EQ(current, *snapshot.begin());
    EXPECT_EQ(sites[0]->GetSite().offscreen, nullptr);
    EXPECT_FALSE(sites[1]->HasInternalStatus(kSiteUndoSelected));
    EXPECT_TRUE((*std::next(snapshot.begin()))->HasInternalStatus(kSiteUndoSelected));
    EXPECT_EQ(snapshot.GetDrawerId(), 0u);

    SPanel thumbnail(panel, true);
    EXPECT_TRUE((*thumbnail.begin())->IsThumbnail());
    EXPECT_NE(*thumbnail.begin(), sites[0]);
    // This constructor shares the site objects instead of copying them, so a change to a site
    // shows in both panels.
    SPanel shared(panel.GetPanel(), panel.GetSiteList());
    EXPECT_EQ(*shared.begin(), sites[0]);
}

TEST(SiteFilters, ChooseTheSelection) {
    HORef<SSite> site = NewSite(kShapeSite);
    SSiteFilter all;
    SSelectedSiteFilter selected;
    EXPECT_TRUE(all(site));
    EXPECT_FALSE(selected(site));
    site->SetCurrent();
    EXPECT_TRUE(selected(site));
}

} // namespace
