// The pointer tool's drag of the selection, headless, with the drag tracked by the test: which
// presses drag (once the mouse left the drag distance, on the selection, not on a size handle),
// the Shift constraint, the drag manager procedures' results, the flavors of a move, of a copying
// move and of sites without text, the site list read back field by field, and the outline of
// every selected site.

#include "PointerToolTestSupport.h"

#include "GUI/Serialization/ClipboardSiteSupport.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

using namespace PointerToolTest;

namespace {

// Keeps what a drag offered after the drag itself is over. The tool's drag runs into Track in
// place of real tracking, Track copies the flavors and the region into gSeen, and the tests read
// gSeen once the tool's call has returned. Track adds to the flavors without clearing them, so a
// test with several drags clears the list before the next one, or the earlier flavors would show
// up in the later comparison.
struct Flavor {
    FlavorType type;
    FlavorFlags flags;
    std::string data;
};

// What the tracker saw of the drag.
struct Seen {
    int calls = 0;
    std::vector<Flavor> flavors;
    std::vector<Rect> outlines; // global rectangles whose edge is in the region, inside not
    // Made by the first Track call of a test and reused by later ones, so it holds the outline of
    // the last drag; TearDown disposes it.
    RgnHandle region = nullptr;
};
Seen gSeen;

OSErr Track(DragRef drag, const EventRecord*, RgnHandle region) {
    ++gSeen.calls;
    for (const std::string& target : DragItemTargets(drag, 1)) {
        FlavorType type = 0;
        // A target that stands for no flavor is passed over and so stays out of the type order the
        // tests compare.
        if (!DragFlavorOfTarget(target, type)) continue;
        Flavor flavor{type, 0, {}};
        GetFlavorFlags(drag, 1, type, &flavor.flags);
        Size size = 0;
        GetFlavorDataSize(drag, 1, type, &size);
        // The string gets its full length first, because GetFlavorData writes into the buffer it
        // is given and size tells it how much room there is.
        flavor.data.assign(size_t(size), '\0');
        GetFlavorData(drag, 1, type, flavor.data.data(), &size, 0);
        gSeen.flavors.push_back(flavor);
    }
    if (gSeen.region == nullptr) gSeen.region = NewRgn();
    // A copy, so that the outline can still be examined after the tool's call has returned,
    // whatever becomes of the region handed in.
    CopyRgn(region, gSeen.region);
    return noErr;
}

std::string Types(const std::vector<Flavor>& flavors) {
    // Four characters a flavor, high byte first and without separators: 'drop' is 0x64726F70, so
    // the shifts 24, 16, 8 and 0 give d, r, o, p. One string then checks both which flavors there
    // are and their order.
    std::string types;
    for (const Flavor& f : flavors)
        for (int shift = 24; shift >= 0; shift -= 8)
            types += char((f.type >> shift) & 0xFF);
    return types;
}

using ClipboardSiteTest::SiteFields;

// Two texts around a shape, apart from each other, unturned.
SiteList Mixed(const Rect&) {
    SiteList sites;
    // One pivot for each site, in list order: the texts are sites 0 and 2, the shape is site 1. A
    // site added below needs a pivot here too, since the loop indexes this array without a check.
    const APoint pivots[] = {{-600, -800}, {0, 0}, {600, 800}};
    sites.push_back(ClipboardSiteTest::TextSite("Hello", 1));
    sites.push_back(ClipboardSiteTest::NewSite(kShapeSite, 2));
    sites.push_back(ClipboardSiteTest::TextSite("World", 3));
    int i = 0;
    for (HORef<SSite>& site : sites) {
        Placement& placement = site->GetSite().placement;
        placement.pivot = pivots[i++];
        placement.baselineAngle = 0;
        placement.skew = 0;
    }
    return sites;
}

class PointerToolDrag : public PointerToolFixture {
protected:
    void SetUp() override {
        PointerToolFixture::SetUp();
        OpenWith(sSign, Mixed);
        // Also drops the region handle that the previous test's TearDown disposed; with the old
        // handle still here, Track would copy into a dead region instead of making a new one.
        gSeen = {};
        SetDragTrackerForTests(&Track);
    }
    void TearDown() override {
        // The tracker is global, so it would otherwise stay in force for the tests that follow.
        SetDragTrackerForTests(nullptr);
        if (gSeen.region != nullptr) DisposeRgn(gSeen.region);
        PointerToolFixture::TearDown();
    }
    void SelectSites(std::vector<int> sites) {
        mPane->ClearAllSelections();
        for (int s : sites)
            Site(s)->SetSelected();
        // The first site of the list becomes the current one, and the others keep the selected
        // mark set above. The list must not be empty, as front() has no meaning then.
        mPane->SetSelection(Site(sites.front()));
    }
    void DragFrom(int site, SPointerTool::AdjustCode code) {
        const Rect& b = Site(site)->Bounds();
        SMouseDownEvent press = Press({SInt16(b.left + 5), SInt16(b.top + 5)}, 0);
        // Goes straight to the drag, without DoClick, so neither the drag distance nor the choice
        // of handle plays a part here.
        mTool->DoDragSite(press, code);
    }
};

TEST_F(PointerToolDrag, AMoveOffersDropSitesAndTextInThatOrderWithTheirFlags) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        SPointerTool::AdjustCode code;
        std::string types;
        std::string text;
    };
    // The shape in the first case adds neither text nor a separator: sites 0, 1 and 2 give the
    // same "Hello\rWorld" as sites 0 and 2 alone.
    const Case cases[] = {
        {"a plain move", {0, 1, 2}, SPointerTool::adjust_Move, "dropSit#TEXT", "Hello\rWorld"},
        {"an Option move has no drop",
         {0, 2},
         SPointerTool::adjust_Copy,
         "Sit#TEXT",
         "Hello\rWorld"},
        {"sites without text have no text", {1}, SPointerTool::adjust_Move, "dropSit#", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.flavors.clear();
        SelectSites(c.selected);
        DragFrom(c.selected.front(), c.code);
        EXPECT_EQ(Types(gSeen.flavors), c.types);
        for (const Flavor& f : gSeen.flavors) {
            if (f.type == SPointerTool::kDropFlavor) {
                EXPECT_EQ(f.flags, flavorSenderOnly | flavorNotSaved);
                // The pane itself must recognize the data as its own serial; the test does not
                // depend on how the serial is laid out.
                EXPECT_TRUE(mPane->MatchesDropSerial(f.data.data(), Size(f.data.size())));
            } else if (f.type == SClipboardSiteFormatter::typeSiteList) {
                EXPECT_EQ(f.flags, flavorSenderOnly);
            } else {
                EXPECT_EQ(f.flags, 0u);
                EXPECT_EQ(f.data, c.text);
            }
        }
    }
    // The count is not reset between the cases, so 3 means one drag for each of them.
    EXPECT_EQ(gSeen.calls, 3);
}

