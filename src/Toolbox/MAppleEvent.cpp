/*
 * Builds, receives, sends and reads Apple events on top of the keyed record. Parameters are the
 * event's keyed items, so HasParam can use the record's lookup, while attributes go through
 * manager calls of their own. The constructors write a created event, the current event or a reply
 * straight into mDesc, which the base has already made null. The parameter getters share
 * ParamResult, which decides whether an absent item is an error.
 */
#include "Toolbox/MAppleEvent.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Toolbox/MAEAddressDesc.h"

namespace {

// Stricter than the record's check: a plain typeAERecord throws here. It runs before the base
// duplicates the source.
const AEDesc& EventKind(const AEDesc& source) {
    if (source.descriptorType != typeAppleEvent) LException::Throw(paramErr);
    return source;
}

// The result of fetching a parameter: thrown unless it is an optional one that is absent.
OSErr ParamResult(OSErr err, bool required) {
    // With required false, errAEDescNotFound is handed back, but a failed coercion still throws;
    // with required true both throw. noErr passes in either case.
    if (required || err != errAEDescNotFound) MAEDesc::CheckOSErr(err);
    return err;
}

} // namespace

MAppleEvent::MAppleEvent() {
    CheckOSErr(AEGetTheCurrentEvent(&mDesc));
}

MAppleEvent::MAppleEvent(AEEventClass eventClass, AEEventID eventID, const MAEAddressDesc& target,
                         AEReturnID returnID, AETransactionID transactionID)
    : MAERecord() {
    CheckOSErr(AECreateAppleEvent(eventClass, eventID, target, returnID, transactionID, &mDesc));
}

MAppleEvent::MAppleEvent(const MAppleEvent& event, AESendMode sendMode, AESendPriority priority,
                         SInt32 timeout, AEIdleUPP idleProc, AEFilterUPP filterProc)
    : MAERecord() {
    // mDesc is the reply argument here, so the destructor disposes the reply; the event sent stays
    // with its owner.
    CheckOSErr(AESend(event, &mDesc, sendMode, priority, timeout, idleProc, filterProc));
}

// Selects the record's copy constructor, not the one from AEDesc, so no kind check runs.
MAppleEvent::MAppleEvent(const MAppleEvent& source) : MAERecord(source) {}

MAppleEvent::MAppleEvent(const AEDesc& source) : MAERecord(EventKind(source)) {}

MAppleEvent& MAppleEvent::operator=(const MAppleEvent& source) {
    MAEDesc::operator=(source);
    return *this;
}

OSErr MAppleEvent::GetParamDesc(AEDesc& result, DescType desiredType, AEKeyword keyword,
                                bool required) const {
    return ParamResult(AEGetParamDesc(&mDesc, keyword, desiredType, &result), required);
}

OSErr MAppleEvent::GetParamPtr(DescType& actualType, SInt32& actualSize, void* buffer,
                               SInt32 maxSize, DescType desiredType, AEKeyword keyword,
                               bool required) const {
    return ParamResult(
        AEGetParamPtr(&mDesc, keyword, desiredType, &actualType, buffer, maxSize, &actualSize),
        required);
}

bool MAppleEvent::HasParam(AEKeyword keyword) const {
    return HasKey(keyword);
}

bool MAppleEvent::HasAttribute(AEKeyword keyword) const {
    DescType type;
    Size size;
    // A parameter of the same keyword is not found here; only attributes are searched.
    OSErr err = AESizeOfAttribute(&mDesc, keyword, &type, &size);
    if (err == errAEDescNotFound) return false;
    CheckOSErr(err);
    return true;
}

void MAppleEvent::GetAttributeDesc(AEDesc& result, DescType desiredType, AEKeyword keyword) const {
    CheckOSErr(AEGetAttributeDesc(&mDesc, keyword, desiredType, &result));
}

void MAppleEvent::PutParamPtr(DescType type, const void* data, SInt32 size, AEKeyword keyword) {
    CheckOSErr(AEPutParamPtr(&mDesc, keyword, type, data, size));
}

void MAppleEvent::PutParamDesc(const AEDesc& value, AEKeyword keyword) {
    CheckOSErr(AEPutParamDesc(&mDesc, keyword, &value));
}

void MAppleEvent::Send(AESendMode sendMode) const {
    // Owned by this scope, so a reply is disposed even when CheckOSErr throws.
    MAEDesc reply;
    CheckOSErr(
        AESend(&mDesc, reply, sendMode, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
}
