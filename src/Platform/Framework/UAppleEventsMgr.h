#pragma once
// The event table: the 32-bit numbers under which model objects receive Apple events, by
// event class and id. The table starts with the required, core and miscellaneous suites;
// the application adds its own events, in code or from event-table resources ('aedt': 12-byte
// big-endian records of class, id and number). An event that is in no table has number 0.

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/FrameworkTypes.h"

enum : SInt32 {
    ae_Nothing = 0,
    ae_OpenApp = 1001,
    ae_OpenDoc = 1002,
    ae_PrintDoc = 1003,
    ae_Quit = 1004,
    ae_ReopenApp = 1005,

    ae_Clone = 2001,
    ae_Close = 2002,
    ae_CountElements = 2003,
    ae_CreateElement = 2004,
    ae_Delete = 2005,
    ae_DoObjectsExist = 2006,
    ae_GetClassInfo = 2007,
    ae_GetData = 2008,
    ae_GetDataSize = 2009,
    ae_GetEventInfo = 2010,
    ae_Move = 2011,
    ae_Open = 2012,
    ae_Print = 2013,
    ae_Save = 2014,
    ae_SetData = 2015,

    ae_ApplicationDied = 3001,
    ae_BeginTransaction = 3002,
    ae_Copy = 3003,
    ae_CreatePublisher = 3004,
    ae_Cut = 3005,
    ae_DoScript = 3006,
    ae_EditGraphic = 3007,
    ae_EndTransaction = 3008,
    ae_ImageGraphic = 3009,
    ae_IsUniform = 3010,
    ae_MakeObjectsVisible = 3011,
    ae_Paste = 3012,
    ae_Redo = 3013,
    ae_Revert = 3014,
    ae_TransactionTerminated = 3015,
    ae_Undo = 3016,
    ae_Select = 3017,
};

enum : AEEventClass {
    kAECoreSuite = FourCC("core"),
    kAEMiscStandards = FourCC("misc"),
};

enum : AEEventID {
    kAEClone = FourCC("clon"),
    kAEClose = FourCC("clos"),
    kAECountElements = FourCC("cnte"),
    kAECreateElement = FourCC("crel"),
    kAEDelete = FourCC("delo"),
    kAEDoObjectsExist = FourCC("doex"),
    kAEGetClassInfo = FourCC("qobj"),
    kAEGetData = FourCC("getd"),
    kAEGetDataSize = FourCC("dsiz"),
    kAEGetEventInfo = FourCC("gtei"),
    kAEMove = FourCC("move"),
    kAEOpen = FourCC("odoc"),
    kAEPrint = FourCC("pdoc"),
    kAESave = FourCC("save"),
    kAESetData = FourCC("setd"),
    kAEUndo = FourCC("undo"),
    kAERedo = FourCC("redo"),
    kAECopy = FourCC("copy"),
    kAECut = FourCC("cut "),
    kAEPaste = FourCC("past"),
    kAERevert = FourCC("rvrt"),
    kAESelect = FourCC("slct"),
};

class UAppleEventsMgr {
public:
    static SInt32 GetAENumber(AEEventClass eventClass, AEEventID eventID);
    // Enters (or replaces) the number of an event.
    static void SetAENumber(AEEventClass eventClass, AEEventID eventID, SInt32 number);
    // Adds the records of an event-table resource from the current resource chain; throws the
    // Resource Manager's error when it is missing.
    static void AddEventTable(ResIDT resID);
    // LException(errAECorruptData) for data that is not a whole number of records.
    static void AddEventTableFromBytes(const void* data, SInt32 size);
};
