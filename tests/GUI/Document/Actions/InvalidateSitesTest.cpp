// What undo and redo invalidate on the canvas pane by the action's invalidate type, read from
// the window's update region at the places of the sites: four boxes on a sign, one of them
// moved, hidden or joined by a new one; and an edit made on a face that is not shown.

#include "ActionsTestSupport.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/QuickDraw/QDRegions.h"

#include <set>
#include <string>

using namespace ActionsTest;

namespace {

// The places a test looks at: the four boxes, where the second moves to and where a new box
// goes.
enum Spot { kBox0, kBox1, kBox2, kBox3, kMovedTo, kAdded, kSpotCount };
constexpr APoint kSpots[kSpotCount] = {{-600, -600}, {600, -600}, {-600, 600},
                                       {600, 600},   {0, 0},      {0, -1000}};
using Spots = std::set<Spot>;
const Spots kEverySpot = {kBox0, kBox1, kBox2, kBox3, kMovedTo, kAdded};

class InvalidateSites : public ActionsFixture {
protected:
    static constexpr SInt16 kSide = 400;

    // Box 1 is the selected one.
    SQuilloryPane& MakeSign() {
        SQuilloryPane& pane = MakeCanvas(sSign, 0, kSide, kSide);
        mWindow->Show();
        for (int box = kBox0; box <= kBox3; ++box)
            Sites().push_back(BoxSite(kSpots[box], 300, 300, UInt8(box)));
        pane.ZoomToFit();
        pane.SetSelection(*std::next(Sites().begin(), kBox1));
        return pane;
    }
    SiteList& Sites() { return mPane->Model()->Panel()->GetSiteList(); }
    void ValidateWindow() {
        const Rect all = {-32000, -32000, 32000, 32000};
        ValidWindowRect(mWindow->GetMacWindow(), &all);
    }
    // The spots that lie in the window's update region.
    Spots Invalidated() {
        MNewRegion pending(NewRgn());
        GetWindowUpdateRegion(mWindow->GetMacWindow(), pending);
        Spots spots;
        for (int spot = 0; spot < kSpotCount; ++spot) {
            const APoint local = CanvasTest::ToLocal(*mPane, kSpots[spot]);
            Point point = {local.y, local.x};
            mPane->LocalToPortPoint(point);
            if (PtInRgn(point, pending)) spots.insert(Spot(spot));
        }
        return spots;
    }
};

std::string Names(const Spots& spots) {
    static const char* const kNames[] = {"box 0", "box 1", "box 2", "box 3", "moved to", "added"};
    std::string names;
    for (Spot spot : spots)
        names += std::string(names.empty() ? "" : ", ") + kNames[spot];
    return "{" + names + "}";
}

void Recolour(SSite& site) {
    site.SetGradientStart({0x1234, 0x5678, 0x9ABC});
}
void MoveToTheMiddle(SSite& site) {
    site.SetPivot(kSpots[kMovedTo]);
}
void Hide(SSite& site) {
    site.SetHidden();
}

TEST_F(InvalidateSites, TheEditInvalidatesTheSitesItChangesAndUndoAndRedoThoseTheirTypeNames) {
    using Type = SEditLayoutAction::InvalidateType;
    struct Case {
        const char* what;
        Type type;
        ProbeAction::Edit edit;
        bool hideBox2; // box 2 is the target in place of box 1
        bool addBox;
        Spots edited; // by the edit itself, before the box is added
        Spots undone;
        Spots redone;
    };
    const Case cases[] = {
        {"0: nothing", Type::kInvalidateNone, Recolour, false, false, {kBox1}, {}, {}},
        {"1: the whole pane",
         Type::kInvalidateAll,
         Recolour,
         false,
         false,
         {kBox1},
         kEverySpot,
         kEverySpot},
        // The flags stay with the state they were made for, all false for the state after.
        {"2: the targets where their flags are",
         Type::kInvalidateTargets,
         MoveToTheMiddle,
         false,
         false,
         {kBox1, kMovedTo},
         {kBox1},
         {kBox1}},
        {"3: both sites at a target's index",
         Type::kInvalidateTargetIndexes,
         MoveToTheMiddle,
         false,
         false,
         {kBox1, kMovedTo},
         {kBox1, kMovedTo},
         {kBox1, kMovedTo}},
        {"4: only the site added",
         Type::kInvalidateAddedOrRemoved,
         Recolour,
         false,
         true,
         {kBox1},
         {kAdded},
         {kAdded}},
        {"5: the site hidden",
         Type::kInvalidateHidden,
         Hide,
         true,
         false,
         {kBox2},
         {kBox2},
         {kBox2}},
        {"5: the site hidden, a site added",
         Type::kInvalidateHidden,
         Hide,
         true,
         true,
         {kBox2},
         {kBox2},
         {kBox2}},
    };
    for (const Case& c : cases) {
        SQuilloryPane& pane = MakeSign();
        ProbeAction action(&pane, c.type, c.edit);
        if (c.hideBox2) {
            action.ClearTargetList();
            action.AddTarget(*std::next(Sites().begin(), kBox2));
        }
        ValidateWindow();
        ASSERT_TRUE(action.EditSitesAndUpdate()) << c.what;
        EXPECT_EQ(Names(Invalidated()), Names(c.edited)) << c.what << ", edited";
        if (c.addBox) {
            HORef<SSite> added = BoxSite(kSpots[kAdded], 300, 300, 3);
            added->CalcBoundingRect(pane.Model()->Panel()->GetMapping(), nullptr);
            Sites().push_back(added);
        }
        action.Redo();
        ValidateWindow();
        action.Undo();
        EXPECT_EQ(Names(Invalidated()), Names(c.undone)) << c.what << ", undone";
        ValidateWindow();
        action.Redo();
        EXPECT_EQ(Names(Invalidated()), Names(c.redone)) << c.what << ", redone";
    }
}

// The face a card shows is the front; the edit is on the inside right.
TEST_F(InvalidateSites, AnEditOnAFaceNotShownIsSwappedButInvalidatesNoSite) {
    SQuilloryPane& pane = MakeProject({"card", &sGreetingCard, 4}, kSide, kSide);
    mWindow->Show();
    SQuilloryModel& model = *pane.Model();
    SelectOnFace(pane, SQuilloryModel::kInsideRight);
    pane.Model()->SetCardFace(SQuilloryModel::kFront);
    const State before = StateOf(pane);
    ProbeAction action(&pane, SEditLayoutAction::kInvalidateTargetIndexes, Recolour);
    action.SetUndoPanel(model.GetPanel(SQuilloryModel::kInsideRight));
    ValidateWindow();
    ASSERT_TRUE(action.EditSitesAndUpdate());
    EXPECT_EQ(Names(Invalidated()), Names({})) << "edited";
    const State after = StateOf(pane);
    EXPECT_EQ(Rgb((*model.GetPanel(SQuilloryModel::kInsideRight)->begin())->GradientStart()),
              Rgb({0x1234, 0x5678, 0x9ABC}));
    action.Redo();
    ValidateWindow();
    action.Undo();
    EXPECT_EQ(Names(Invalidated()), Names({}));
    ExpectState(before, StateOf(pane), "undone");
    ValidateWindow();
    action.Redo();
    EXPECT_EQ(Names(Invalidated()), Names({}));
    ExpectState(after, StateOf(pane), "redone");
}

} // namespace
