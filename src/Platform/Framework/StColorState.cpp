/*
 * Reads the current port's two colours on construction and writes them to whichever port is
 * current on destruction.
 */
#include "Platform/Framework/StColorState.h"

StColorState::StColorState() {
    GetForeColor(&mFore);
    GetBackColor(&mBack);
}

StColorState::~StColorState() {
    RGBForeColor(&mFore);
    RGBBackColor(&mBack);
}

void StColorState::Normalize() {
    constexpr RGBColor kBlack = {0, 0, 0}, kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&kBlack);
    RGBBackColor(&kWhite);
}
