#pragma once
// The blinking of a text field's caret: on from each restart, turning at every caret time
// (the desktop's blink period) that has passed since it last turned.

#include "Platform/Core/MacTypes.h"
#include "Platform/Events/Events.h"

class CaretBlink {
public:
    bool IsOn() const { return mOn; }
    void Restart() {
        mOn = true;
        mTick = TickCount();
    }
    // Whether the caret turned at the time. Ticks wrap but their difference does not; an event
    // from before the caret last turned (one that waited in the queue) has no time to count.
    bool TurnAt(UInt32 when) {
        if (SInt32(when - mTick) < SInt32(GetCaretTime())) return false;
        mOn = !mOn;
        mTick = when;
        return true;
    }

private:
    bool mOn = true;
    UInt32 mTick = 0;
};
