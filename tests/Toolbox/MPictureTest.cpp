/*
 * Checks the picture wrappers by reading pixels and counting heap bytes. MNewPicture owns a
 * picture, and MOpenPicture records into it for the length of a scope, so the picture is ready
 * only once the recording object is gone. Each test first makes a TestWorld to work in.
 */
#include "Toolbox/MOpenPicture.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Toolbox/MRestorePort.h"

#include <gtest/gtest.h>

namespace {

const Rect kFrame = {0, 0, 20, 30};

// Opens and closes a picture with nothing drawn between, which still gives a handle with a frame.
// The caller must dispose of it.
PicHandle Recorded() {
    PicHandle pic = OpenPicture(&kFrame);
    ClosePicture();
    return pic;
}

TEST(MPicture, FrameOfAPictureAndOfNone) {
    TestWorld world(kFrame);
    Rect frame = {1, 2, 3, 4};
    EXPECT_TRUE(EmptyRect(&MPicture(nullptr).GetFrame(frame)));
    // The combined bits are zero only if all four sides are, so the old values 1 to 4 must have
    // been overwritten.
    EXPECT_EQ(frame.top | frame.left | frame.bottom | frame.right, 0);
    MNewPicture owned(Recorded());
    owned.GetFrame(frame);
    EXPECT_TRUE(EqualRect(&frame, &kFrame));
}

TEST(MNewPicture, AttachDetachAndDisposal) {
    TestWorld world(kFrame);
    // Taken after the world exists, so that its memory does not count as a leak.
    const Size before = MacMemory::HeapBytesInUse();
    {
        MNewPicture owner(Recorded());
        PicHandle first = owner;
        owner.Attach(first); // the same handle: kept alive
        EXPECT_EQ(PicHandle(owner), first);
        EXPECT_GT(GetHandleSize(reinterpret_cast<Handle>(first)), 10);
        owner.Attach(Recorded()); // another: the first goes, once
        PicHandle detached = owner.Detach();
        EXPECT_EQ(PicHandle(owner), nullptr);
        KillPicture(detached); // the caller's now
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), before);
}

TEST(MOpenPicture, RecordsTheScopesDrawing) {
    TestWorld world(kFrame);
    MNewPicture picture;
    {
        MOpenPicture recording(picture, kFrame);
        Rect r = {5, 5, 15, 25};
        PaintRect(&r);
        EXPECT_EQ(world.At(10, 10), kWhitePixel); // into the picture only
    }
    ASSERT_NE(PicHandle(picture), nullptr);
    DrawPicture(picture, &kFrame);
    EXPECT_EQ(world.At(10, 10), kBlackPixel);
    // The frame is 30 by 20 at 144 dots per inch, so halving it gives the 15 by 10 expected below.
    OpenCPicParams params = {kFrame, 144 << 16, 144 << 16, -2, 0, 0};
    { MOpenPicture recording(picture, params); }
    Rect frame;
    picture.GetFrame(frame); // the frame at 72 dots per inch
    EXPECT_EQ(frame.right, 15);
    EXPECT_EQ(frame.bottom, 10);
}

TEST(MRestorePort, BringsBackThePort) {
    TestWorld first(kFrame);
    {
        // Declared before the second world, so it is destroyed after it, and the port it restores
        // is the last one set.
        MRestorePort keep;
        TestWorld second(kFrame);
        SetPort(second);
    }
    GrafPtr port;
    GetPort(&port);
    EXPECT_EQ(port, first.get());
}

} // namespace
