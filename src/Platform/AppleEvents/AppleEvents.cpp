/*
 * Builds Apple events as keyed attribute lists and runs the handler for each one synchronously
 * within the send. AESend checks the event, its reply mode and its address, then hands it to the
 * remote delivery, the recorder or Dispatch. Dispatch looks up the class and identifier, prepares
 * a marked copy and, if wanted, a reply, and calls the handler through CallHandler. The handler
 * table, the stack of current events, the two hooks and the return ID counter are file statics
 * shared by these calls without locking, so they belong on one thread. Handlers may send events or
 * change the table while they run.
 */
#include "Platform/AppleEvents/AppleEvents.h"

#include "Platform/AppleEvents/AEStorage.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Processes/Processes.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

using AEStorage::Data;
using AEStorage::Item;
using AEStorage::Kind;

namespace {

struct Handler {
    AEEventClass eventClass;
    AEEventID eventID;
    AEEventHandlerUPP proc;
    void* refcon;
};

// At most one entry per class and identifier pair, because AEInstallEventHandler overwrites an
// existing one. Iterators and pointers into it last only until the next install or removal.
std::vector<Handler> sHandlers;
// Borrowed pointers to the copies Dispatch owns; CallHandler pushes and pops them in step with the
// nested calls.
std::vector<const AppleEvent*> sCurrentEvents; // innermost last
AERecorderProcPtr sRecorder = nullptr;
AERemoteDeliveryProc sRemoteDelivery = nullptr;
void* sRecorderRefcon = nullptr;
AEReturnID sLastReturnID = 0;

// Counts 1, 2, 3 and so on up to 32767, then starts again at 1. Testing for the maximum before
// adding keeps the value from wrapping to negatives, so neither 0 nor the -1 that requests a
// generated ID comes out.
AEReturnID NextReturnID() {
    do {
        sLastReturnID = sLastReturnID == std::numeric_limits<AEReturnID>::max()
                            ? AEReturnID(1)
                            : AEReturnID(sLastReturnID + 1);
    } while (sLastReturnID == kAutoGenerateReturnID || sLastReturnID == 0);
    return sLastReturnID;
}

// On success data points into the event's own storage, which the event still owns; it must not be
// used after the event is disposed. Other descriptors, including ones without data, give
// errAENotAppleEvent.
OSErr EventData(const AppleEvent* event, Data*& data) {
    if (OSErr err = AEStorage::CheckDesc(event)) return err;
    if (event->dataHandle == nullptr || event->dataHandle->kind != Kind::Event)
        return errAENotAppleEvent;
    data = event->dataHandle;
    return noErr;
}

// Stores the value's bytes in host order, so T must be trivially copyable. The item's size is
// sizeof(T), and the readers below compare against it: a 4-byte class code is readable by
// CodeAttribute, a 2-byte return ID is not.
template <class T> Item PlainAttribute(AEKeyword keyword, DescType type, T value) {
    Item item{keyword, type, Data()};
    item.data.bytes.resize(sizeof(T));
    std::memcpy(item.data.bytes.data(), &value, sizeof(T));
    return item;
}

// Compares both codes literally. A typeWildCard here finds only an entry installed with
// typeWildCard; the fallback from exact to wild is left to HandlerFor.
std::vector<Handler>::iterator FindHandler(AEEventClass eventClass, AEEventID eventID) {
    return std::find_if(sHandlers.begin(), sHandlers.end(), [&](const Handler& h) {
        return h.eventClass == eventClass && h.eventID == eventID;
    });
}

// The order of tries is the precedence: a handler for the whole class wins over one for the
// identifier in any class. The pointer returned leads into sHandlers, so it must be copied before
// anything can change the table.
const Handler* HandlerFor(AEEventClass eventClass, AEEventID eventID) {
    const std::pair<AEEventClass, AEEventID> tries[] = {{eventClass, eventID},
                                                        {eventClass, typeWildCard},
                                                        {typeWildCard, eventID},
                                                        {typeWildCard, typeWildCard}};
    for (auto [c, i] : tries) {
        auto it = FindHandler(c, i);
        if (it != sHandlers.end()) return &*it;
    }
    return nullptr;
}

// An attribute that is absent or not exactly four bytes reads as 0. For a class or identifier this
// means that normally only a wildcard handler can match; for a transaction it equals
// kAnyTransactionID.
UInt32 CodeAttribute(const Data& event, AEKeyword keyword) {
    const Item* item = AEStorage::FindKey(event.attributes, keyword);
    UInt32 code = 0;
    if (item && item->data.bytes.size() == sizeof code)
        std::memcpy(&code, item->data.bytes.data(), sizeof code);
    return code;
}

// noErr when the event's address names the current process.
OSErr CheckTarget(const Data& event) {
    const Item* address = AEStorage::FindKey(event.attributes, keyAddressAttr);
    if (address == nullptr) return errAEUnknownAddressType;
    const std::vector<UInt8>& bytes = address->data.bytes;
    if (address->type == typeProcessSerialNumber) {
        ProcessSerialNumber target, current;
        if (bytes.size() != sizeof target) return procNotFound;
        std::memcpy(&target, bytes.data(), sizeof target);
        GetCurrentProcess(&current);
        Boolean same = false;
        // Serial numbers are compared through SameProcess and not byte by byte, since the constant
        // form with kCurrentProcess and the real serial number can name the same process.
        if (SameProcess(&target, &current, &same) != noErr || !same) return procNotFound;
        return noErr;
    }
    if (address->type == typeApplSignature) {
        OSType signature = 0;
        if (bytes.size() != sizeof signature) return procNotFound;
        std::memcpy(&signature, bytes.data(), sizeof signature);
        // A well-formed signature of another application ends in procNotFound, the code that lets
        // AESend try the remote delivery.
        return signature == GetCurrentProcessSignature() ? noErr : OSErr(procNotFound);
    }
    return errAEUnknownAddressType;
}

// The answer is addressed to this process and repeats the event's return ID and transaction, so
// the sender can pair it with its request. The return ID is read here because its two bytes don't
// fit CodeAttribute; it stays 0 when missing or of another size.
OSErr MakeReply(const Data& event, AppleEvent* reply) {
    ProcessSerialNumber self{0, kCurrentProcess};
    AEDesc address;
    if (OSErr err = AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &address)) return err;
    AEReturnID returnID = 0;
    const Item* rtid = AEStorage::FindKey(event.attributes, keyReturnIDAttr);
    if (rtid && rtid->data.bytes.size() == sizeof returnID)
        std::memcpy(&returnID, rtid->data.bytes.data(), sizeof returnID);
    AETransactionID transaction = AETransactionID(CodeAttribute(event, keyTransactionIDAttr));
    OSErr err =
        AECreateAppleEvent(kCoreEventClass, kAEAnswer, &address, returnID, transaction, reply);
    AEDisposeDesc(&address);
    return err;
}

