/*
 * Redirects drawing by making a new world current in the constructor, and copies it back in the
 * destructor. A null mWorld marks the case without a buffer: the saved port stays current and the
 * destructor only restores it. The guard must end while the saved port still exists.
 */
#include "Platform/Framework/Panes/StOffscreenGWorld.h"

#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

StOffscreenGWorld::StOffscreenGWorld(const Rect& bounds, SInt16 depth, Boolean eraseFirst,
                                     GWorldFlags flags, CTabHandle colorTable)
    : mBounds(bounds) {
    GetGWorld(&mSavedPort, &mSavedDevice);
    if (EmptyRect(&bounds) || mSavedPort == nullptr) return;
    // Depth 0 means the port's own depth, or 32 if that also reads as 0.
    if (depth == 0) depth = GetPixDepth(GetPortPixMap(mSavedPort));
    if (depth == 0) depth = 32;
    if (NewGWorld(&mWorld, depth, &bounds, colorTable, nullptr, flags) != noErr) {
        mWorld = nullptr;
        return;
    }
    SetGWorld(mWorld, nullptr);
    // The world draws with the port's pen, colours and text.
    PenState pen;
    RGBColor fore, back;
    // Pen and colours belong to the current port, so the saved port has to be current while they
    // are read, and the world again while they are set.
    SetGWorld(mSavedPort, mSavedDevice);
    GetPenState(&pen);
    GetForeColor(&fore);
    GetBackColor(&back);
    SetGWorld(mWorld, nullptr);
    SetPenState(&pen);
    RGBForeColor(&fore);
    RGBBackColor(&back);
    if (eraseFirst)
        EraseRect(&bounds);
    else {
        // What the port shows there now, so drawing that leaves parts alone keeps them.
        CopyBits(GetPortBitMapForCopyBits(mSavedPort), GetPortBitMapForCopyBits(mWorld), &bounds,
                 &bounds, srcCopy, nullptr);
    }
}

StOffscreenGWorld::~StOffscreenGWorld() {
    SetGWorld(mSavedPort, mSavedDevice);
    if (mWorld == nullptr) return;
    RGBColor fore, back, black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    GetForeColor(&fore);
    GetBackColor(&back);
    // CopyBits tints by the foreground and background colours; black on white copies the pixels
    // unchanged. The port's own colours follow afterwards.
    RGBForeColor(&black);
    RGBBackColor(&white);
    CopyBits(GetPortBitMapForCopyBits(mWorld), GetPortBitMapForCopyBits(mSavedPort), &mBounds,
             &mBounds, srcCopy, nullptr);
    RGBForeColor(&fore);
    RGBBackColor(&back);
    DisposeGWorld(mWorld);
}
