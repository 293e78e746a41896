#pragma once
// The application framework's offscreen graphics world: a QuickDraw world of a frame and depth,
// owned for the object's life. A world of an empty frame has no pixels (GetMacGWorld is null), as
// a picture of no size needs none.

#include "Platform/QuickDraw/QDOffscreen.h"

class LGWorld {
public:
    // Throws LException with the QuickDraw result when the world cannot be made.
    explicit LGWorld(const Rect& frame, SInt16 depth = 0, GWorldFlags flags = 0,
                     CTabHandle colorTable = nullptr, GDHandle device = nullptr,
                     const RGBColor* background = nullptr);
    virtual ~LGWorld();
    LGWorld(const LGWorld&) = delete;
    LGWorld& operator=(const LGWorld&) = delete;

    GWorldPtr GetMacGWorld() const { return mWorld; }
    const Rect& GetBounds() const { return mBounds; }

    // Gives the world the frame, depth and colour table (a depth of 0 keeps the depth): the
    // pixels where the old and the new frame overlap are kept, new ones are white. The world
    // is unchanged when the new one cannot be made (LException with the QuickDraw result).
    // Answers reallocPix when the pixels are new memory (the world's port is then another),
    // 0 when the world kept its pixels: the same frame and depth and no colour table given.
    GWorldFlags Update(const Rect& frame, SInt16 depth = 0, GWorldFlags flags = 0,
                       CTabHandle colorTable = nullptr, GDHandle device = nullptr);
    // The pixels stay where they are for the world's life; these answer whether they are
    // there.
    Boolean LockPixels() const;
    void UnlockPixels() const {}

    // Makes the world current until EndDrawing puts back the port before it.
    void BeginDrawing();
    void EndDrawing();
    // Copies the world into the rectangle of another port.
    void CopyImage(GrafPtr dest, const Rect& destRect, SInt16 xferMode = srcCopy,
                   RgnHandle mask = nullptr) const;

private:
    GWorldPtr mWorld = nullptr;
    Rect mBounds;
    SInt16 mDepth = 0;
    CGrafPtr mSavedPort = nullptr;
    GDHandle mSavedDevice = nullptr;
};
