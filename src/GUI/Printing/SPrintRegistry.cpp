/*
 * Holds the print settings as class-wide values behind plain getters and setters, so a change is
 * seen by every reader at once and lasts until the next set. The registry object itself adds just
 * a resource file and an id. The resolution functions at the end keep nothing here: they open a
 * print session on the given specification, then ask its current printer or change its page
 * format.
 */
#include "GUI/Printing/SPrintRegistry.h"

#include "GUI/Printing/SPrintSpec.h"

#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Printing/PMPrinters.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/GuardedSettings.h"

bool SPrintRegistry::sPrinting = false;
bool SPrintRegistry::sMonochrome = false;
unsigned char SPrintRegistry::sReducedColor = 0;
unsigned char SPrintRegistry::sDefaultUseAlternatePrinting = 0;
unsigned char SPrintRegistry::sDefaultUsePrintersMargins = 0;
unsigned char SPrintRegistry::sColoringBook = 0;
unsigned char SPrintRegistry::sUseThinOutlines = 0;
unsigned char SPrintRegistry::sAllTiles = 1;
short SPrintRegistry::mStartRow = 0;
short SPrintRegistry::mStartCol = 0;
// The starting range equals what GetTileRange answers for all tiles, so clearing AllTiles before a
// range is set changes nothing.
short SPrintRegistry::mEndRow = 99;
short SPrintRegistry::mEndCol = 99;
// Resolution answers these two values; SetResolution writes to the page format and leaves them
// alone.
short SPrintRegistry::mXRes = 72;
short SPrintRegistry::mYRes = 72;
unsigned char SPrintRegistry::sNeverWarnAboutReverse = 1;
unsigned char SPrintRegistry::sNeverWarnAboutMultiplePages = 1;
unsigned char SPrintRegistry::sUseBandedPrinting = 0;

namespace {

// The foundation classes' reduced-colour guard reaches the flag through this.
struct ReducedColorGuardInstaller {
    // Runs while the program's static objects are constructed. The two functions read and write
    // the flag when called, so the guard sees its present value; a value set through it is
    // narrowed to a byte.
    ReducedColorGuardInstaller() {
        GuardedSetting::ReducedColor().Install(
            [] { return SInt32(SPrintRegistry::ReducedColor()); },
            [](SInt32 on) { SPrintRegistry::SetReducedColor((unsigned char)on); });
    }
} sReducedColorGuardInstaller;

// The current printer of the specification's session, or null.
PMPrinter CurrentPrinter(SPrintSpec& spec) {
    // Needs an open print session, which each caller holds through its StPrintSession.
    PMPrinter printer = nullptr;
    if (PMSessionGetCurrentPrinter(spec.GetPrintSession(), &printer) != kPMNoError) return nullptr;
    return printer;
}

UInt32 ResolutionCount(PMPrinter printer) {
    UInt32 count = 0;
    // No printer and a failed query both count as zero resolutions, so callers need no separate
    // error path.
    if (printer == nullptr || PMPrinterGetPrinterResolutionCount(printer, &count) != kPMNoError)
        return 0;
    return count;
}

} // namespace

// The file is whichever one is current at construction, so the caller must select it beforehand.
SPrintRegistry::SPrintRegistry(PrintID printID) : mResFile(CurResFile()), mPrintID(printID) {}

SPrintRegistry::~SPrintRegistry() = default;

bool SPrintRegistry::Printing() {
    return sPrinting;
}

void SPrintRegistry::SetPrinting(bool on) {
    // A plain flag, not a count: after two calls with true, one call with false clears it.
    sPrinting = on;
}

bool SPrintRegistry::Monochrome() {
    return sMonochrome;
}

void SPrintRegistry::SetMonochrome(bool on) {
    sMonochrome = on;
}

unsigned char SPrintRegistry::ReducedColor() {
    return sReducedColor;
}

void SPrintRegistry::SetReducedColor(unsigned char on) {
    sReducedColor = on;
}

unsigned char SPrintRegistry::DefaultUseAlternatePrinting() {
    return sDefaultUseAlternatePrinting;
}

void SPrintRegistry::SetDefaultUseAlternatePrinting(unsigned char on) {
    sDefaultUseAlternatePrinting = on;
}

unsigned char SPrintRegistry::DefaultUsePrintersMargins() {
    return sDefaultUsePrintersMargins;
}

