/*
 * The constructor and destructor each act on the port current at that moment, so the same port
 * must be current at both. Normalize saves nothing itself.
 */
#include "Platform/Framework/Panes/StColorPenState.h"

StColorPenState::StColorPenState() {
    GetPenState(&mPen);
    GetForeColor(&mFore);
    GetBackColor(&mBack);
}

StColorPenState::~StColorPenState() {
    SetPenState(&mPen);
    RGBForeColor(&mFore);
    RGBBackColor(&mBack);
}

void StColorPenState::Normalize() {
    PenNormal();
    constexpr RGBColor kBlack = {0, 0, 0}, kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&kBlack);
    RGBBackColor(&kWhite);
}
