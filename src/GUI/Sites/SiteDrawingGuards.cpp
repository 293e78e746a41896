#include "GUI/Sites/SiteDrawingGuards.h"

#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_settings.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Toolbox/MNewRegion.h"

namespace {

// Clips the port to the crop and hands the clip to the PostScript devices; the Quartz context
// whose state is to be kept before it is clipped too.
CGContextRef ClipPortToCrop(const Rect& crop) {
    StClipRgnState::ClipToIntersection(crop);
    MNewRegion clip(NewRgn());
    GetClip(clip);
    SetPSClipRgn(clip);
    return theContext;
}

} // namespace

SInt16 SiteGradientAngle(const Site& site) {
    const float degrees =
        BaselineAngleToDegrees(site.placement.baselineAngle) + site.gradient.angle;
    return SInt16(int(degrees) % 360);
}

StSiteDrawing::StSiteDrawing(const Site& site, const Rect& crop)
    : mQuartz(ClipPortToCrop(crop)), mFillStyle(FillStyle(site.gradient.style)) {
    if (theContext != nullptr && thePort != nullptr) {
        MNewRegion clip(NewRgn());
        GetClip(clip);
        Rect portBounds;
        GetPortBounds(thePort, &portBounds);
        ClipCGContextToRegion(theContext, &portBounds, clip);
    }
    if (site.gradient.style != 0) {
        const GradientSiteData& g = site.gradient;
        TSDraw_SetGradientColors(g.start, g.end, g.outline);
        TSDraw_Set_GradientOutlineWidth(g.outlineWidth);
        TSDraw_Set_GradientAngle(SiteGradientAngle(site));
        TSDraw_Set_RadialCenter(g.radialCenterX, g.radialCenterY);
    }
}
