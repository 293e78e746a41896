#pragma once
// A scroll bar that steps by one: its arrows and its page areas alike change the value by one,
// so a click anywhere beside the thumb moves exactly one place. The thumb tracks as any scroll
// bar's does. Built from layouts as class 'Ssba' (the fields of the framework's scroll bar).

#include "Platform/Framework/Panes/LScrollBar.h"

class SScrollBar : public LScrollBar {
public:
    static constexpr ClassIDT class_ID = FourCC("Ssba");

    using LScrollBar::LScrollBar;

    void DoTrackAction(SInt16 hotSpot, SInt32 value) override;
};
