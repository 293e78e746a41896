#pragma once
// An Apple event that owns its descriptor; every failure of the manager is thrown.

#include "Platform/AppleEvents/AppleEvents.h"
#include "Toolbox/MAERecord.h"

class MAEAddressDesc;

class MAppleEvent : public MAERecord {
public:
    // The event being handled now.
    MAppleEvent();
    // A new event for the target (the application passes kAutoGenerateReturnID and
    // kAnyTransactionID).
    MAppleEvent(AEEventClass eventClass, AEEventID eventID, const MAEAddressDesc& target,
                AEReturnID returnID, AETransactionID transactionID);
    // Sends the event; the new object is the reply, null when the send mode asks for none.
    MAppleEvent(const MAppleEvent& event, AESendMode sendMode, AESendPriority priority,
                SInt32 timeout, AEIdleUPP idleProc, AEFilterUPP filterProc);
    MAppleEvent(const MAppleEvent& source);
    // A copy of an Apple event; any other descriptor throws paramErr.
    MAppleEvent(const AEDesc& source);
    MAppleEvent& operator=(const MAppleEvent& source);

    // The manager's result: 0, or errAEDescNotFound for an absent optional parameter. Any
    // other failure, and an absent required parameter, is thrown.
    OSErr GetParamDesc(AEDesc& result, DescType desiredType, AEKeyword keyword,
                       bool required) const;
    OSErr GetParamPtr(DescType& actualType, SInt32& actualSize, void* buffer, SInt32 maxSize,
                      DescType desiredType, AEKeyword keyword, bool required) const;
    bool HasParam(AEKeyword keyword) const;
    bool HasAttribute(AEKeyword keyword) const;
    void GetAttributeDesc(AEDesc& result, DescType desiredType, AEKeyword keyword) const;
    void PutParamPtr(DescType type, const void* data, SInt32 size, AEKeyword keyword);
    void PutParamDesc(const AEDesc& value, AEKeyword keyword);

    // Sends the event and drops the reply.
    void Send(AESendMode sendMode) const;
};
