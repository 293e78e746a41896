#pragma once
// Keeps the current port and graphics device for a block: both are current again at its end,
// also when an exception leaves it.

#include "Platform/QuickDraw/QDOffscreen.h"

class MRestoreGWorld {
public:
    MRestoreGWorld() { GetGWorld(&mPort, &mDevice); }
    ~MRestoreGWorld() { SetGWorld(mPort, mDevice); }
    MRestoreGWorld(const MRestoreGWorld&) = delete;
    MRestoreGWorld& operator=(const MRestoreGWorld&) = delete;

private:
    CGrafPtr mPort = nullptr;
    GDHandle mDevice = nullptr;
};
