/*
 * Turns points and rectangles over between y-down port coordinates and y-up Quartz coordinates by
 * subtracting y from a height. Most of the conversions take that height from thePort's bounds at
 * the time of the call, so a result holds only while those bounds stay the same. The colour and
 * angle conversions use no port.
 */
#include "Drawlib/d_quartz.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_fixed.h"
#include "GUI/Application/ReportError/CReportError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The source and lines under which a conversion without a port is logged.
constexpr const char* kScreenSource = "Drawlib/dc_screen";
constexpr int kRect2CGRectNoPortLine = 229;
constexpr int kCGRect2RectNoPortLine = 180;

Rect PortBounds(CGrafPtr port) {
    Rect r;
    GetPortBounds(port, &r);
    return r;
}

int Height(const Rect& r) {
    return int(r.bottom) - int(r.top);
}

// Truncation toward zero, pinned to the 16-bit plane (NaN gives 0).
int TruncateCoordinate(float v) {
    // NaN must be caught first: it fails both range tests below, and converting it to int is
    // undefined.
    if (!(v == v)) return 0;
    if (v >= 32767.0f) return 32767;
    if (v <= -32768.0f) return -32768;
    return int(std::trunc(v));
}

CGRect FlippedRect(const Rect& r, int height) {
    // Quartz places the origin at the lower edge, hence the smaller y. At height 100, top 10 and
    // bottom 30 give 90 and 70, so the origin is 70 and the height 20.
    int y1 = height - r.top;
    int y2 = height - r.bottom;
    return CGRectMake(r.left, std::min(y1, y2), int(r.right) - int(r.left), std::abs(y1 - y2));
}

} // namespace

CGPoint Coords2CGPoint(SInt16 x, SInt16 y) {
    return CGPointMake(x, Height(PortBounds(thePort)) - y);
}

CGPoint AdjustCoords2CGPoint(SInt16 x, SInt16 y) {
    // For bounds with left 10, top 20 and bottom 120, the point (15, 30) gives (5, 90) here but
    // (15, 70) from Coords2CGPoint, which uses only the height.
    Rect p = PortBounds(thePort);
    return CGPointMake(int(x) - p.left, int(p.bottom) - y);
}

CGPoint AdjustCoords2CGPointPB(SInt16 x, SInt16 y, Rect r) {
    GrafPtr port = nullptr;
    GetPort(&port);
    Rect p = PortBounds(port);
    return CGPointMake(int(x) - p.left, Height(r) - (int(y) - p.top));
}

CGRect Rect2CGRect(const Rect& r) {
    if (thePort == nullptr) {
        CReportError::ReportError(kScreenSource, kRect2CGRectNoPortLine);
        return CGRectZero;
    }
    return FlippedRect(r, Height(PortBounds(thePort)));
}

CGRect Rect2CGRectPB(const Rect& r, Rect ref) {
    return FlippedRect(r, Height(ref));
}

CGRect Rect2CGRectStraight(const Rect& r) {
    return CGRectMake(r.left, r.top, int(r.right) - int(r.left), std::abs(int(r.bottom) - r.top));
}

Rect CGRect2Rect(const CGRect& q) {
    if (thePort == nullptr) {
        CReportError::ReportError(kScreenSource, kCGRect2RectNoPortLine);
        return {0, 0, 0, 0};
    }
    int a = Height(PortBounds(thePort)) - TruncateCoordinate(q.origin.y);
    int h = TruncateCoordinate(q.size.height);
    // Undoes the flip: at port height 100, origin 70 and height 20 give a = 30 and top 10. The
    // minimum keeps top above bottom when the height is negative.
    int top = std::min(a - h, a);
    int left = TruncateCoordinate(q.origin.x);
    return {SaturateSigned(top), SaturateSigned(left), SaturateSigned(top + std::abs(h)),
            SaturateSigned(left + TruncateCoordinate(q.size.width))};
}

CGRGB RGB2CGRGB(const RGBColor& color) {
    return {color.red / 65535.0f, color.green / 65535.0f, color.blue / 65535.0f};
}

float BaselineAngleToDegrees(UInt16 angle) {
    if (angle == 0) return 0.0f;
    // 0x4000, a quarter turn, gives 270. Angle 0 is handled above because this formula would make
    // it 360.
    return 360.0f - (float(angle) / 65536.0f) * 360.0f;
}

float GetAngleInRadians(UInt16 angle) {
    return BaselineAngleToDegrees(angle) * std::numbers::pi_v<float> / 180.0f;
}