void SPrintRegistry::SetDefaultUsePrintersMargins(unsigned char on) {
    sDefaultUsePrintersMargins = on;
}

unsigned char SPrintRegistry::ColoringBook() {
    return sColoringBook;
}

void SPrintRegistry::SetColoringBook(unsigned char on) {
    sColoringBook = on;
}

unsigned char SPrintRegistry::UseThinOutlines() {
    return sUseThinOutlines;
}

unsigned char SPrintRegistry::AllTiles() {
    return sAllTiles;
}

void SPrintRegistry::SetAllTiles(unsigned char on) {
    sAllTiles = on;
}

void SPrintRegistry::SetTileRange(short startRow, short startCol, short endRow, short endCol) {
    // The range is stored as given, without checking its order or bounds, and takes effect in
    // GetTileRange only while AllTiles is 0.
    mStartRow = startRow;
    mStartCol = startCol;
    mEndRow = endRow;
    mEndCol = endCol;
}

void SPrintRegistry::GetTileRange(short& startRow, short& startCol, short& endRow, short& endCol) {
    // The stored range is not touched, so it applies again once AllTiles is cleared.
    if (sAllTiles != 0) {
        startRow = startCol = 0;
        endRow = endCol = 99;
        return;
    }
    GetDisplayTileRange(startRow, startCol, endRow, endCol);
}

void SPrintRegistry::GetDisplayTileRange(short& startRow, short& startCol, short& endRow,
                                         short& endCol) {
    startRow = mStartRow;
    startCol = mStartCol;
    endRow = mEndRow;
    endCol = mEndCol;
}

void SPrintRegistry::Resolution(short& horizontal, short& vertical) {
    horizontal = mXRes;
    vertical = mYRes;
}

unsigned char SPrintRegistry::NeverWarnAboutReverse() {
    return sNeverWarnAboutReverse;
}

void SPrintRegistry::SetNeverWarnAboutReverse(unsigned char on) {
    sNeverWarnAboutReverse = on;
}

unsigned char SPrintRegistry::NeverWarnAboutMultiplePages() {
    return sNeverWarnAboutMultiplePages;
}

void SPrintRegistry::SetNeverWarnAboutMultiplePages(unsigned char on) {
    sNeverWarnAboutMultiplePages = on;
}

unsigned char SPrintRegistry::UseBandedPrinting() {
    return sUseBandedPrinting;
}

void SPrintRegistry::SetUseBandedPrinting(unsigned char on) {
    sUseBandedPrinting = on;
}

void SPrintRegistry::WalkResolutions(SPrintSpec* spec, short&, short&, short& bestH, short& bestV) {
    // The session must be open before the printer is asked for, and it lasts until the function
    // returns.
    StPrintSession inSession(*spec);
    PMPrinter printer = CurrentPrinter(*spec);
    // Printer resolutions are numbered from 1. Stopping at 1 also keeps the unsigned index from
    // wrapping, and a count of 0 skips the loop.
    for (UInt32 i = ResolutionCount(printer); i >= 1; --i) {
        PMResolution resolution{};
        if (PMPrinterGetIndexedPrinterResolution(printer, i, &resolution) != kPMNoError) continue;
        // Unequal pairs are passed over. Starting from a best of 300, a printer offering 300 x
        // 300, 600 x 600 and 1200 x 600 gives 600 for both values.
        if (resolution.hRes != resolution.vRes) continue;
        if (resolution.vRes > double(bestV)) {
            // Any fraction is dropped, and the horizontal value simply follows the vertical one;
            // what the caller passed in for it is never compared.
            bestV = short(resolution.vRes);
            bestH = bestV;
        }
    }
}

bool SPrintRegistry::HasVariableResolution(SPrintSpec* spec) {
    StPrintSession inSession(*spec);
    return ResolutionCount(CurrentPrinter(*spec)) != 0;
}

SInt16 SPrintRegistry::SetResolution(SPrintSpec* spec, short horizontal, short vertical) {
    StPrintSession inSession(*spec);
    const PMResolution resolution{double(horizontal), double(vertical)};
    // The status of this call is not looked at: the answer comes from Validate, which runs after
    // the page format has been given the new resolution. The changed flag stays local.
    PMSetResolution(spec->GetPageFormat(), &resolution);
    unsigned char changed = 0;
    return spec->Validate(changed);
}
