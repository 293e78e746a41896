#pragma once
// What the drawing structures of symbols and texts share while they draw a site.

#include "GUI/Sites/Site.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Toolbox/StFillStyle.h"

// Keeps the Quartz context's graphics state (its clip above all) for the length of a drawing,
// so that the crop of one site does not cut the sites drawn after it.
class StQuartzState {
public:
    explicit StQuartzState(CGContextRef context) : mContext(context) {
        if (mContext != nullptr) CGContextSaveGState(mContext);
    }
    ~StQuartzState() {
        if (mContext != nullptr) CGContextRestoreGState(mContext);
    }
    StQuartzState(const StQuartzState&) = delete;
    StQuartzState& operator=(const StQuartzState&) = delete;

private:
    CGContextRef mContext;
};

// The gradient's angle in whole degrees: the baseline's turn and the site's own angle.
SInt16 SiteGradientAngle(const Site& site);

// For the length of one site's drawing: the port clipped to the site's crop, the PostScript
// and Quartz clips following it, and the site's fill style and gradient; all put back after.
class StSiteDrawing {
public:
    StSiteDrawing(const Site& site, const Rect& crop);

private:
    StClipRgnState mClip;
    StQuartzState mQuartz;
    StFillStyle mFillStyle;
};