// Calls the handler with the event as the current one. No exception passes back into the
// manager: the framework's exception gives its code, anything else errAEEventFailed.
OSErr CallHandler(const Handler& handler, const AppleEvent* event, AppleEvent* reply) {
    sCurrentEvents.push_back(event);
    OSErr err = noErr;
    try {
        err = handler.proc(event, reply, handler.refcon);
    } catch (const LException& e) {
        SInt32 code = e.GetErrorCode();
        // Only negative codes that fit 16 bits pass through. A code of 0 would read as success and
        // -70000 would be cut to an unrelated number, so both become errAEEventFailed.
        bool fits = code >= std::numeric_limits<OSErr>::min() && code <= -1;
        err = fits ? OSErr(code) : OSErr(errAEEventFailed);
    } catch (const std::bad_alloc&) {
        err = memFullErr;
    } catch (...) {
        err = errAEEventFailed;
    }
    // Reached after a normal return and after each catch, so the enclosing event becomes current
    // again whatever the handler did.
    sCurrentEvents.pop_back();
    return err;
}

// Expects an event that EventData has accepted and a reply already set to the null descriptor, as
// AESend arranges; dataHandle is used here without a test.
OSErr Dispatch(const AppleEvent* theAppleEvent, AppleEvent* reply, bool wantsReply) {
    Data& data = *theAppleEvent->dataHandle;
    const Handler* found =
        HandlerFor(CodeAttribute(data, keyEventClassAttr), CodeAttribute(data, keyEventIDAttr));
    if (found == nullptr || found->proc == nullptr) return errAEEventNotHandled;
    Handler handler = *found; // the handler may change the table

    // The handler sees its own copy, marked as coming from this process.
    AppleEvent delivered;
    if (OSErr err = AEDuplicateDesc(theAppleEvent, &delivered)) return err;
    OSErr err = AEStorage::Guarded([&]() -> OSErr {
        // The source mark goes on the copy, so the sender's event keeps its own attributes and can
        // be sent again.
        AEStorage::PutKeyed(delivered.dataHandle->attributes,
                            PlainAttribute(keyEventSourceAttr, typeSInt16, kAESameProcess));
        return wantsReply ? MakeReply(data, reply) : noErr;
    });
    // The handler is skipped when the mark or the reply could not be made. A handler's error also
    // discards whatever it had put into the reply.
    if (err == noErr) err = CallHandler(handler, &delivered, reply);
    AEDisposeDesc(&delivered);
    if (err != noErr) AEDisposeDesc(reply);
    return err;
}

} // namespace

