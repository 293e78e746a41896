// The guide circles of a disc label, stroked over the panel's destination rectangle in the
// current Quartz context: the outer edge of the disc and its centre hole, the rectangle's
// width standing for a disc of 4.5 inches.

#include "GUI/Sites/SPanel.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SiteDrawingGuards.h"

#include "Drawlib/d_device.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Toolbox/MNewRegion.h"

#include <cmath>

namespace {

constexpr const char* kPanelSource = "GUI/Sites/SPanel";
constexpr int kGuideFailure = 1229;

constexpr float kDiscInches = 4.5f;
constexpr float kHoleInches = 1.6f;
constexpr double kHoleShare = 0.35555555555555557; // the hole's 1.6 inches of the disc's 4.5
constexpr float kFullTurn = 6.2831855f;
constexpr CGFloat kGuideWidth = 2;
constexpr CGFloat kGuideDash[] = {6, 6};

// A 16-bit colour component as the 0 to 1 that Quartz takes.
CGFloat Component(UInt16 value) {
    return CGFloat(value) / 65535.0f;
}

void StrokeCircle(CGContextRef context, CGFloat x, CGFloat y, CGFloat radius) {
    CGContextBeginPath(context);
    CGContextAddArc(context, x, y, radius, 0, kFullTurn, 0);
    CGContextClosePath(context);
    CGContextDrawPath(context, kCGPathStroke);
}

} // namespace

void SPanel::DrawDiscGuides() {
    try {
        if (mModel == nullptr || !mModel->GetOverlay() || theContext == nullptr) return;
        // The guides are placed against the port's height; without the port there is nowhere.
        if (thePort == nullptr) return;
        CGContextRef context = theContext;
        {
            StQuartzState state(context);
            const RGBColor color = mModel->GetGuideColor();
            CGContextSetRGBStrokeColor(context, Component(color.red), Component(color.green),
                                       Component(color.blue), 1);
            CGContextSetLineWidth(context, kGuideWidth);
            CGContextSetLineDash(context, 0, kGuideDash, 2);

            Rect portBounds;
            GetPortBounds(thePort, &portBounds);
            const Rect& d = mPanel.destination;
            const CGFloat portHeight = CGFloat(portBounds.bottom - portBounds.top);
            const CGFloat x = d.left;
            const CGFloat y = portHeight - CGFloat(d.bottom);
            const CGFloat width = CGFloat(d.right - d.left);
            const CGFloat height = std::fabs(CGFloat(d.bottom - d.top));

            StClipRgnState clip;
            StClipRgnState::ClipToIntersection(d);
            MNewRegion region(NewRgn());
            GetClip(region);
            ClipCGContextToRegion(context, &portBounds, region);

            const CGFloat centreX = x + width / 2;
            const CGFloat centreY = y + height / 2;
            const CGFloat half = width / 2;
            const CGFloat outer = mModel->GetGuideOuterDiameter();
            const CGFloat inner = mModel->GetGuideInnerDiameter();
            StrokeCircle(context, centreX, centreY,
                         CGFloat(half * kHoleShare * inner / kHoleInches));
            StrokeCircle(context, centreX, centreY, half * outer / kDiscInches);
        }
        CGContextSynchronize(context);
    } catch (long number) {
        CReportError::ReportError(kPanelSource, int(number));
    } catch (int number) {
        CReportError::ReportError(kPanelSource, number);
    } catch (...) {
        CReportError::ReportError(kPanelSource, kGuideFailure, 0);
    }
}
