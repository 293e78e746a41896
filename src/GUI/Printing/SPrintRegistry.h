#pragma once
// The print registry: the application-wide print settings. Only the reduced-colour flag exists
// so far.

#include "Platform/Core/MacTypes.h"

class SPrintRegistry {
public:
    // Printing with reduced colour (the retry after an out-of-memory failure): 0 or not.
    static unsigned char ReducedColor();
    static void SetReducedColor(unsigned char on);

private:
    static unsigned char sReducedColor;
};
