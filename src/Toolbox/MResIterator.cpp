#include "Toolbox/MResIterator.h"

#include "Platform/Resources/MacResources.h"

MResIterator::MResIterator(ResType type) : mType(type), mCount(CountResources(type)) {}

MResIterator& MResIterator::operator++() {
    if (mPosition < mCount) ++mPosition;
    return *this;
}

Handle MResIterator::Resource() const {
    return GetIndResource(mType, SInt16(mPosition + 1));
}
