/*
 * Reads the port's pen and colours with that port current for just as long as it takes, and writes
 * them back the same way on destruction.
 */
#include "Platform/Framework/StColorPortState.h"

#include "Platform/Framework/StGrafPortSaver.h"

StColorPortState::StColorPortState(GrafPtr port) : mPort(port) {
    if (mPort == nullptr) return;
    const StGrafPortSaver current(mPort);
    GetPenState(&mPen);
    GetForeColor(&mFore);
    GetBackColor(&mBack);
}

StColorPortState::~StColorPortState() {
    if (mPort == nullptr) return;
    const StGrafPortSaver current(mPort);
    SetPenState(&mPen);
    RGBForeColor(&mFore);
    RGBBackColor(&mBack);
}
