#pragma once
// A region owned by its wrapper: built from a new region (NewRgn() right in the argument) and
// disposed of with the wrapper. Never copied; assignment copies the shape.

#include "Toolbox/MRegion.h"

class MNewRegion : public MRegion {
public:
    // Takes ownership; a null handle throws LException err_NilPointer.
    explicit MNewRegion(RgnHandle rgn);
    MNewRegion(const MNewRegion&) = delete;
    ~MNewRegion() override;

    MNewRegion& operator=(const Rect& r);
    MNewRegion& operator=(const MRegion& other);
    MNewRegion& operator=(const MNewRegion& other);
};
