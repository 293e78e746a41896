/*
 * Steps through a descriptor list by index, against a count taken once at construction.
 */
#include "GUI/Application/ScriptingObjects/MAEDescIterator.h"

#include "Platform/Core/LException.h"

MAEDescIterator::MAEDescIterator(const AEDescList& list) : mList(&list) {
    LException::ThrowIfOSErr(AECountItems(&list, &mCount));
}

MAEDescIterator& MAEDescIterator::operator++() {
    mCurrent = MAEDesc();
    mKeyword = 0;
    // Over two items the index runs 0, 1, 2, 0; one more step starts again at the first item.
    if (mIndex >= mCount) {
        mIndex = 0;
        return *this;
    }
    ++mIndex;
    AEDesc item;
    AEInitializeDesc(&item);
    LException::ThrowIfOSErr(AEGetNthDesc(mList, mIndex, typeWildCard, &mKeyword, &item));
    mCurrent = item;
    AEDisposeDesc(&item);
    return *this;
}
