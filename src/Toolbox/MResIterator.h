#pragma once
// Walks the resources of one type in the open resource chain: while it is true, take
// Resource() and step.

#include "Platform/Core/MacTypes.h"

class MResIterator {
public:
    explicit MResIterator(ResType type);

    operator int() const { return mPosition < mCount; }
    MResIterator& operator++();
    Handle Resource() const;

private:
    ResType mType;
    SInt16 mCount;
    SInt16 mPosition = 0;
};
