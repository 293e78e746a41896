/*
 * Steps a cursor through a row of frames, driven only by how often progress is reported. Range
 * reports are passed on to the indefinite ones, and both kinds of end, like the destructor, put
 * the arrow back.
 */
#include "GUI/Utility/SSpinCursorCallback.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"

SSpinCursorCallback::SSpinCursorCallback(SInt16 firstCursor, SInt16 count, UInt32 interval)
    : mFirstCursor(firstCursor), mCount(count), mInterval(interval), mLastChange(TickCount()) {}

SSpinCursorCallback::~SSpinCursorCallback() {
    InitCursor();
}

bool SSpinCursorCallback::StartRange(long, long) {
    return StartIndefinite();
}

bool SSpinCursorCallback::CurrentRange(long) {
    return CurrentIndefinite();
}

bool SSpinCursorCallback::EndRange() {
    InitCursor();
    return CheckDone();
}

bool SSpinCursorCallback::CheckDone() {
    return true;
}

bool SSpinCursorCallback::StartIndefinite() {
    return CheckDone();
}

bool SSpinCursorCallback::CurrentIndefinite() {
    // The unsigned difference stays right when the tick count wraps round to 0.
    const UInt32 now = TickCount();
    // A row without frames has nothing to turn.
    if (mCount > 0 && now - mLastChange > mInterval) {
        // The index moves before the lookup, so the first frame shown is firstCursor + 1; with 8
        // frames, 7 is followed by 0.
        mIndex = SInt16((mIndex + 1) % mCount);
        // A missing frame leaves the cursor as it is.
        if (CursHandle cursor = GetCursor(SInt16(mFirstCursor + mIndex)); cursor != nullptr)
            SetCursor(*cursor);
        mLastChange = now;
    }
    return CheckDone();
}

bool SSpinCursorCallback::EndIndefinite() {
    InitCursor();
    return CheckDone();
}
