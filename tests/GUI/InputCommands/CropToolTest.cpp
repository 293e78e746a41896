// The crop tool on the canvas of a project window, headless, its drags scripted through the
// tool's mouse tracker: what a press does outside the selection, without a drag and as a double
// click; the crops that drags on upright and turned sites give, kept inside the site; only the
// current site cropped, by one undoable step; the dimmed frame in the window's overlay while
// the mouse moves; and a failure during a drag leaving the overlay free for the next highlight.

#include "PointerToolTestSupport.h"

#include "GUI/Attachments/Mouse/MouseTestSupport.h"
#include "GUI/InputCommands/SCropTool.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace PointerToolTest;

namespace {

constexpr SInt16 kCropStrings = 1241;
constexpr UInt16 kHalf = 0x8000;
// Turns in the placements' units.
constexpr UInt16 k30 = 0x4000 / 3;
constexpr UInt16 k90 = 0x4000;

// The scripted mouse of a drag: the moves in order, then the release. A step may look at the
// overlay or fail.
struct Script {
    std::vector<Point> moves;
    std::function<void(size_t step)> during;
    size_t step = 0;
    size_t asked = 0;
};
Script* sScript = nullptr;

bool Scripted(Point& mouse) {
    ++sScript->asked;
    if (sScript->step >= sScript->moves.size()) return false;
    if (sScript->during) sScript->during(sScript->step);
    mouse = sScript->moves[sScript->step++];
    return true;
}

Point ToPoint(APoint p) {
    return {p.y, p.x};
}

class CropTool : public PointerToolFixture {
protected:
    void SetUp() override {
        PointerToolFixture::SetUp();
        OpenWith(sSign, Sites, 0, true);
        mCrop = std::make_unique<SCropTool>(mPane, kCropStrings);
        SCropTool::SetMouseTracker(&Scripted);
        // A single click, whatever tests before counted.
        LPane counter;
        SMouseDownEvent press{};
        for (UInt32 when : {0u, 100000u}) {
            press.macEvent.when = when;
            counter.Click(press);
        }
    }
    void TearDown() override {
        SCropTool::SetMouseTracker(nullptr);
        sScript = nullptr;
        mCrop.reset();
        PointerToolFixture::TearDown();
    }

    // A press at the local point and the scripted moves; answers the tool's result.
    bool Drag(APoint from, std::vector<Point> moves, std::function<void(size_t)> during = {}) {
        mScript = Script{std::move(moves), std::move(during)};
        sScript = &mScript;
        SMouseDownEvent press = Press(from, 0);
        return mCrop->DoClick(press);
    }
    // Turns the site, its bounds measured again as the canvas keeps them.
    void Turn(int site, UInt16 angle) {
        Site(site)->GetSite().placement.baselineAngle = angle;
        Panel().RecalcAllSiteBounds(Model().MergeInfo()->GetFieldNames());
    }
    APoint Pivot(int site) { return Local(Site(site)->Pivot()); }
    // A point far beyond the handle, seen from the site's pivot.
    Point Beyond(int site, SInt16 grab) {
        const APoint pivot = Pivot(site);
        const APoint handle = HandleAt(site, grab);
        return {SInt16(pivot.y + 5 * (handle.y - pivot.y)),
                SInt16(pivot.x + 5 * (handle.x - pivot.x))};
    }
    bool CanUndo() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        mPane->ProcessCommandStatus(cmd_Undo, enabled, usesMark, mark, name);
        mUndoText.assign(reinterpret_cast<const char*>(name + 1), name[0]);
        return enabled != 0;
    }
    // The overlay's pixel at the pane's local point (0 where nothing is drawn).
    UInt32 OverlayAt(APoint local) {
        Point port = ToPoint(local);
        mPane->LocalToPortPoint(port);
        CGrafPtr overlay = mDoc->GetOverlayPort();
        PixMapHandle pixels = GetPortPixMap(overlay);
        const auto* row =
            reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels)) +
                                            size_t(port.v) * GetPixRowBytes(pixels));
        return row[port.h];
    }
    int DrawnNear(APoint local) {
        int drawn = 0;
        for (SInt16 dv = -2; dv <= 2; ++dv)
            for (SInt16 dh = -2; dh <= 2; ++dh)
                drawn += OverlayAt({SInt16(local.x + dh), SInt16(local.y + dv)}) != 0 ? 1 : 0;
        return drawn;
    }

    std::unique_ptr<SCropTool> mCrop;
    Script mScript;
    std::string mUndoText;
};

bool NoCrop(const SSite& site) {
    const Unrectangle& c = site.GetCrop();
    return !site.HasCrop() && c.left == 0 && c.top == 0 && c.right == 0 && c.bottom == 0;
}

