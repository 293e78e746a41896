#pragma once
// Helpers for port tests: an offscreen world that is the current port for the test's length,
// and reading its pixels back.

#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

constexpr RGBColor kBlackRGB = {0, 0, 0};
constexpr RGBColor kWhiteRGB = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kRedRGB = {0xFFFF, 0, 0};
constexpr RGBColor kGreenRGB = {0, 0xFFFF, 0};
constexpr RGBColor kBlueRGB = {0, 0, 0xFFFF};

constexpr UInt32 kWhitePixel = 0xFFFFFF;
constexpr UInt32 kBlackPixel = 0x000000;

// A world made current; the port before it comes back at the end.
class TestWorld {
public:
    explicit TestWorld(const Rect& bounds, SInt16 depth = 32, CTabHandle table = nullptr) {
        GetPort(&mSaved);
        mErr = NewGWorld(&mWorld, depth, &bounds, table, nullptr, 0);
        if (mWorld != nullptr) SetPort(mWorld);
    }
    ~TestWorld() {
        SetPort(mSaved == mWorld ? nullptr : mSaved);
        DisposeGWorld(mWorld);
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    GWorldPtr get() const { return mWorld; }
    operator GWorldPtr() const { return mWorld; }
    QDErr Error() const { return mErr; }
    PixMapHandle Pixels() const { return GetGWorldPixMap(mWorld); }
    const BitMap* Bits() const { return *Pixels(); }

    // The pixel value at a local point: 0xRRGGBB, or the index of an 8-bit world.
    UInt32 At(SInt16 h, SInt16 v) const {
        Rect b;
        GetPixBounds(Pixels(), &b);
        const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(Pixels()));
        const UInt8* row = base + size_t(v - b.top) * size_t(GetPixRowBytes(Pixels()));
        if (GetPixDepth(Pixels()) == 8) return row[h - b.left];
        return reinterpret_cast<const UInt32*>(row)[h - b.left] & 0xFFFFFF;
    }

    // The pixels of a rectangle that differ from `background`, as a text picture ("#" and "."),
    // one line per row, for readable comparisons.
    std::string Picture(const Rect& r, UInt32 background = kWhitePixel) const {
        std::string s;
        for (SInt16 v = r.top; v < r.bottom; ++v) {
            for (SInt16 h = r.left; h < r.right; ++h)
                s += At(h, v) == background ? '.' : '#';
            s += '\n';
        }
        return s;
    }

    void Fill(const RGBColor& color) {
        Rect b;
        GetPortBounds(mWorld, &b);
        RGBColor fore;
        GetForeColor(&fore);
        RGBForeColor(&color);
        Pattern black;
        FillRect(&b, GetQDGlobalsBlack(&black));
        RGBForeColor(&fore);
    }

private:
    GWorldPtr mWorld = nullptr;
    GrafPtr mSaved = nullptr;
    QDErr mErr = noErr;
};

inline bool operator==(const Point& a, const Point& b) {
    return a.h == b.h && a.v == b.v;
}

inline UInt32 PixelOf(const RGBColor& c) {
    return (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | (c.blue >> 8);
}

// The pixels of the current port's rectangle, as 0xRRGGBB rows from the top.
inline std::vector<UInt32> PortPixels() {
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    Rect bounds = {};
    GetPortBounds(port, &bounds);
    PixMapHandle pm = GetPortPixMap(port);
    std::vector<UInt32> pixels;
    for (int v = 0; v < bounds.bottom - bounds.top; ++v) {
        const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                          std::size_t(v) * std::size_t(GetPixRowBytes(pm));
        for (int h = 0; h < bounds.right - bounds.left; ++h)
            pixels.push_back(reinterpret_cast<const UInt32*>(row)[h] & 0xFFFFFF);
    }
    return pixels;
}
