#include "GUI/Printing/SPrintRegistry.h"

#include "Toolbox/GuardedSettings.h"

bool SPrintRegistry::sPrinting = false;
bool SPrintRegistry::sMonochrome = false;
unsigned char SPrintRegistry::sReducedColor = 0;
unsigned char SPrintRegistry::sDefaultUseAlternatePrinting = 0;
unsigned char SPrintRegistry::sDefaultUsePrintersMargins = 0;

namespace {

// The foundation classes' reduced-colour guard reaches the flag through this.
struct ReducedColorGuardInstaller {
    ReducedColorGuardInstaller() {
        GuardedSetting::ReducedColor().Install(
            [] { return SInt32(SPrintRegistry::ReducedColor()); },
            [](SInt32 on) { SPrintRegistry::SetReducedColor((unsigned char)on); });
    }
} sReducedColorGuardInstaller;

} // namespace

bool SPrintRegistry::Printing() {
    return sPrinting;
}

void SPrintRegistry::SetPrinting(bool on) {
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
