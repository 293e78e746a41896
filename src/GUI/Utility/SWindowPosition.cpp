/*
 * Keeps a window's place in a resource: Save packs the global bounds, visibility and dock state
 * into a fixed record, and Restore unpacks and applies it. Both take the resource id from the
 * window's pane id and do nothing when there is none. Reading searches the chain of resource
 * files, while writing looks in one file only, so a record found further down the chain serves as
 * a default and is not overwritten.
 */
#include "GUI/Utility/SWindowPosition.h"

#include "GUI/Utility/SDockable.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MCurResFile.h"

#include <cstring>
#include <limits>

SInt16 SWindowPosition::sDefaultResFile = -1;

SWindowPosition::SWindowPosition(LWindow* window, SInt16 resFile)
    : mWindow(window), mResFile(resFile) {}

SWindowPosition::~SWindowPosition() {
    try {
        // Save asks the window for its bounds, so the window must still exist when this object
        // goes.
        Save();
    } catch (...) {
        // A position that cannot be saved is only lost, never a reason to stop closing.
    }
}

bool SWindowPosition::RecordID(SInt16& outID) const {
    if (mWindow == nullptr) return false;
    const PaneIDT id = mWindow->GetPaneID();
    // Cutting a wider id to 16 bits could hit another window's record: 70000 would become 4464.
    if (id < std::numeric_limits<SInt16>::min() || id > std::numeric_limits<SInt16>::max())
        return false;
    outID = SInt16(id);
    return true;
}

SWindowPosition::Location SWindowPosition::ReadLocation(const UInt8* bytes, std::size_t size) {
    Location out;
    if (bytes == nullptr || size < 2) return out;
    out.version = SInt16(ReadBE16(bytes));
    // A field needs both its version and its bytes: a version 2 record of only 7 bytes still gives
    // the point and visibility, but dockState keeps its 0.
    if (out.version >= 1 && size >= 7) {
        out.top = SInt16(ReadBE16(bytes + 2));
        out.left = SInt16(ReadBE16(bytes + 4));
        out.visible = bytes[6];
    }
    if (out.version >= 2 && size >= kRecordSize) out.dockState = SInt32(ReadBE32(bytes + 7));
    return out;
}

bool SWindowPosition::IsOnAScreen(SInt16 top, SInt16 left) {
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        const Rect& r = (**gd).gdRect;
        // Right and bottom are exclusive: on a screen from 0 to 1024, left 1023 is on it and 1024
        // is not.
        if (top >= r.top && top < r.bottom && left >= r.left && left < r.right) return true;
    }
    return false;
}

Handle SWindowPosition::FindRecord(SInt16 id) const {
    MCurResFile current;
    if (mResFile != -1) UseResFile(mResFile);
    Handle record = GetResource(sLocResType, id);
    // An empty handle has no data to read through, so it counts as no record.
    return record != nullptr && *record != nullptr ? record : nullptr;
}

bool SWindowPosition::HasRecord() const {
    SInt16 id = 0;
    return RecordID(id) && FindRecord(id) != nullptr;
}

void SWindowPosition::Restore() {
    SInt16 id = 0;
    if (!RecordID(id)) return;
    Handle record = FindRecord(id);
    if (record == nullptr) return;
    // The fields are copied out first, so no window call below depends on the handle's block
    // staying in place.
    const Location where =
        ReadLocation(reinterpret_cast<const UInt8*>(*record), std::size_t(GetHandleSize(record)));
    // Only the edge bits of a saved state can dock; the palette may dock there for the move.
    auto* dockable = dynamic_cast<SDockable*>(mWindow);
    const auto edges = SDockable::DockType(where.dockState & SDockable::dock_AllEdges);
    if (dockable != nullptr && edges != SDockable::dock_None) {
        const SDockable::DockType type = dockable->GetDockType();
        dockable->SetDockType(edges);
        dockable->SetDockState(edges);
        dockable->SetDockType(type);
    } else if (IsOnAScreen(where.top, where.left)) {
        mWindow->DoSetPosition(Point{where.top, where.left});
    }
    // Shown last, so that the window appears already in place. Other values leave its visibility
    // alone; nothing is hidden here.
    if (where.visible == 1) mWindow->Show();
}

void SWindowPosition::Save() {
    SInt16 id = 0;
    if (!RecordID(id)) return;
    Rect bounds;
    mWindow->GetGlobalBounds(bounds);
    UInt8 bytes[kRecordSize] = {};
    WriteBE16(bytes, UInt16(kRecordVersion));
    WriteBE16(bytes + 2, UInt16(bounds.top));
    WriteBE16(bytes + 4, UInt16(bounds.left));
    bytes[6] = mWindow->IsVisible() ? 1 : 0;
    const auto* dockable = dynamic_cast<const SDockable*>(mWindow);
    WriteBE32(bytes + 7, dockable != nullptr ? UInt32(dockable->GetDockState()) : 0);

    MCurResFile current;
    if (mResFile != -1) UseResFile(mResFile);
    // GetResource could answer with a record from a file further down the chain, and the change
    // would then go to that file.
    Handle record = Get1Resource(sLocResType, id);
    if (record == nullptr) {
        record = NewHandle(Size(kRecordSize));
        if (record == nullptr) throw LException(memFullErr);
        std::memcpy(*record, bytes, kRecordSize);
        AddResource(record, sLocResType, id, nullptr);
        // The handle belongs to the resource file only once AddResource has succeeded; until then
        // it must be freed here.
        if (ResError() != noErr) DisposeHandle(record);
        LException::ThrowIfOSErr(ResError());
    } else {
        // An older, shorter record has to grow to the full 11 bytes before the copy, or the copy
        // would run past its end.
        SetHandleSize(record, Size(kRecordSize));
        if (const OSErr err = MemError(); err != noErr) throw LException(err);
        std::memcpy(*record, bytes, kRecordSize);
        ChangedResource(record);
        LException::ThrowIfOSErr(ResError());
    }
    WriteResource(record);
    LException::ThrowIfOSErr(ResError());
}
