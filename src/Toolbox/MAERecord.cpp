/*
 * Adds access by keyword to the list class, for records and for Apple events, whose parameters are
 * keyed in the same way. Copies pass two checks, RecordKind here and then the wider one in
 * MAEList.
 */
#include "Toolbox/MAERecord.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

namespace {

// Narrower than the list's check: a typeAEList descriptor has no keywords, so it throws here
// though MAEList would take it.
const AEDesc& RecordKind(const AEDesc& source) {
    if (source.descriptorType != typeAppleEvent && source.descriptorType != typeAERecord)
        LException::Throw(paramErr);
    return source;
}

} // namespace

MAERecord::MAERecord(const void* factoringPtr, SInt32 factoredSize)
    : MAEList(factoringPtr, factoredSize, true) {}

MAERecord::MAERecord(const AEDesc& source) : MAEList(RecordKind(source)) {}

bool MAERecord::HasKey(AEKeyword keyword) const {
    DescType type;
    Size size;
    // Asks only for type and size, so no data is copied and nothing needs disposing.
    OSErr err = AESizeOfKeyDesc(&mDesc, keyword, &type, &size);
    if (err == errAEDescNotFound) return false;
    CheckOSErr(err);
    return true;
}

void MAERecord::GetKeyDesc(AEDesc& result, DescType desiredType, AEKeyword keyword) const {
    CheckOSErr(AEGetKeyDesc(&mDesc, keyword, desiredType, &result));
}

// An actualSize above maxSize tells the caller that the copy was cut short, as with a 10-byte item
// and a 4-byte buffer.
void MAERecord::GetKeyPtr(DescType& actualType, SInt32& actualSize, void* buffer, SInt32 maxSize,
                          DescType desiredType, AEKeyword keyword) const {
    CheckOSErr(
        AEGetKeyPtr(&mDesc, keyword, desiredType, &actualType, buffer, maxSize, &actualSize));
}

void MAERecord::GetKeySize(DescType& type, SInt32& size, AEKeyword keyword) const {
    CheckOSErr(AESizeOfKeyDesc(&mDesc, keyword, &type, &size));
}

void MAERecord::PutKeyPtr(DescType type, const void* data, SInt32 size, AEKeyword keyword) {
    CheckOSErr(AEPutKeyPtr(&mDesc, keyword, type, data, size));
}
