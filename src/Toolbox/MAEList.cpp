/*
 * Adds item access by index to the owned descriptor, passing results through CheckOSErr. A new
 * list is created straight into the base's null mDesc, while a copy is first checked for its kind.
 */
#include "Toolbox/MAEList.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

namespace {

const AEDesc& ListKind(const AEDesc& source) {
    DescType type = source.descriptorType;
    if (type != typeAppleEvent && type != typeAEList && type != typeAERecord)
        LException::Throw(paramErr);
    return source;
}

} // namespace

MAEList::MAEList(const void* factoringPtr, SInt32 factoredSize, Boolean isRecord) {
    CheckOSErr(AECreateList(factoringPtr, factoredSize, isRecord, &mDesc));
}

// ListKind runs before the base constructor, so a wrong kind throws before anything is duplicated.
MAEList::MAEList(const AEDesc& source) : MAEDesc(ListKind(source)) {}

SInt32 MAEList::GetCount() const {
    SInt32 count = 0;
    CheckOSErr(AECountItems(&mDesc, &count));
    return count;
}

void MAEList::PutPtr(DescType type, const void* data, SInt32 size, SInt32 index) {
    CheckOSErr(AEPutPtr(&mDesc, index, type, data, size));
}

// The manager stores a copy of the item; the caller still owns and disposes its own.
void MAEList::PutDesc(const AEDesc& item, SInt32 index) {
    CheckOSErr(AEPutDesc(&mDesc, index, &item));
}

void MAEList::GetNthDesc(AEDesc& result, AEKeyword& keyword, SInt32 index,
                         DescType desiredType) const {
    CheckOSErr(AEGetNthDesc(&mDesc, index, desiredType, &keyword, &result));
}
