#pragma once
// The drop shadow under the thumbnails: the image's alpha, blurred, in half-transparent black,
// 2 pixels to the right of the image and 3 below it. One instance for the whole bundle.

#include <cairo.h>

#include "BMCocoa/ChooseProject/cp_Geometry.h"

class cp_Shadow {
public:
    static cp_Shadow& GetInstance();

    // Paints the shadow of the picture (an image surface) as it will be drawn at the point.
    void Draw(cairo_t* cr, cairo_surface_t* picture, double x, double y) const;

    struct Colour {
        double red, green, blue, alpha;
    };
    static constexpr Colour kColour{0, 0, 0, 0.5};
    // The offset on the screen (right and down); Quartz's y axis points up, so its -3 is 3 down.
    static constexpr double kOffsetX = 2.0;
    static constexpr double kOffsetY = 3.0;
    static constexpr float kBlur = 6.0f;

private:
    cp_Shadow() = default;
};
