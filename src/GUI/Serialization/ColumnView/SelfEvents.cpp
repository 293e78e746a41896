/*
 * Builds Apple events addressed to the current process, and the location parameter such events can
 * carry. Both functions check each Apple Event Manager call as they go, so a failure throws at
 * once and the later steps don't run.
 */
#include "GUI/Serialization/ColumnView/SelfEvents.h"

#include "Platform/AppleEvents/AEObjects.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"

void SendToSelf(AEEventClass eventClass, AEEventID eventID,
                std::initializer_list<std::pair<AEKeyword, const AEDesc*>> parameters) {
    ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(eventClass, eventID, &target, kAutoGenerateReturnID,
                                                kAnyTransactionID, &event));
    for (const auto& [keyword, desc] : parameters)
        LException::ThrowIfOSErr(AEPutParamDesc(&event, keyword, desc));
    // kAEWaitReply holds the caller here until the event is handled or times out; kAECanInteract
    // lets the handler put up dialogs.
    LException::ThrowIfOSErr(AESend(&event, &reply, kAEWaitReply | kAECanInteract,
                                    kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
}

void MakeInsertionLocation(const LModelObject& object, DescType position, AEDesc& outLocation) {
    StAEDescriptor specifier, record;
    object.MakeSpecifier(specifier);
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, true, &record));
    LException::ThrowIfOSErr(AEPutKeyDesc(&record, keyAEObject, &specifier));
    LException::ThrowIfOSErr(
        AEPutKeyPtr(&record, keyAEPosition, typeEnumerated, &position, sizeof position));
    // The coercion makes a new descriptor, which the caller has to dispose of.
    LException::ThrowIfOSErr(AECoerceDesc(&record, typeInsertionLoc, &outLocation));
}
