#pragma once
// A Quartz context begun on a port for a block, its graphics state saved: the state is put back
// and the context ended when the block ends, also when an exception leaves it, so a failure in
// between never leaves the port with a context that every later beginning would trip over.

#include "Platform/Quartz/QDCGContext.h"

class StPortCGContext {
public:
    explicit StPortCGContext(CGrafPtr port);
    ~StPortCGContext() { End(); }
    StPortCGContext(const StPortCGContext&) = delete;
    StPortCGContext& operator=(const StPortCGContext&) = delete;

    // Null when the context could not be begun.
    CGContextRef Get() const { return mContext; }
    CGrafPtr Port() const { return mPort; }
    // Puts the state back and ends the context; false when ending failed. Ends once.
    bool End();

private:
    CGrafPtr mPort;
    CGContextRef mContext = nullptr;
};
