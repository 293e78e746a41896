#pragma once
// Keeps a port's pen (location, size, mode and pattern) and its foreground and background
// colours, and gives them back to that port when it goes, whichever port is current then; the
// current port stays the current one.

#include "Platform/QuickDraw/QDPorts.h"

class StColorPortState {
public:
    // A null port keeps nothing and gives nothing back.
    explicit StColorPortState(GrafPtr port);
    ~StColorPortState();
    StColorPortState(const StColorPortState&) = delete;
    StColorPortState& operator=(const StColorPortState&) = delete;

    GrafPtr GetPort() const { return mPort; }

private:
    GrafPtr mPort;
    PenState mPen{};
    RGBColor mFore{};
    RGBColor mBack{};
};
