#pragma once
// The print registry: the application-wide print settings. Only the reduced-colour flag and the
// defaults of new projects' printing exist so far.

#include "Platform/Core/MacTypes.h"

class SPrintRegistry {
public:
    // Printing with reduced colour (the retry after an out-of-memory failure): 0 or not.
    static unsigned char ReducedColor();
    static void SetReducedColor(unsigned char on);

    // New projects print through the alternate path.
    static unsigned char DefaultUseAlternatePrinting();
    static void SetDefaultUseAlternatePrinting(unsigned char on);
    // New projects print with the printer's minimal margins.
    static unsigned char DefaultUsePrintersMargins();
    static void SetDefaultUsePrintersMargins(unsigned char on);

private:
    static unsigned char sReducedColor;
    static unsigned char sDefaultUseAlternatePrinting;
    static unsigned char sDefaultUsePrintersMargins;
};