TEST_F(PointerToolDrag, TheSiteListReadsBackIntoTheSelectedSitesFieldByField) {
    SelectSites({0, 2});
    // As the sites stand when the drag starts: drawing its image marks them drawn.
    const std::string first = SiteFields(*Site(0));
    const std::string last = SiteFields(*Site(2));
    DragFrom(0, SPointerTool::adjust_Move);
    ASSERT_EQ(Types(gSeen.flavors), "dropSit#TEXT");
    // Index 1 is the site list because a plain move puts the drop flavor first; the assertion
    // above makes sure of that before the index is used.
    const std::string& bytes = gSeen.flavors[1].data;
    Handle list = NewHandle(Size(bytes.size()));
    std::memcpy(*list, bytes.data(), bytes.size());
    SiteList read;
    SClipboardSiteParser(read).ParseFlattened(list);
    // Disposed before the comparison, so the sites read back cannot lean on the list's memory.
    DisposeHandle(list);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(SiteFields(**read.begin()), first);
    EXPECT_EQ(SiteFields(**std::next(read.begin())), last);
}

TEST_F(PointerToolDrag, TheRegionIsAOnePixelOutlineOfEverySelectedSite) {
    SelectSites({0, 2});
    DragFrom(0, SPointerTool::adjust_Move);
    ASSERT_NE(gSeen.region, nullptr);
    // LocalToGlobal works in the current port, so the pane has to be focused before its bounds are
    // converted.
    mPane->FocusDraw();
    for (int s : {0, 1, 2}) {
        const Rect& b = Site(s)->Bounds();
        Point edge{b.top, b.left};
        Point inside{SInt16(b.top + 1), SInt16(b.left + 1)};
        LocalToGlobal(&edge);
        LocalToGlobal(&inside);
        // Site 1 is not selected and serves as the counter-check: its corner must be outside the
        // region, while those of sites 0 and 2 are in it.
        EXPECT_EQ(bool(PtInRgn(edge, gSeen.region)), s != 1) << s;
        EXPECT_FALSE(PtInRgn(inside, gSeen.region)) << s;
    }
}

