#pragma once
// Switches the loading of resource data off or on for the length of a scope.

#include "Platform/Core/MacTypes.h"

class MResLoad {
public:
    explicit MResLoad(unsigned char load);
    ~MResLoad();
    MResLoad(const MResLoad&) = delete;
    MResLoad& operator=(const MResLoad&) = delete;

private:
    Boolean mKept;
};
