#pragma once
// Keeps the current port's foreground and background colours: the guard takes them when made
// and gives them back to the port current when it goes (an exception included).

#include "Platform/QuickDraw/QDPorts.h"

class StColorState {
public:
    StColorState();
    ~StColorState();
    StColorState(const StColorState&) = delete;
    StColorState& operator=(const StColorState&) = delete;

    // Black on white in the current port, which copying pixels needs to keep their colours.
    static void Normalize();

private:
    RGBColor mFore;
    RGBColor mBack;
};