TEST_F(PointerToolDrag, APressDragsTheSelectionOnceTheMouseLeavesTheDragDistance) {
    struct Case {
        const char* name;
        std::vector<int> selected; // the first carries the handles
        int site;                  // pressed on its handle, or on its body without one
        SInt16 grab;
        EventModifiers modifiers;
        int moved;         // pixels right and down before the release
        const char* types; // of the drag, or null for none
    };
    // Three pixels right and down start no drag, eight up and left do, so the cases hold the drag
    // distance between these two without fixing its exact value.
    const Case cases[] = {
        {"the pivot moved past the distance", {0}, 0, kGrabPivot, 0, 10, "dropSit#TEXT"},
        {"Option drags copies", {0}, 0, kGrabPivot, optionKey, 10, "Sit#TEXT"},
        {"another selected site's body", {0, 1}, 1, kNoGrab, 0, -8, "dropSit#TEXT"},
        {"released within the distance", {0}, 0, kGrabPivot, 0, 3, nullptr},
        {"a corner resizes", {0}, 0, kGrabBottomRight, 0, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.calls = 0;
        gSeen.flavors.clear();
        SelectSites(c.selected);
        const Rect& b = Site(c.site)->Bounds();
        const APoint at = c.grab != kNoGrab ? HandleAt(c.site, c.grab)
                                            : APoint{SInt16((b.left + b.right) / 2),
                                                     SInt16((b.top + b.bottom) / 2)};
        SMouseDownEvent press = Press(at, c.modifiers);
        EventRecord down = press.macEvent;
        // Press and release are both queued beforehand, because DoClick follows the mouse within
        // one call and the test cannot step in to move it.
        EventsInject(down);
        EventRecord up = down;
        up.what = mouseUp;
        up.where = {SInt16(down.where.v + c.moved), SInt16(down.where.h + c.moved)};
        EventsInject(up);
        mTool->DoClick(press);
        // Removes whatever DoClick left in the queue, so that the next case does not start with an
        // old press or release.
        FlushEvents(everyEvent, 0);
        EXPECT_EQ(gSeen.calls, c.types != nullptr ? 1 : 0);
        if (c.types != nullptr) {
            EXPECT_EQ(Types(gSeen.flavors), c.types);
        }
    }
}

TEST(PointerToolShift, TheOffsetKeepsToTheNearestOfHorizontalVerticalAndDiagonal) {
    struct Case {
        Point offset; // v, h
        Point constrained;
    };
    // With v 3 against h 10 the offset turns horizontal and keeps its 10; with 4 against 10 it is
    // already diagonal, and both parts become 7, the mean of 4 and 10. The signs survive, so (-4,
    // 10) gives (-7, 7), and a zero offset stays zero.
    const Case cases[] = {
        {{3, 10}, {0, 10}},    {{4, 10}, {7, 7}},   {{10, 3}, {10, 0}},
        {{-3, -10}, {0, -10}}, {{-4, 10}, {-7, 7}}, {{10, -3}, {10, 0}},
        {{-10, 4}, {-7, 7}},   {{0, 0}, {0, 0}},    {{5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        const Point got = SPointerTool::ConstrainOffset(c.offset);
        EXPECT_EQ((std::vector<SInt16>{got.h, got.v}),
                  (std::vector<SInt16>{c.constrained.h, c.constrained.v}))
            << "(" << c.offset.h << ", " << c.offset.v << ")";
    }
}

// A tool whose drag procedures throw what the test asks.
class ThrowingTool : public SPointerTool {
public:
    using SPointerTool::SPointerTool;
    void DoDragInput(Point& mouse, SInt16& modifiers, DragRef drag) override {
        Throw();
        SPointerTool::DoDragInput(mouse, modifiers, drag);
    }
    // Unlike the input procedure this one never goes on to the base class, so a normal run just
    // returns.
    void DoDragSendData(FlavorType, DragItemRef, DragRef) override { Throw(); }
    int what = 0;

private:
    void Throw() const {
        switch (what) {
        case 1:
            throw LException(-50);
        case 2:
            throw 0x12345678;
        case 3:
            throw -3;
        case 4:
            throw std::runtime_error("other");
        default:
            break;
        }
    }
};

TEST(PointerToolProcedures, AnswerTheDragManagersResultAndLetNothingOut) {
    struct Case {
        const char* name;
        int what;
        OSErr result;
    };
    // 0x12345678 does not fit an OSErr and is cut to 0x5678, whereas -3 keeps its value, its low
    // 16 bits 0xFFFD being -3 again as a signed number. What is neither a framework exception nor
    // an integer ends as a cancelled drag.
    const Case cases[] = {{"normal", 0, noErr},
                          {"a framework exception", 1, -50},
                          {"an integer's low 16 bits", 2, 0x5678},
                          {"a negative integer", 3, -3},
                          {"any other exception", 4, userCanceledErr}};
    // The tool has no pane; the procedures get it through their reference argument and run without
    // one.
    ThrowingTool tool(nullptr);
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    for (const Case& c : cases) {
        tool.what = c.what;
        Point mouse{1, 2};
        SInt16 modifiers = 0;
        EXPECT_EQ(SPointerTool::HandleDragInput(&mouse, &modifiers, &tool, drag), c.result)
            << c.name;
        EXPECT_EQ(SPointerTool::HandleDragSendData(FourCC("TEXT"), &tool, 1, drag), c.result)
            << c.name;
    }
    DisposeDrag(drag);
}

// The input procedure constrains only with Shift, about the drag's origin.
OSErr Origin(DragRef drag, const EventRecord*, RgnHandle) {
    struct Step {
        Point mouse;
        SInt16 modifiers;
        Point expected;
    };
    // The origin is (100, 100), v first. The mouse at (103, 110) is off by (3, 10), which turns
    // horizontal, so v goes back to 100; at (104, 110) it is off by (4, 10), which becomes (7, 7)
    // and so (107, 107). Without Shift the point comes back unchanged.
    const Step steps[] = {{{103, 110}, shiftKey, {100, 110}},
                          {{104, 110}, shiftKey, {107, 107}},
                          {{103, 110}, 0, {103, 110}}};
    SPointerTool tool(nullptr);
    for (const Step& s : steps) {
        Point mouse = s.mouse;
        SInt16 modifiers = s.modifiers;
        EXPECT_EQ(SPointerTool::HandleDragInput(&mouse, &modifiers, &tool, drag), noErr);
        EXPECT_EQ((std::vector<SInt16>{mouse.h, mouse.v}),
                  (std::vector<SInt16>{s.expected.h, s.expected.v}));
    }
    return noErr;
}

TEST(PointerToolProcedures, TheInputProcedureConstrainsAboutTheOriginWithShiftOnly) {
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    SetDragTrackerForTests(&Origin);
    EventRecord down{};
    // The press position is what the drag takes as its origin, and the steps in Origin are
    // reckoned from it.
    down.where = {100, 100};
    EXPECT_EQ(TrackDrag(drag, &down, nullptr), noErr);
    SetDragTrackerForTests(nullptr);
    DisposeDrag(drag);
}

} // namespace
