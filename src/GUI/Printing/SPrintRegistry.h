#pragma once
// The print registry: the application-wide print settings. So far the printing and monochrome
// states, the reduced-colour flag and the defaults of new projects' printing.

#include "Platform/Core/MacTypes.h"

class SPrintRegistry {
public:
    // A print job or print preview is being drawn now.
    static bool Printing();
    static void SetPrinting(bool on);
    // The panel being printed is printed in monochrome.
    static bool Monochrome();
    static void SetMonochrome(bool on);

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
    static bool sPrinting;
    static bool sMonochrome;
    static unsigned char sReducedColor;
    static unsigned char sDefaultUseAlternatePrinting;
    static unsigned char sDefaultUsePrintersMargins;
};
