#pragma once
// The working copy of a site that duplicate, paste and new sites make: a copy that caches
// nothing and is drawn again.

#include "GUI/Sites/SSite.h"

class SDuplicateSite : public SSite {
public:
    // Without keepShape, a frame becomes square: its length is made its breadth.
    SDuplicateSite(const SSite& site, bool keepShape);
    ~SDuplicateSite() override;
};
