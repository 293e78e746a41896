#pragma once
// The floor the device benchmarks are measured against: Cairo itself doing the work the
// screen device asks of it in Quartz mode, on a surface of the same size and format, with the
// same y-up transform, the same black, antialiasing, round joins and caps and the same pen.

#include "BenchShapes.h"

#include <memory>

class CairoBaseline {
public:
    CairoBaseline();
    ~CairoBaseline();
    CairoBaseline(const CairoBaseline&) = delete;
    CairoBaseline& operator=(const CairoBaseline&) = delete;

    // Fills the polygon, as the device fills a polylist sent as a path.
    void FillPolygon(const BenchShapes::Polygon& p);
    // Fills the polygon and strokes its outline with a pen one pixel wide, as the device's
    // polylist fill does.
    void FillAndStrokePolygon(const BenchShapes::Polygon& p);
    // Fills the closed curve path.
    void FillCurves(const BenchShapes::Curves& c);

private:
    struct Canvas;
    void TracePolygon(const BenchShapes::Polygon& p);
    std::unique_ptr<Canvas> mCanvas;
};
