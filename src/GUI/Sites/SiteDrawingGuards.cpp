#include "GUI/Sites/SiteDrawingGuards.h"

#include "Drawlib/d_quartz.h"

SInt16 SiteGradientAngle(const Site& site) {
    const float degrees =
        BaselineAngleToDegrees(site.placement.baselineAngle) + site.gradient.angle;
    return SInt16(int(degrees) % 360);
}
