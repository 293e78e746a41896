#pragma once
// Keeps the current port's text settings (font, face, size and mode) for a block: they are put
// back on that port when the block ends, whichever port is current then, which stays current.

#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDText.h"

class StPortTextState {
public:
    StPortTextState() {
        GetPort(&mPort);
        if (mPort == nullptr) return;
        mFont = GetPortTextFont(mPort);
        mFace = GetPortTextFace(mPort);
        mSize = GetPortTextSize(mPort);
        mMode = GetPortTextMode(mPort);
    }
    ~StPortTextState() {
        if (mPort == nullptr) return;
        GrafPtr now = nullptr;
        GetPort(&now);
        SetPort(mPort);
        TextFont(mFont);
        TextFace(mFace);
        TextSize(mSize);
        TextMode(mMode);
        SetPort(now);
    }
    StPortTextState(const StPortTextState&) = delete;
    StPortTextState& operator=(const StPortTextState&) = delete;

private:
    GrafPtr mPort = nullptr;
    SInt16 mFont = 0;
    Style mFace = 0;
    SInt16 mSize = 0;
    SInt16 mMode = 0;
};
