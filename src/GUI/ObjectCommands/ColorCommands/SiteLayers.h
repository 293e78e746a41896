#pragma once
// The layers (colour surfaces) of the current site that the layer commands colour: the three
// surfaces of a linear or radial gradient, else the surfaces of the site's effect class. There
// are none with a group in the selection, for another fill style, or for a site other than a
// text that uses its own default colours.

#include "GUI/Sites/SSite.h"

#include "Drawlib/d_settings.h"
#include "Toolbox/Includes/HORef.h"

class SQuilloryModel;

struct SiteLayers {
    // The surfaces of a gradient.
    enum : UInt16 { kGradientOutline = 0, kGradientStart = 1, kGradientEnd = 2 };

    HORef<SSite> site = nullptr;
    FillStyle gradient = kSolidFill;
    SInt16 effectClass = 0;
    SInt16 count = 0;

    // The layers of the model's current site; false when it has none to colour (or its effect
    // class is unknown).
    bool Find(SQuilloryModel& model);
    bool IsGradient() const { return gradient != kSolidFill; }
    // The layer's name: a gradient surface's, else the effect class's surface name.
    StringPtr Name(Str255 name, SInt16 layer) const;
    // Whether the layer can be chosen: every gradient surface, every shade of class 43, and
    // the surfaces the site draws.
    bool IsActive(SInt16 layer) const;
    // The drawing colour of the current layer: its list entry, or the palette's nearest to
    // the gradient's outline, start or end; false for another surface of a gradient.
    bool CurrentColor(UInt32& color) const;
};
