#pragma once
// Progress reporting over a known range, which the drawing and printing code and the picture
// readers call during long work. An abstract interface without fields or behaviour of its own;
// each report answers true while the work is to go on.

class SProgressCallback {
public:
    virtual ~SProgressCallback() = default;
    virtual bool StartRange(long minimum, long maximum) = 0;
    virtual bool CurrentRange(long value) = 0;
    virtual bool EndRange() = 0;
};