TEST_F(CropTool, APressWithoutTheSelectionUnderItIsTakenAndDoesNothing) {
    struct Case {
        const char* name;
        int selected; // kNone: nothing selected
        int pressed;
    } cases[] = {
        {"nothing selected", kNone, kA},
        {"a press on another site", kA, kB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPane->ClearAllSelections();
        if (c.selected != kNone) Select(c.selected);
        EXPECT_FALSE(Drag(Pivot(c.pressed), {ToPoint(Pivot(kB))}));
        EXPECT_EQ(mScript.asked, 0u);
        for (int site : {kA, kB})
            EXPECT_TRUE(NoCrop(*Site(site)));
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(CropTool, APressReleasedWhereItStartedOrOnAReadOnlyProjectCropsNothing) {
    struct Case {
        const char* name;
        bool readOnly;
        bool dragged;
    } cases[] = {
        {"released where it started", false, false},
        {"dragged on a read-only project", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().SetReadOnly(c.readOnly);
        Select(kA);
        const Point end = c.dragged ? Beyond(kA, kGrabTopLeft) : ToPoint(Pivot(kA));
        EXPECT_FALSE(Drag(Pivot(kA), {end, end}));
        EXPECT_TRUE(NoCrop(*Site(kA)));
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(CropTool, ADoubleClickRunsRemoveCropAndStartsNoDrag) {
    Select(kA);
    MouseTest::Target target;
    target.enabledCommands = {SCropTool::cmd_RemoveCrops};
    LPane counter;
    SMouseDownEvent press = Press(Pivot(kA), 0);
    for (UInt32 when : {5000u, 5001u}) {
        press.macEvent.when = when;
        counter.Click(press);
    }
    ASSERT_EQ(LPane::GetClickCount(), 2);
    EXPECT_FALSE(Drag(Pivot(kA), {Beyond(kA, kGrabTopLeft)}));
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{SCropTool::cmd_RemoveCrops});
    EXPECT_EQ(mScript.asked, 0u);
    EXPECT_TRUE(NoCrop(*Site(kA)));
}

// A drag from the site's pivot toward one of its corners, far past it: the crop keeps the
// quarter of the upright frame at that corner, whatever the turn.
struct DragCase {
    const char* name;
    UInt16 angle;
    SInt16 corner;
    Unrectangle crop;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class CropDrags : public CropTool, public testing::WithParamInterface<DragCase> {};

TEST_P(CropDrags, TheCropIsTakenInTheUprightFrameAndStaysInsideTheSite) {
    const DragCase& c = GetParam();
    Turn(kA, c.angle);
    Select(kA);
    // Another selected site that is not the current one keeps its whole picture.
    Site(kB)->SetSelected();
    ASSERT_FALSE(Site(kB)->Current());
    EXPECT_FALSE(Drag(Pivot(kA), {Beyond(kA, c.corner)}));
    const Unrectangle& crop = Site(kA)->GetCrop();
    EXPECT_TRUE(Site(kA)->HasCrop());
    // Within two pixels of the frame's side.
    const Placement& p = Site(kA)->GetPlacement();
    const APoint size = {SInt16(Local({SInt16(p.length), 0}).x - Local({0, 0}).x),
                         SInt16(Local({0, SInt16(p.breadth)}).y - Local({0, 0}).y)};
    const int slackH = 2 * 0x10000 / size.x, slackV = 2 * 0x10000 / size.y;
    EXPECT_LE(std::abs(crop.left - c.crop.left), slackH);
    EXPECT_LE(std::abs(crop.right - c.crop.right), slackH);
    EXPECT_LE(std::abs(crop.top - c.crop.top), slackV);
    EXPECT_LE(std::abs(crop.bottom - c.crop.bottom), slackV);
    EXPECT_TRUE(NoCrop(*Site(kB)));

    // One undoable step, named by its string list.
    ASSERT_TRUE(CanUndo());
    EXPECT_EQ(mUndoText, "Undo Crop");
    mPane->ProcessCommand(cmd_Undo);
    EXPECT_TRUE(NoCrop(*Site(kA)));
    EXPECT_FALSE(CanUndo());
}

INSTANTIATE_TEST_SUITE_P(
    , CropDrags,
    testing::Values(
        DragCase{"upright to the top left", 0, kGrabTopLeft, {0, 0, kHalf, kHalf}},
        DragCase{"upright to the bottom right", 0, kGrabBottomRight, {kHalf, kHalf, 0, 0}},
        DragCase{"turned 30 to the top left", k30, kGrabTopLeft, {0, 0, kHalf, kHalf}},
        DragCase{"turned 30 to the top right", k30, kGrabTopRight, {kHalf, 0, 0, kHalf}},
        DragCase{"turned 90 to the top left", k90, kGrabTopLeft, {0, 0, kHalf, kHalf}},
        DragCase{"turned 90 to the bottom left", k90, kGrabBottomLeft, {0, kHalf, kHalf, 0}}),
    [](const testing::TestParamInfo<DragCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(CropTool, TheOverlayDimsTheSiteOutsideTheCropWhileTheMouseMoves) {
    Select(kA);
    const APoint pivot = Pivot(kA);
    const APoint corner = HandleAt(kA, kGrabBottomRight);
    // Well inside the kept quarter, and in the cut-away quarter across the pivot.
    const APoint kept = {SInt16((pivot.x + corner.x) / 2), SInt16((pivot.y + corner.y) / 2)};
    const APoint cut = {SInt16(2 * pivot.x - kept.x), SInt16(2 * pivot.y - kept.y)};
    UInt32 dimmed = 0, clear = 1;
    int frame = 0;
    EXPECT_FALSE(Drag(pivot, {ToPoint(corner), ToPoint(corner)}, [&](size_t step) {
        if (step != 1) return;
        dimmed = OverlayAt(cut);
        clear = OverlayAt(kept);
        // The dashed frame along the crop's top edge, 4 on and 4 off, in the outline's grey.
        for (SInt16 x = SInt16(pivot.x + 2); x < SInt16(pivot.x + 18); ++x)
            for (SInt16 y = SInt16(pivot.y - 1); y <= SInt16(pivot.y + 1); ++y)
                frame += OverlayAt({x, y}) >> 24 == 0xFF ? 1 : 0;
    }));
    // Grey 0.9 at alpha 0.7, premultiplied.
    EXPECT_NEAR(int(dimmed >> 24), 179, 1) << std::hex << dimmed;
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(int((dimmed >> shift) & 0xFF), 161, 1) << shift;
    EXPECT_EQ(clear, 0u);
    EXPECT_GE(frame, 6);
    EXPECT_LE(frame, 10);
    // Released: the dimming goes, the handles come back.
    EXPECT_EQ(OverlayAt(cut), 0u);
    EXPECT_GT(DrawnNear(HandleAt(kA, kGrabRotate)), 0);
}

// On a turned site the dimming turns with it: halfway from the pivot to the corner the drag
// goes to is kept clear, halfway to the opposite corner is dimmed.
TEST_F(CropTool, OnATurnedSiteTheDimmingTurnsWithIt) {
    for (UInt16 angle : {k30, k90}) {
        SCOPED_TRACE(angle);
        Turn(kA, angle);
        Select(kA);
        const APoint pivot = Pivot(kA);
        const auto halfway = [&](SInt16 grab) {
            const APoint corner = HandleAt(kA, grab);
            return APoint{SInt16((pivot.x + corner.x) / 2), SInt16((pivot.y + corner.y) / 2)};
        };
        UInt32 kept = 1, cut = 0;
        EXPECT_FALSE(
            Drag(pivot, {Beyond(kA, kGrabTopLeft), Beyond(kA, kGrabTopLeft)}, [&](size_t step) {
                if (step != 1) return;
                kept = OverlayAt(halfway(kGrabTopLeft));
                cut = OverlayAt(halfway(kGrabBottomRight));
            }));
        EXPECT_EQ(kept, 0u);
        EXPECT_NE(cut, 0u);
        mPane->ProcessCommand(cmd_Undo);
    }
}

TEST_F(CropTool, AFailureDuringADragIsLoggedAndLeavesTheOverlayFree) {
    Turn(kA, k30);
    Select(kA);
    // In the quarter across the pivot from the one the drag keeps.
    const APoint pivot = Pivot(kA), corner = HandleAt(kA, kGrabBottomRight);
    const APoint dimmed = {SInt16((pivot.x + corner.x) / 2), SInt16((pivot.y + corner.y) / 2)};
    UInt32 during = 0;
    EXPECT_FALSE(
        Drag(pivot, {Beyond(kA, kGrabTopLeft), Beyond(kA, kGrabTopLeft)}, [&](size_t step) {
            if (step != 1) return;
            during = OverlayAt(dimmed);
            throw std::runtime_error("the tracker fails");
        }));
    EXPECT_NE(during, 0u);
    EXPECT_TRUE(NoCrop(*Site(kA)));
    EXPECT_FALSE(CanUndo());
    EXPECT_NE(mHome->ErrorLogText().find(SCropTool::kLogSource), std::string::npos);
    // The next highlight of the window draws.
    mPane->HiliteGrabs();
    EXPECT_EQ(OverlayAt(dimmed), 0u);
    EXPECT_GT(DrawnNear(HandleAt(kA, kGrabRotate)), 0);
}

TEST_F(CropTool, TheCropCursorShowsOverTheSelectedSiteOnly) {
    Select(kA);
    for (const auto& [point, own] : {std::pair{Pivot(kA), true}, std::pair{Pivot(kB), false}}) {
        InitCursor();
        EventRecord event = Press(point, 0).macEvent;
        EXPECT_EQ(mCrop->DoAdjustCursor(event), !own);
        CursHandle crop = GetCursor(SCropTool::curs_CropTool);
        ASSERT_NE(crop, nullptr);
        EXPECT_EQ(std::memcmp(&QDCurrentCursor(), *crop, sizeof(Cursor)) == 0, own);
    }
}

} // namespace
