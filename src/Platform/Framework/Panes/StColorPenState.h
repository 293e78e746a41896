#pragma once
// Keeps the current port's pen (location, size, mode and pattern) and its foreground and
// background colours: the guard takes them when made and gives them back to the port current
// when it goes, whatever they became in between (an exception included).

#include "Platform/QuickDraw/QDPorts.h"

class StColorPenState {
public:
    StColorPenState();
    ~StColorPenState();
    StColorPenState(const StColorPenState&) = delete;
    StColorPenState& operator=(const StColorPenState&) = delete;

    // Gives the current port the normal pen (1 by 1, patCopy, black; the location stays) and
    // black on white.
    static void Normalize();

private:
    PenState mPen;
    RGBColor mFore;
    RGBColor mBack;
};