OSErr AECreateAppleEvent(AEEventClass theAEEventClass, AEEventID theAEEventID,
                         const AEAddressDesc* target, AEReturnID returnID,
                         AETransactionID transactionID, AppleEvent* result) {
    if (result == nullptr) return paramErr;
    if (OSErr err = AEStorage::CheckDesc(target)) return err;
    // The generated number is settled before the event is built, so the stored attribute holds a
    // real ID that MakeReply can copy. It is used up even if building then fails.
    if (returnID == kAutoGenerateReturnID) returnID = NextReturnID();
    return AEStorage::Guarded([&] {
        Data event(Kind::Event);
        event.attributes.push_back(PlainAttribute(keyEventClassAttr, typeType, theAEEventClass));
        event.attributes.push_back(PlainAttribute(keyEventIDAttr, typeType, theAEEventID));
        event.attributes.push_back(AEStorage::ItemFromDesc(keyAddressAttr, *target));
        event.attributes.push_back(PlainAttribute(keyReturnIDAttr, typeSInt16, returnID));
        event.attributes.push_back(PlainAttribute(keyTransactionIDAttr, typeSInt32, transactionID));
        // The event is complete before result receives it, so a failure while the attributes are
        // added does not reach this step with half an event.
        AEStorage::AdoptData(typeAppleEvent, std::move(event), result);
        return noErr;
    });
}

OSErr AEPutAttributePtr(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType typeCode,
                        const void* dataPtr, Size dataSize) {
    AEDesc value;
    if (OSErr err = AECreateDesc(typeCode, dataPtr, dataSize, &value)) return err;
    // The temporary descriptor is disposed whether or not the put succeeds, and the put's result
    // is kept for the caller.
    OSErr err = AEPutAttributeDesc(theAppleEvent, theAEKeyword, &value);
    AEDisposeDesc(&value);
    return err;
}

// The caller keeps ownership of theAEDesc; AEPutAttributePtr relies on this when it disposes its
// own descriptor afterwards.
OSErr AEPutAttributeDesc(AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                         const AEDesc* theAEDesc) {
    Data* data = nullptr;
    if (OSErr err = EventData(theAppleEvent, data)) return err;
    if (OSErr err = AEStorage::CheckDesc(theAEDesc)) return err;
    return AEStorage::Guarded([&] {
        AEStorage::PutKeyed(data->attributes, AEStorage::ItemFromDesc(theAEKeyword, *theAEDesc));
        return noErr;
    });
}

OSErr AEGetAttributePtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                        DescType desiredType, DescType* typeCode, void* dataPtr, Size maximumSize,
                        Size* actualSize) {
    Data* data = nullptr;
    if (OSErr err = EventData(theAppleEvent, data)) return err;
    const Item* item = AEStorage::FindKey(data->attributes, theAEKeyword);
    if (item == nullptr) return errAEDescNotFound;
    return AEStorage::Guarded([&] {
        return AEStorage::ReadItemBytes(*item, desiredType, typeCode, dataPtr, maximumSize,
                                        actualSize);
    });
}

OSErr AEGetAttributeDesc(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                         DescType desiredType, AEDesc* result) {
    Data* data = nullptr;
    if (OSErr err = EventData(theAppleEvent, data)) return err;
    if (result == nullptr) return paramErr;
    const Item* item = AEStorage::FindKey(data->attributes, theAEKeyword);
    if (item == nullptr) return errAEDescNotFound;
    return AEStorage::Guarded([&] { return AEStorage::ReadItemDesc(*item, desiredType, result); });
}

