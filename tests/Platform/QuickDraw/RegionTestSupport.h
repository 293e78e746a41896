/*
 * Gives region tests two independent views of a shape. TestRgn builds a region out of rectangles
 * with the region calls themselves, and PixelMask samples a region point by point, or is filled
 * and changed by plain loops that use no region code. A test can therefore compare a computed
 * region with a mask worked out separately. The comparison and printing functions for Rect let
 * gtest compare rectangles and show them when a test fails.
 */
#pragma once
// Helpers for region tests: an owned region, and a pixel mask of a window of the plane to
// compare regions with pixel by pixel.

#include "Platform/QuickDraw/QDRegions.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <vector>

// Owns one region from construction to destruction. Copying is deleted because two owners would
// dispose of the same handle twice.
class TestRgn {
public:
    TestRgn() : mRgn(NewRgn()) {}
    explicit TestRgn(const Rect& r) : TestRgn() { RectRgn(mRgn, &r); }
    // Adds the rectangles one by one through a scratch region, so they may overlap or touch. An
    // empty list leaves the region empty.
    TestRgn(std::initializer_list<Rect> rects) : TestRgn() {
        TestRgn one;
        for (const Rect& r : rects) {
            RectRgn(one, &r);
            UnionRgn(mRgn, one, mRgn);
        }
    }
    ~TestRgn() { DisposeRgn(mRgn); }
    TestRgn(const TestRgn&) = delete;
    TestRgn& operator=(const TestRgn&) = delete;
    // Lends the handle to region calls; the object still owns it, so callers must not dispose of
    // it.
    operator RgnHandle() const { return mRgn; }

private:
    RgnHandle mRgn;
};

// Pixels of the window (left, top) to (left + width, top + height).
class PixelMask {
public:
    PixelMask(int left, int top, int width, int height)
        : mLeft(left), mTop(top), mWidth(width), mHeight(height), mBits(width * height, 0) {}

    static PixelMask Of(RgnHandle rgn, int left, int top, int width, int height) {
        PixelMask mask(left, top, width, height);
        // A point takes its vertical coordinate first, while the callback gets the horizontal one
        // first.
        mask.Set([rgn](int h, int v) { return PtInRgn({SInt16(v), SInt16(h)}, rgn); });
        return mask;
    }

    // Calls inside with coordinates of the plane, not of the window, and overwrites every pixel.
    template <class Inside> void Set(const Inside& inside) {
        for (int v = 0; v < mHeight; ++v)
            for (int h = 0; h < mWidth; ++h)
                mBits[v * mWidth + h] = inside(h + mLeft, v + mTop);
    }
    // Replaces each pixel of r by what change returns for its old value, so one loop can set,
    // clear or invert. Parts of r outside the window are skipped.
    template <class Change> void Fill(const Rect& r, const Change& change) {
        for (int v = r.top; v < r.bottom; ++v)
            for (int h = r.left; h < r.right; ++h)
                if (Contains(h, v)) At(h, v) = change(At(h, v));
    }
    bool Get(int h, int v) const { return Contains(h, v) && mBits[Index(h, v)]; }
    // Compares the pixels alone and not where the windows lie, so both masks must have been made
    // for the same window.
    bool operator==(const PixelMask& other) const { return mBits == other.mBits; }
    // Adds up the stored values, which is a count as long as the callbacks yield 0 or 1.
    int Count() const {
        int n = 0;
        for (UInt8 b : mBits)
            n += b;
        return n;
    }
    // Clears every pixel outside r.
    void Keep(const Rect& r) {
        for (int v = mTop; v < mTop + mHeight; ++v)
            for (int h = mLeft; h < mLeft + mWidth; ++h)
                if (v < r.top || v >= r.bottom || h < r.left || h >= r.right) At(h, v) = false;
    }
    // The bounding rectangle of the set pixels, (0, 0, 0, 0) when none are set.
    Rect Bounds() const {
        Rect r = {0, 0, 0, 0};
        bool any = false;
        for (int v = mTop; v < mTop + mHeight; ++v)
            for (int h = mLeft; h < mLeft + mWidth; ++h) {
                if (!Get(h, v)) continue;
                // The first set pixel replaces the zero rectangle; otherwise the minimum and
                // maximum steps would stretch the result to include the origin. A single pixel at
                // h 5, v 7 gives {7, 5, 8, 6}.
                if (!any) r = {SInt16(v), SInt16(h), SInt16(v + 1), SInt16(h + 1)};
                any = true;
                r.top = std::min<SInt16>(r.top, v);
                r.left = std::min<SInt16>(r.left, h);
                r.bottom = std::max<SInt16>(r.bottom, v + 1);
                r.right = std::max<SInt16>(r.right, h + 1);
            }
        return r;
    }

private:
    bool Contains(int h, int v) const {
        return h >= mLeft && h < mLeft + mWidth && v >= mTop && v < mTop + mHeight;
    }
    // Rows follow one another from the top left of the window. With a window at (-45, -45) of
    // width 90, the pixel (0, 0) has index 45 * 90 + 45 = 4095. Coordinates outside the window
    // must be ruled out with Contains first.
    int Index(int h, int v) const { return (v - mTop) * mWidth + (h - mLeft); }
    UInt8& At(int h, int v) { return mBits[Index(h, v)]; }

    int mLeft, mTop, mWidth, mHeight;
    std::vector<UInt8> mBits;
};

inline bool operator==(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// gtest finds this function by its name and uses it to print rectangles in failure messages.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(t " << r.top << ", l " << r.left << ", b " << r.bottom << ", r " << r.right << ")";
}

inline Rect BoundsOf(RgnHandle rgn) {
    Rect r;
    GetRegionBounds(rgn, &r);
    return r;
}
