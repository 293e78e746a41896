/*
 * Owns one offscreen world and replaces it with a new one when its frame or depth has to change.
 * BeginDrawing keeps the current port and device in the object and EndDrawing restores them, so
 * the two are called in pairs and do not nest. CopyImage maps the whole of mBounds onto the
 * destination rectangle. A frame without area leaves mWorld null, which drawing, copying and
 * updating test for.
 */
#include "Platform/UtilityClasses/LGWorld.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

LGWorld::LGWorld(const Rect& frame, SInt16 depth, GWorldFlags flags, CTabHandle colorTable,
                 GDHandle device, const RGBColor* background)
    : mBounds(frame), mDepth(depth) {
    // Bounds collapse to the frame's top left: top 10, left 20, bottom 10, right 50 is kept as 10,
    // 20, 10, 20. The requested depth stays in mDepth for a later Update with depth 0.
    if (frame.right <= frame.left || frame.bottom <= frame.top) {
        mBounds = {frame.top, frame.left, frame.top, frame.left};
        return;
    }
    LException::ThrowIfOSErr(NewGWorld(&mWorld, depth, &frame, colorTable, device, flags));
    if (background == nullptr) return;
    BeginDrawing();
    RGBBackColor(background);
    EraseRect(&frame);
    EndDrawing();
}

LGWorld::~LGWorld() {
    DisposeGWorld(mWorld);
}

void LGWorld::BeginDrawing() {
    GetGWorld(&mSavedPort, &mSavedDevice);
    if (mWorld != nullptr) SetGWorld(mWorld, nullptr);
}

void LGWorld::EndDrawing() {
    SetGWorld(mSavedPort, mSavedDevice);
}

void LGWorld::CopyImage(GrafPtr dest, const Rect& destRect, SInt16 xferMode, RgnHandle mask) const {
    if (mWorld == nullptr || dest == nullptr) return;
    CopyBits(GetPortBitMapForCopyBits(mWorld), GetPortBitMapForCopyBits(dest), &mBounds, &destRect,
             xferMode, mask);
}

GWorldFlags LGWorld::Update(const Rect& frame, SInt16 depth, GWorldFlags flags,
                            CTabHandle colorTable, GDHandle device) {
    if (depth == 0) depth = mWorld != nullptr ? GetPixDepth(GetGWorldPixMap(mWorld)) : mDepth;
    if (frame.right <= frame.left || frame.bottom <= frame.top) {
        // EndDrawing must not be left with a port that is disposed of just below.
        if (mSavedPort == mWorld) mSavedPort = nullptr;
        const GWorldFlags answer = mWorld != nullptr ? GWorldFlags(reallocPix) : 0;
        DisposeGWorld(mWorld);
        mWorld = nullptr;
        mBounds = {frame.top, frame.left, frame.top, frame.left};
        return answer;
    }
    // Colour tables are not compared, so giving one always builds a new world.
    if (mWorld != nullptr && EqualRect(&frame, &mBounds) &&
        depth == GetPixDepth(GetGWorldPixMap(mWorld)) && colorTable == nullptr)
        return 0;
    GWorldPtr world = nullptr;
    CGrafPtr port = nullptr;
    GDHandle gd = nullptr;
    GetGWorld(&port, &gd);
    // The old world is untouched until this succeeds, so a throw leaves the members as they were.
    LException::ThrowIfOSErr(NewGWorld(&world, depth, &frame, colorTable, device, flags));
    if (mWorld != nullptr) {
        Rect common;
        // Both worlds use their frame's coordinates, so one rectangle serves as source and
        // destination: going from columns 0-100 to 50-150 keeps 50-100.
        if (SectRect(&mBounds, &frame, &common))
            CopyBits(GetPortBitMapForCopyBits(mWorld), GetPortBitMapForCopyBits(world), &common,
                     &common, srcCopy, nullptr);
        // A world that was current stays current as the new one.
        if (port == mWorld) port = world;
        DisposeGWorld(mWorld);
    }
    SetGWorld(port, gd);
    mWorld = world;
    mBounds = frame;
    mDepth = depth;
    return reallocPix;
}

Boolean LGWorld::LockPixels() const {
    return mWorld != nullptr;
}
