#pragma once
// The copy of a site that the previews of the graphics, shapes and import dialogs and tools
// draw: an upright square frame of the site's breadth, without crop, rotation or skew, a
// graphic in its monochrome colours.

#include "GUI/Sites/SSite.h"

class SPreviewSite : public SSite {
public:
    // Without keepAttributes the alignment is reset as well.
    SPreviewSite(const SSite& site, bool keepAttributes);
    ~SPreviewSite() override;
};
