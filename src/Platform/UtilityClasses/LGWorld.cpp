#include "Platform/UtilityClasses/LGWorld.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDDrawing.h"

LGWorld::LGWorld(const Rect& frame, SInt16 depth, GWorldFlags flags, CTabHandle colorTable,
                 GDHandle device, const RGBColor* background)
    : mBounds(frame) {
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
