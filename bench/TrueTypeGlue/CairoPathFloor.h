#pragma once
// The raster floor of drawing a message: Cairo filling and stroking the very paths that the
// screen device was given in Quartz mode, on a surface of the same size with the same y-up
// transform, antialiasing, round joins and caps and pen widths.

#include "Platform/Core/MacTypes.h"

#include <memory>
#include <vector>

struct RecordedPath {
    struct Segment {
        enum Kind { kMove, kLine, kCurve, kClose } kind;
        SInt16 xs[3], ys[3]; // device pixels, y down
    };
    bool filled = false, framed = false;
    UInt16 width = 1; // of the pen
    std::vector<Segment> segments;
};

class CairoPathFloor {
public:
    explicit CairoPathFloor(SInt16 side);
    ~CairoPathFloor();
    CairoPathFloor(const CairoPathFloor&) = delete;
    CairoPathFloor& operator=(const CairoPathFloor&) = delete;

    void Paint(const std::vector<RecordedPath>& paths);

private:
    struct Canvas;
    std::unique_ptr<Canvas> mCanvas;
};
