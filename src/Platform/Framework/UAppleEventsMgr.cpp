#include "Platform/Framework/UAppleEventsMgr.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <map>
#include <utility>

namespace {

using EventKey = std::pair<AEEventClass, AEEventID>;

std::map<EventKey, SInt32> StandardTable() {
    return {
        {{kCoreEventClass, kAEOpenApplication}, ae_OpenApp},
        {{kCoreEventClass, kAEOpenDocuments}, ae_OpenDoc},
        {{kCoreEventClass, kAEPrintDocuments}, ae_PrintDoc},
        {{kCoreEventClass, kAEQuitApplication}, ae_Quit},
        {{kCoreEventClass, kAEReopenApplication}, ae_ReopenApp},
        {{kAECoreSuite, kAEClone}, ae_Clone},
        {{kAECoreSuite, kAEClose}, ae_Close},
        {{kAECoreSuite, kAECountElements}, ae_CountElements},
        {{kAECoreSuite, kAECreateElement}, ae_CreateElement},
        {{kAECoreSuite, kAEDelete}, ae_Delete},
        {{kAECoreSuite, kAEDoObjectsExist}, ae_DoObjectsExist},
        {{kAECoreSuite, kAEGetClassInfo}, ae_GetClassInfo},
        {{kAECoreSuite, kAEGetData}, ae_GetData},
        {{kAECoreSuite, kAEGetDataSize}, ae_GetDataSize},
        {{kAECoreSuite, kAEGetEventInfo}, ae_GetEventInfo},
        {{kAECoreSuite, kAEMove}, ae_Move},
        {{kAECoreSuite, kAEOpen}, ae_Open},
        {{kAECoreSuite, kAEPrint}, ae_Print},
        {{kAECoreSuite, kAESave}, ae_Save},
        {{kAECoreSuite, kAESetData}, ae_SetData},
        {{kAEMiscStandards, kAECopy}, ae_Copy},
        {{kAEMiscStandards, kAECut}, ae_Cut},
        {{kAEMiscStandards, kAEPaste}, ae_Paste},
        {{kAEMiscStandards, kAERedo}, ae_Redo},
        {{kAEMiscStandards, kAERevert}, ae_Revert},
        {{kAEMiscStandards, kAEUndo}, ae_Undo},
        {{kAEMiscStandards, kAESelect}, ae_Select},
    };
}

std::map<EventKey, SInt32>& Table() {
    static std::map<EventKey, SInt32> table = StandardTable();
    return table;
}

} // namespace

SInt32 UAppleEventsMgr::GetAENumber(AEEventClass eventClass, AEEventID eventID) {
    auto found = Table().find({eventClass, eventID});
    return found == Table().end() ? SInt32(ae_Nothing) : found->second;
}

void UAppleEventsMgr::SetAENumber(AEEventClass eventClass, AEEventID eventID, SInt32 number) {
    Table()[{eventClass, eventID}] = number;
}

void UAppleEventsMgr::AddEventTable(ResIDT resID) {
    Handle table = GetResource(FourCC("aedt"), resID);
    if (table == nullptr) {
        OSErr err = ResError();
        LException::Throw(err != noErr ? err : OSErr(resNotFound));
    }
    AddEventTableFromBytes(*table, GetHandleSize(table));
}

void UAppleEventsMgr::AddEventTableFromBytes(const void* data, SInt32 size) {
    constexpr SInt32 kRecordSize = 12;
    if (size < 0 || size % kRecordSize != 0) LException::Throw(errAECorruptData);
    const UInt8* bytes = static_cast<const UInt8*>(data);
    for (SInt32 at = 0; at < size; at += kRecordSize)
        SetAENumber(ReadBE32(bytes + at), ReadBE32(bytes + at + 4),
                    SInt32(ReadBE32(bytes + at + 8)));
}
