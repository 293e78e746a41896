#pragma once
// A scroller whose view follows the thumb while it is dragged, registered under its own class
// id; it reads the same layout data as the scroller, which already scrolls at each step of the
// thumb's tracking.

#include "Platform/Framework/Panes/LScroller.h"

class LActiveScroller : public LScroller {
public:
    static constexpr ClassIDT class_ID = FourCC("ascl");

    explicit LActiveScroller(LStream* stream) : LScroller(stream) {}
};
