#pragma once
// A colour matching session from a source to a destination profile, begun on construction and
// ended by the destructor; while it lasts, what QuickDraw and Quartz draw is converted.

#include "Platform/ColorSync/ColorSync.h"

class MCMMatchRef {
public:
    // The destination comes first.
    MCMMatchRef(CMProfileRef destination, CMProfileRef source);
    MCMMatchRef(const MCMMatchRef&) = delete;
    MCMMatchRef& operator=(const MCMMatchRef&) = delete;
    ~MCMMatchRef();

    operator CMMatchRef() const { return mMatch; }

private:
    CMMatchRef mMatch = nullptr;
};
