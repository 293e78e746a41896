// The sending side of a drag without a display: data supplied later, by the send procedure
// when a receiver asks, the targets offered to this program only, the origin and the input
// procedure seen while the drag is tracked, and the image the drag holds.

#include "Platform/Drag/Drag.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the sending calls on the one drag that the fixture makes before each test and disposes of
// after it. Callbacks stand in for the other parties: SupplyPicture for a sender that delivers
// late, KeepRow and Refuse for input procedures, and Track for the tracking that TrackDrag would
// otherwise run on a display. Track leaves what it saw in gTracked, which the test reads once
// TrackDrag has returned.
constexpr FlavorType kSites = FourCC("Sit#");
constexpr FlavorType kPict = FourCC("PICT");
constexpr FlavorType kText = FourCC("TEXT");

class DragSend : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(NewDrag(&mDrag), noErr); }
    // The tracker is set without naming a drag, so it would stay in place for later tests if it
    // were not taken out here.
    void TearDown() override {
        SetDragTrackerForTests(nullptr);
        DisposeDrag(mDrag);
    }
    // Reads a flavor of item 1 in two steps, first the size and then the bytes into a buffer of
    // that size. "(none)" marks a flavor whose size cannot be had, which an empty string would not
    // tell from empty data.
    std::string Data(FlavorType type) {
        Size size = 0;
        if (GetFlavorDataSize(mDrag, 1, type, &size) != noErr) return "(none)";
        std::string data(size_t(size), '\0');
        GetFlavorData(mDrag, 1, type, data.data(), &size, 0);
        return data;
    }
    DragRef mDrag = nullptr;
};

TEST_F(DragSend, FlavorDataIsSetFromItsOffsetAndOnlyForAFlavorTheItemHas) {
    ASSERT_EQ(AddDragItemFlavor(mDrag, 1, kText, "abcdef", 6, 0), noErr);
    ASSERT_EQ(AddDragItemFlavor(mDrag, 1, kPict, nullptr, 0, 0), noErr);
    // XY replaces the bytes at 2 and 3, giving "abXYef". The four bytes of "tail" at offset 5 then
    // overwrite the "f" and run past the end, so the data grows from 6 bytes to 9.
    EXPECT_EQ(SetDragItemFlavorData(mDrag, 1, kText, "XY", 2, 2), noErr);
    EXPECT_EQ(SetDragItemFlavorData(mDrag, 1, kText, "tail", 4, 5), noErr);
    EXPECT_EQ(Data(kText), "abXYetail");
    // A flavor offered without data gets it whole.
    EXPECT_EQ(Data(kPict), "(none)");
    EXPECT_EQ(SetDragItemFlavorData(mDrag, 1, kPict, "pic", 3, 0), noErr);
    EXPECT_EQ(Data(kPict), "pic");
    // A flavor the item lacks and an item the drag lacks give the same error; setting data creates
    // neither.
    EXPECT_EQ(SetDragItemFlavorData(mDrag, 1, kSites, "x", 1, 0), cantGetFlavorErr);
    EXPECT_EQ(SetDragItemFlavorData(mDrag, 2, kText, "x", 1, 0), cantGetFlavorErr);
    EXPECT_EQ(SetDragItemFlavorData(mDrag, 1, kText, nullptr, 1, 0), paramErr);
    EXPECT_EQ(SetDragItemFlavorData(nullptr, 1, kText, "x", 1, 0), badDragRefErr);
}

// Passed as the refCon of SupplyPicture: the test picks the answer beforehand and reads the number
// of calls afterwards.
struct SendCall {
    int calls = 0;
    OSErr answer = noErr;
};

// With an error as its answer it returns before setting data, so the flavor stays empty. Otherwise
// it stores 7 bytes in the very flavor and item it was asked for.
OSErr SupplyPicture(FlavorType type, void* refCon, DragItemRef item, DragRef drag) {
    auto* call = static_cast<SendCall*>(refCon);
    ++call->calls;
    if (call->answer != noErr) return call->answer;
    return SetDragItemFlavorData(drag, item, type, "picture", 7, 0);
}

TEST_F(DragSend, AFlavorWithoutDataIsAskedOfTheSendProcedureOnceWhenATargetWantsIt) {
    ASSERT_EQ(AddDragItemFlavor(mDrag, 1, kPict, nullptr, 0, 0), noErr);
    const std::string target = DragFlavorTarget(kPict);
    std::string bytes;
    EXPECT_FALSE(DragItemTargetData(mDrag, 1, target, bytes)) << "no procedure yet";
    SendCall refused{0, cantGetFlavorErr};
    ASSERT_EQ(SetDragSendProc(mDrag, &SupplyPicture, &refused), noErr);
    EXPECT_FALSE(DragItemTargetData(mDrag, 1, target, bytes));
    EXPECT_EQ(refused.calls, 1);
    SendCall supplied;
    // The refusal above left no data behind, so the new procedure is asked. What it supplies stays
    // in the drag, and the second request below is met without another call.
    SetDragSendProc(mDrag, &SupplyPicture, &supplied);
    EXPECT_TRUE(DragItemTargetData(mDrag, 1, target, bytes));
    EXPECT_TRUE(DragItemTargetData(mDrag, 1, target, bytes));
    EXPECT_EQ(bytes, "picture");
    EXPECT_EQ(supplied.calls, 1);
}

