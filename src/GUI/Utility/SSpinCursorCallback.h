#pragma once
// A busy cursor that turns while long drawing runs: each progress report shows the next frame
// of a row of cursor resources once more than the interval has passed since the last change.
// It never cancels the work; the arrow comes back when the work ends and when it goes.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/SIndefiniteCallback.h"
#include "Toolbox/SProgressCallback.h"

class SSpinCursorCallback : public SProgressCallback, public SIndefiniteCallback {
public:
    // The frames are the 'CURS' resources firstCursor to firstCursor + count - 1; interval in
    // ticks. The caller's standard: 1030, 8 and 30.
    SSpinCursorCallback(SInt16 firstCursor, SInt16 count, UInt32 interval);
    ~SSpinCursorCallback() override;
    SSpinCursorCallback(const SSpinCursorCallback&) = delete;
    SSpinCursorCallback& operator=(const SSpinCursorCallback&) = delete;

    // The range is not used: a range report turns the cursor as an indefinite one does.
    bool StartRange(long minimum, long maximum) override;
    bool CurrentRange(long value) override;
    bool EndRange() override;
    // True: the work goes on.
    virtual bool CheckDone();
    bool StartIndefinite() override;
    bool CurrentIndefinite() override;
    bool EndIndefinite() override;

    // The frame shown last, 0 to count - 1.
    SInt16 CurrentIndex() const { return mIndex; }

private:
    SInt16 mFirstCursor;
    SInt16 mCount;
    UInt32 mInterval;
    SInt16 mIndex = 0;
    UInt32 mLastChange;
};
