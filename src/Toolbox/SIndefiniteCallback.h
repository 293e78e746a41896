#pragma once
// Progress reporting of work whose length is not known, which the panel drawing and the
// printing code call during long work. An abstract interface without fields or behaviour of its
// own; each report answers true while the work is to go on.

class SIndefiniteCallback {
public:
    virtual ~SIndefiniteCallback() = default;
    virtual bool StartIndefinite() = 0;
    virtual bool CurrentIndefinite() = 0;
    virtual bool EndIndefinite() = 0;
};