TEST_F(DragSend, OnlyThePrivateTargetsOfSenderOnlyFlavorsAreKeptToThisProgram) {
    struct Case {
        FlavorType type;
        FlavorFlags flags;
        bool senderOnly;
    };
    // The flavorSenderOnly bit alone decides: "drop" has it beside flavorNotSaved and is kept
    // back, while PICT has just flavorNotSaved and is not.
    const Case cases[] = {{FourCC("drop"), flavorSenderOnly | flavorNotSaved, true},
                          {kSites, flavorSenderOnly, true},
                          {kText, 0, false},
                          {kPict, flavorNotSaved, false}};
    for (const Case& c : cases)
        ASSERT_EQ(AddDragItemFlavor(mDrag, 1, c.type, "1234", 4, c.flags), noErr);
    for (const Case& c : cases)
        EXPECT_EQ(DragTargetIsSenderOnly(mDrag, 1, DragFlavorTarget(c.type)), c.senderOnly)
            << DragFlavorTarget(c.type);
    EXPECT_FALSE(DragTargetIsSenderOnly(mDrag, 1, "text/plain;charset=utf-8"));
    EXPECT_FALSE(DragTargetIsSenderOnly(mDrag, 2, DragFlavorTarget(kSites)));
}

// Pins the mouse to the origin's row.
OSErr KeepRow(Point* mouse, SInt16*, void* refCon, DragRef drag) {
    ++*static_cast<int*>(refCon);
    Point origin{0, 0};
    GetDragOrigin(drag, &origin);
    mouse->v = origin.v;
    return noErr;
}
// Changes the mouse before it answers an error, so the test can tell that the change is dropped
// along with the answer.
OSErr Refuse(Point* mouse, SInt16*, void*, DragRef) {
    mouse->h = 0;
    return userCanceledErr;
}

struct Tracked {
    Point origin{0, 0};
    Point mouse{0, 0};
    Point pinned{0, 0};
};
// Global because a tracker is given no refCon through which to reach the test's own variables.
Tracked gTracked;

OSErr Track(DragRef drag, const EventRecord*, RgnHandle) {
    GetDragOrigin(drag, &gTracked.origin);
    // A Point lists v before h, so this is row 90, column 70. It is set before the mouse is read,
    // so that the input procedure has a new position to work on.
    DragSetMouse(drag, {90, 70});
    GetDragMouse(drag, &gTracked.mouse, &gTracked.pinned);
    return noErr;
}

TEST_F(DragSend, TheOriginIsTheMouseDownAndTheInputProcedureShapesTheMouseWhileTracking) {
    ASSERT_EQ(AddDragItemFlavor(mDrag, 1, kText, "t", 1, 0), noErr);
    int calls = 0;
    ASSERT_EQ(SetDragInputProc(mDrag, &KeepRow, &calls), noErr);
    SetDragTrackerForTests(&Track);
    EventRecord down{};
    down.what = mouseDown;
    down.where = {40, 30};
    EXPECT_EQ(TrackDrag(mDrag, &down, nullptr), noErr);
    EXPECT_EQ((std::vector<SInt16>{gTracked.origin.v, gTracked.origin.h}),
              (std::vector<SInt16>{40, 30}));
    // KeepRow turns row 90 into the origin's 40 and leaves column 70 alone; the mouse and the
    // pinned mouse both show it.
    EXPECT_EQ((std::vector<SInt16>{gTracked.mouse.v, gTracked.mouse.h, gTracked.pinned.v,
                                   gTracked.pinned.h}),
              (std::vector<SInt16>{40, 70, 40, 70}));
    EXPECT_GT(calls, 0);
    // After the drag, and with a procedure that answers an error, the mouse is as it is.
    Point after{0, 0};
    // KeepRow is still installed, yet row 90 is back: its change applied while tracking and did
    // not replace the stored position.
    GetDragMouse(mDrag, &after, nullptr);
    EXPECT_EQ((std::vector<SInt16>{after.v, after.h}), (std::vector<SInt16>{90, 70}));
    SetDragInputProc(mDrag, &Refuse, nullptr);
    EXPECT_EQ(TrackDrag(mDrag, &down, nullptr), noErr);
    EXPECT_EQ((std::vector<SInt16>{gTracked.mouse.v, gTracked.mouse.h}),
              (std::vector<SInt16>{90, 70}));
}

TEST_F(DragSend, TheDragHoldsItsImageUntilItGoes) {
    // Static because the data provider refers to these bytes without copying them, so they must
    // last as long as the image. Two pixels of 4 bytes make the row of 8 bytes given below.
    static const UInt32 pixels[4] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0x80000000};
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, pixels, sizeof pixels, nullptr);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(2, 2, 8, 32, 8, space,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    // The image keeps its own references to the color space and the provider, so the local ones
    // can go.
    CGColorSpaceRelease(space);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    const CGPoint offset{-5, -7};
    EXPECT_EQ(SetDragImageWithCGImage(mDrag, nullptr, &offset, 0), paramErr);
    EXPECT_EQ(SetDragImageWithCGImage(mDrag, image, &offset, 0), noErr);
    // One reference from CGImageCreate and one held by the drag; disposing of the drag brings the
    // count back to 1.
    EXPECT_EQ(CFGetRetainCount(image), 2);
    DisposeDrag(mDrag);
    // TearDown disposes of mDrag as well. The pointer is cleared and a new drag is made at the
    // end, so that the old one is not disposed of twice.
    mDrag = nullptr;
    EXPECT_EQ(CFGetRetainCount(image), 1);
    CGImageRelease(image);
    ASSERT_EQ(NewDrag(&mDrag), noErr);
}

} // namespace