OSErr AESizeOfAttribute(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType* typeCode,
                        Size* dataSize) {
    Data* data = nullptr;
    if (OSErr err = EventData(theAppleEvent, data)) return err;
    const Item* item = AEStorage::FindKey(data->attributes, theAEKeyword);
    if (item == nullptr) return errAEDescNotFound;
    return AEStorage::SizeOfItem(*item, typeCode, dataSize);
}

OSErr AESend(const AppleEvent* theAppleEvent, AppleEvent* reply, AESendMode sendMode,
             AESendPriority, SInt32, AEIdleUPP, AEFilterUPP) {
    if (reply == nullptr) return paramErr;
    // Done before the other checks, so that every later failure leaves a null reply. A descriptor
    // the caller still holds in reply is not disposed first.
    AEInitializeDesc(reply);
    Data* data = nullptr;
    if (OSErr err = EventData(theAppleEvent, data)) return err;
    // The low two bits hold the reply mode and the rest are flags: kAEWaitReply with
    // kAECanInteract is 0x23, and 0x23 & 0x3 gives 3. The values 0 and 2 are refused.
    AESendMode replyMode = sendMode & 0x3;
    if (replyMode != kAENoReply && replyMode != kAEWaitReply) return errAEUnknownSendMode;
    if (OSErr err = CheckTarget(*data)) {
        const Item* address = AEStorage::FindKey(data->attributes, keyAddressAttr);
        // address cannot be null here, because CheckTarget answers procNotFound only after finding
        // one; a missing address gives errAEUnknownAddressType.
        if (err == procNotFound && sRemoteDelivery != nullptr && address->type == typeApplSignature)
            return sRemoteDelivery(theAppleEvent);
        return err;
    }
    // This comes after the target check, so an event for another application never reaches the
    // recorder. The reply stays null even with kAEWaitReply.
    if (sendMode & kAEDontExecute) {
        if (sRecorder != nullptr) sRecorder(theAppleEvent, sRecorderRefcon);
        return noErr;
    }
    return Dispatch(theAppleEvent, reply, replyMode == kAEWaitReply);
}

void AEInstallRemoteDelivery(AERemoteDeliveryProc delivery) {
    sRemoteDelivery = delivery;
}

void AEInstallEventRecorder(AERecorderProcPtr recorder, void* recorderRefcon) {
    sRecorder = recorder;
    // Clearing the reference value with the recorder leaves no stale pointer behind.
    sRecorderRefcon = recorder != nullptr ? recorderRefcon : nullptr;
}

OSErr AEInstallEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                            AEEventHandlerUPP handler, void* handlerRefcon, Boolean) {
    if (handler == nullptr) return paramErr;
    return AEStorage::Guarded([&] {
        auto it = FindHandler(theAEEventClass, theAEEventID);
        if (it != sHandlers.end())
            *it = {theAEEventClass, theAEEventID, handler, handlerRefcon};
        else
            sHandlers.push_back({theAEEventClass, theAEEventID, handler, handlerRefcon});
        return noErr;
    });
}

OSErr AERemoveEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                           AEEventHandlerUPP handler, Boolean) {
    auto it = FindHandler(theAEEventClass, theAEEventID);
    // A null handler removes whatever is installed for the pair; otherwise the entry goes only if
    // its procedure is the one given.
    if (it == sHandlers.end() || (handler != nullptr && it->proc != handler))
        return errAEHandlerNotFound;
    sHandlers.erase(it);
    return noErr;
}

// Looks up the exact pair only, so errAEHandlerNotFound does not mean that an event would go
// unhandled: a wildcard entry may still take it. Either output may be null.
OSErr AEGetEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                        AEEventHandlerUPP* handler, void** handlerRefcon, Boolean) {
    auto it = FindHandler(theAEEventClass, theAEEventID);
    if (it == sHandlers.end()) return errAEHandlerNotFound;
    if (handler) *handler = it->proc;
    if (handlerRefcon) *handlerRefcon = it->refcon;
    return noErr;
}

OSErr AEGetTheCurrentEvent(AppleEvent* theAppleEvent) {
    if (theAppleEvent == nullptr) return paramErr;
    if (sCurrentEvents.empty()) {
        AEInitializeDesc(theAppleEvent);
        return noErr;
    }
    // The stack holds the delivered copy, so the duplicate carries the source attribute Dispatch
    // added.
    return AEDuplicateDesc(sCurrentEvents.back(), theAppleEvent);
}
