#pragma once
// The print registry: the application-wide print settings that no document keeps (printing,
// monochrome, reduced-colour and colouring-book modes, the range of tiles to print, the defaults
// of new projects' printing and the never-warn answers of the print warnings). The state is
// class-wide; the application owns one registry object like its other registries.

#include "Platform/Core/MacTypes.h"

class SPrintSpec;

class SPrintRegistry {
public:
    using PrintID = SInt16;

    // Keeps the resource file current now and the id.
    explicit SPrintRegistry(PrintID printID);
    SPrintRegistry(const SPrintRegistry&) = delete;
    SPrintRegistry& operator=(const SPrintRegistry&) = delete;
    virtual ~SPrintRegistry();

    SInt16 GetResFile() const { return mResFile; }
    PrintID GetPrintID() const { return mPrintID; }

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

    static unsigned char ColoringBook();
    static void SetColoringBook(unsigned char on);
    // Printed outlines are drawn thin; nothing changes it.
    static unsigned char UseThinOutlines();
    // Every tile of a tiled project is printed.
    static unsigned char AllTiles();
    static void SetAllTiles(unsigned char on);
    static void SetTileRange(short startRow, short startCol, short endRow, short endCol);
    // The tiles to print: all of them (0, 0 to 99, 99) while AllTiles is set, else the range.
    static void GetTileRange(short& startRow, short& startCol, short& endRow, short& endCol);
    // The stored range whatever AllTiles says, for showing it.
    static void GetDisplayTileRange(short& startRow, short& startCol, short& endRow, short& endCol);
    static void Resolution(short& horizontal, short& vertical);

    // The printer's resolutions, through the specification's print session (opened for the
    // call when it has none). The walk leaves in the best values the greatest square
    // resolution of the current printer above the best vertical value given, or leaves them
    // (the second and third values are not used).
    static void WalkResolutions(SPrintSpec* spec, short& unusedH, short& unusedV, short& bestH,
                                short& bestV);
    // Whether the current printer offers any resolution (false when it cannot be asked).
    static bool HasVariableResolution(SPrintSpec* spec);
    // Sets the resolution in the page format and answers the validation of the specification.
    static SInt16 SetResolution(SPrintSpec* spec, short horizontal, short vertical);

    // The answers of the print warnings, and the banded-printing choice the preferences keep.
    static unsigned char NeverWarnAboutReverse();
    static void SetNeverWarnAboutReverse(unsigned char on);
    static unsigned char NeverWarnAboutMultiplePages();
    static void SetNeverWarnAboutMultiplePages(unsigned char on);
    static unsigned char UseBandedPrinting();
    static void SetUseBandedPrinting(unsigned char on);

private:
    SInt16 mResFile;
    PrintID mPrintID;

    static bool sPrinting;
    static bool sMonochrome;
    static unsigned char sReducedColor;
    static unsigned char sDefaultUseAlternatePrinting;
    static unsigned char sDefaultUsePrintersMargins;
    static unsigned char sColoringBook;
    static unsigned char sUseThinOutlines;
    static unsigned char sAllTiles;
    static short mStartRow, mStartCol, mEndRow, mEndCol;
    static short mXRes, mYRes;
    static unsigned char sNeverWarnAboutReverse;
    static unsigned char sNeverWarnAboutMultiplePages;
    static unsigned char sUseBandedPrinting;
};
