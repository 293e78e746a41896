// The sending side of drags, without a display: a drag task's flavors and image region as the
// tracking sees them, the private targets that carry the program's flavors, and the drop on the
// desktop's trash that is never reported.

#include "Platform/Framework/Panes/LDragTask.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr FlavorType kRows = FourCC("cVxR");

// What the tracking saw of the drag.
struct Seen {
    std::string data;
    FlavorFlags flags = 0;
    OSErr noDataSize = noErr;
    Rect regionBounds{0, 0, 0, 0};
    bool outlineOnly = false;
    bool own = false;
    int calls = 0;
};
Seen gSeen;

OSErr Track(DragRef drag, const EventRecord*, RgnHandle region) {
    ++gSeen.calls;
    Size size = 0;
    GetFlavorDataSize(drag, 1, kRows, &size);
    gSeen.data.assign(size_t(size), '\0');
    GetFlavorData(drag, 1, kRows, gSeen.data.data(), &size, 0);
    GetFlavorFlags(drag, 1, kRows, &gSeen.flags);
    Size none = 0;
    gSeen.noDataSize = GetFlavorDataSize(drag, 1, FourCC("fdtt"), &none);
    GetRegionBounds(region, &gSeen.regionBounds);
    // The outline: its edge is in the region, the pixel inside it is not.
    gSeen.outlineOnly = PtInRgn({10, 20}, region) && !PtInRgn({11, 21}, region);
    gSeen.own = DragIsFromThisProcess(drag);
    return noErr;
}

// A task of one item and two flavors, the second without data, as row drags are made.
class TwoFlavorTask : public LDragTask {
public:
    explicit TwoFlavorTask(const EventRecord& event) : LDragTask(event) {}

protected:
    void AddFlavors(DragReference) override {
        AddFlavorToItem(1, kRows, "rows", 4, 0x0100);
        AddFlavorToItem(1, FourCC("fdtt"), nullptr, 0, 0x0100);
    }
    void MakeDragRegion(DragReference, RgnHandle region) override {
        AddRectOutline(region, {10, 20, 30, 120});
    }
};

TEST(DragTask, TracksItsFlavorsAndTheOutlineRegionAndNeverReportsTheTrash) {
    gSeen = {};
    SetDragTrackerForTests(&Track);
    EventRecord event{};
    event.where = {15, 25};
    TwoFlavorTask task(event);
    EXPECT_EQ(task.DoDrag(), noErr);
    SetDragTrackerForTests(nullptr);
    EXPECT_EQ(gSeen.calls, 1);
    EXPECT_EQ(gSeen.data, "rows");
    EXPECT_EQ(gSeen.flags, 0x0100u);
    EXPECT_EQ(gSeen.noDataSize, cantGetFlavorErr);
    const Rect& b = gSeen.regionBounds;
    EXPECT_EQ((std::vector<SInt16>{b.top, b.left, b.bottom, b.right}),
              (std::vector<SInt16>{10, 20, 30, 120}));
    EXPECT_TRUE(gSeen.outlineOnly);
    EXPECT_TRUE(gSeen.own);
    EXPECT_FALSE(task.DropLocationIsFinderTrash());
}

TEST(DragTask, AFlavorAddedTwiceToAnItemIsRefused) {
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    EXPECT_EQ(AddDragItemFlavor(drag, 1, kRows, "a", 1, 0), noErr);
    EXPECT_EQ(AddDragItemFlavor(drag, 1, kRows, "b", 1, 0), duplicateFlavorErr);
    EXPECT_EQ(AddDragItemFlavor(drag, 1, kRows, nullptr, 1, 0), paramErr);
    UInt16 count = 0;
    CountDragItems(drag, &count);
    EXPECT_EQ(count, 1);
    DisposeDrag(drag);
    // A drag made for receiving is not this process's own.
    DragRef received = DragNew();
    EXPECT_FALSE(DragIsFromThisProcess(received));
    DragDispose(received);
}

TEST(DragTask, FlavorsTravelUnderPrivateTargetsOfEightHexDigits) {
    EXPECT_EQ(DragFlavorTarget(kRows), "application/x-brindlemark-flavor-63567852");
    EXPECT_EQ(DragFlavorTarget(FourCC("fdtt")), "application/x-brindlemark-flavor-66647474");
    struct Case {
        const char* target;
        bool ours;
        FlavorType type;
    };
    const Case cases[] = {
        {"application/x-brindlemark-flavor-63567852", true, kRows},
        {"application/x-brindlemark-flavor-6356785A", true, 0x6356785A},
        {"application/x-brindlemark-flavor-6356785", false, 0},
        {"application/x-brindlemark-flavor-635678520", false, 0},
        {"application/x-brindlemark-flavor-6356785g", false, 0},
        {"application/x-other-flavor-63567852", false, 0},
        {"text/uri-list", false, 0},
    };
    for (const Case& c : cases) {
        FlavorType type = 0;
        EXPECT_EQ(DragFlavorOfTarget(c.target, type), c.ours) << c.target;
        if (c.ours) {
            EXPECT_EQ(type, c.type) << c.target;
        }
    }
}

} // namespace
