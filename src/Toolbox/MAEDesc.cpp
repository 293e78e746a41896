/*
 * Turns Apple Event Manager error codes into exceptions around one owned descriptor, mDesc. The
 * filling constructors first delegate to the default one, so mDesc is a valid null descriptor
 * before a manager call writes to it. Once that delegation has finished the object counts as
 * constructed, so the destructor still runs when the body throws.
 */
#include "Toolbox/MAEDesc.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MAppleEvent.h"

MAEDesc::MAEDesc() : mDesc{typeNull, nullptr} {}

MAEDesc::MAEDesc(const AEDesc& source) : MAEDesc() {
    CheckOSErr(AEDuplicateDesc(&source, &mDesc));
}

MAEDesc::MAEDesc(const MAEDesc& source) : MAEDesc() {
    CheckOSErr(AEDuplicateDesc(&source.mDesc, &mDesc));
}

MAEDesc::MAEDesc(DescType type, const void* data, SInt32 size) : MAEDesc() {
    CheckOSErr(AECreateDesc(type, data, size, &mDesc));
}

MAEDesc::MAEDesc(DescType toType, const AEDesc& source) : MAEDesc() {
    CheckOSErr(AECoerceDesc(&source, toType, &mDesc));
}

MAEDesc::MAEDesc(DescType toType, DescType dataType, const void* data, SInt32 size) : MAEDesc() {
    CheckOSErr(AECoercePtr(dataType, data, size, toType, &mDesc));
}

// The container's getter writes straight into mDesc, which is why it must still be null here; the
// getter also does the error check.
MAEDesc::MAEDesc(AEKeyword& keyword, const MAEList& list, SInt32 index, DescType desiredType)
    : MAEDesc() {
    list.GetNthDesc(mDesc, keyword, index, desiredType);
}

MAEDesc::MAEDesc(const MAERecord& record, AEKeyword keyword, DescType desiredType) : MAEDesc() {
    record.GetKeyDesc(mDesc, desiredType, keyword);
}

MAEDesc::MAEDesc(const MAppleEvent& event, AEKeyword keyword, DescType desiredType) : MAEDesc() {
    event.GetAttributeDesc(mDesc, desiredType, keyword);
}

MAEDesc::~MAEDesc() {
    AEDisposeDesc(&mDesc);
}

MAEDesc& MAEDesc::operator=(const AEDesc& source) {
    if (source.dataHandle == mDesc.dataHandle) return *this;
    // Duplicated first, so a failure leaves the target as it was.
    AEDesc copy;
    CheckOSErr(AEDuplicateDesc(&source, &copy));
    AEDisposeDesc(&mDesc);
    // Takes over the duplicate's data handle, so copy must not be disposed here.
    mDesc = copy;
    return *this;
}

MAEDesc& MAEDesc::operator=(const MAEDesc& source) {
    // source.mDesc is a plain AEDesc, so this picks the other overload and does not call itself.
    return *this = source.mDesc;
}

SInt32 MAEDesc::GetDataSize() const {
    return AEGetDescDataSize(&mDesc);
}

void MAEDesc::CopyData(void* buffer, SInt32 maxSize) const {
    CheckOSErr(AEGetDescData(&mDesc, buffer, maxSize));
}

void MAEDesc::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}
