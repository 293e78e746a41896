#pragma once
// Apple events: records of parameters with attributes, sent to a target and dispatched to
// the handler installed for their class and identifier.
//
// Events go to the current process only (addressed by its serial number, kCurrentProcess or
// its signature) and are dispatched at once, inside AESend: the handler runs before AESend
// returns, with the reply the send mode asks for. The handler's result is AESend's result in
// every send mode, so a failure never reaches the sender as success; with a failure the reply
// is left null. Targets outside the process give procNotFound, unless the event is addressed
// by signature and a delivery to other applications is installed (AEInstallRemoteDelivery).

#include "Platform/AppleEvents/AEDataModel.h"

using AEEventClass = FourCharCode;
using AEEventID = FourCharCode;
using AEReturnID = SInt16;
using AETransactionID = SInt32;
using AESendMode = SInt32;
using AESendPriority = SInt16;

using AEEventHandlerProcPtr = OSErr (*)(const AppleEvent* theAppleEvent, AppleEvent* reply,
                                        void* handlerRefcon);
using AEEventHandlerUPP = AEEventHandlerProcPtr;
// The old platform's idle and filter routines; no send here waits, so none is ever called.
using AEIdleUPP = void*;
using AEFilterUPP = void*;

enum : AEEventClass {
    kCoreEventClass = FourCC("aevt"),
};

enum : AEEventID {
    kAEAnswer = FourCC("ansr"),
    kAEOpenApplication = FourCC("oapp"),
    kAEOpenDocuments = FourCC("odoc"),
    kAEPrintDocuments = FourCC("pdoc"),
    kAEQuitApplication = FourCC("quit"),
    kAEReopenApplication = FourCC("rapp"),
};

// Attributes.
enum : AEKeyword {
    keyTransactionIDAttr = FourCC("tran"),
    keyReturnIDAttr = FourCC("rtid"),
    keyEventClassAttr = FourCC("evcl"),
    keyEventIDAttr = FourCC("evid"),
    keyAddressAttr = FourCC("addr"),
    keyEventSourceAttr = FourCC("esrc"),
};

enum : AEReturnID {
    kAutoGenerateReturnID = -1,
};

enum : AETransactionID {
    kAnyTransactionID = 0,
};

// Send modes: one of the reply modes, with flags.
enum : AESendMode {
    kAENoReply = 0x00000001,
    kAEQueueReply = 0x00000002, // not offered: AESend answers errAEUnknownSendMode
    kAEWaitReply = 0x00000003,
    kAEDontReconnect = 0x00000080,
    kAEWantReceipt = 0x00000200,
    kAENeverInteract = 0x00000010,
    kAECanInteract = 0x00000020,
    kAEAlwaysInteract = 0x00000030,
    kAECanSwitchLayer = 0x00000040,
    kAEDontRecord = 0x00001000,
    kAEDontExecute = 0x00002000, // recording only: the event is not handled
    kAEProcessNonReplyEvents = 0x00008000,
};

enum : AESendPriority {
    kAENormalPriority = 0,
    kAEHighPriority = 1,
};

enum : SInt32 {
    kAEDefaultTimeout = -1,
    kNoTimeOut = -2,
};

// Values of the event source attribute ('shor').
enum : SInt16 {
    kAEUnknownSource = 0,
    kAEDirectCall = 1,
    kAESameProcess = 2,
    kAELocalProcess = 3,
    kAERemoteProcess = 4,
};

inline AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr proc) {
    return proc;
}
inline void DisposeAEEventHandlerUPP(AEEventHandlerUPP) {}

OSErr AECreateAppleEvent(AEEventClass theAEEventClass, AEEventID theAEEventID,
                         const AEAddressDesc* target, AEReturnID returnID,
                         AETransactionID transactionID, AppleEvent* result);

OSErr AEPutAttributePtr(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType typeCode,
                        const void* dataPtr, Size dataSize);
OSErr AEPutAttributeDesc(AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                         const AEDesc* theAEDesc);
OSErr AEGetAttributePtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                        DescType desiredType, DescType* typeCode, void* dataPtr, Size maximumSize,
                        Size* actualSize);
OSErr AEGetAttributeDesc(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword,
                         DescType desiredType, AEDesc* result);
OSErr AESizeOfAttribute(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType* typeCode,
                        Size* dataSize);

// reply receives the reply event for kAEWaitReply and the null descriptor otherwise.
OSErr AESend(const AppleEvent* theAppleEvent, AppleEvent* reply, AESendMode sendMode,
             AESendPriority sendPriority, SInt32 timeOutInTicks, AEIdleUPP idleProc,
             AEFilterUPP filterProc);

// An event addressed by signature to an application other than this process goes to the
// delivery installed, whose result is AESend's; the sender never waits for that application
// and gets no reply. A null delivery removes the one installed.
using AERemoteDeliveryProc = OSErr (*)(const AppleEvent* theAppleEvent);
void AEInstallRemoteDelivery(AERemoteDeliveryProc delivery);

// An event sent with kAEDontExecute is only recorded: it goes to the recorder when one is
// installed, else nowhere. No script editor records the program's actions here; the recorder
// lets a test see what would be recorded. A null recorder removes the one installed.
using AERecorderProcPtr = void (*)(const AppleEvent* theAppleEvent, void* recorderRefcon);
void AEInstallEventRecorder(AERecorderProcPtr recorder, void* recorderRefcon);

// Handlers are found for the exact class and identifier first, then for the class with
// typeWildCard as identifier, then typeWildCard as class, then both wild. Installing again
// for the same pair replaces the handler. The system flag is accepted and ignored: there is
// one table.
OSErr AEInstallEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                            AEEventHandlerUPP handler, void* handlerRefcon, Boolean isSysHandler);
OSErr AERemoveEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                           AEEventHandlerUPP handler, Boolean isSysHandler);
OSErr AEGetEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                        AEEventHandlerUPP* handler, void** handlerRefcon, Boolean isSysHandler);

// A copy of the event being handled (the innermost one while handlers send events), or the
// null descriptor when none is. The caller disposes the copy.
OSErr AEGetTheCurrentEvent(AppleEvent* theAppleEvent);
