#pragma once
// The saved position of a window: one 'wloc' resource per window, keyed by the window's pane
// id, in a resource file (the preferences file for dialogs and palettes). The record, 11 bytes
// big-endian: version (written 2), the content area's global top and left, visible (0 or 1),
// and the dock side of a palette (0 when not docked or not a palette).
//
// The position saves itself when it goes (failures swallowed), so a closed window leaves its
// last position behind; Restore moves the window back there, when that point is on a screen,
// and shows it when it was visible. A palette (SDockable) saved docked docks at that edge again
// instead, wherever the point lies.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

class LWindow;

class SWindowPosition {
public:
    static constexpr ResType sLocResType = FourCC("wloc");
    static constexpr SInt16 kRecordVersion = 2;
    static constexpr std::size_t kRecordSize = 11;

    // What a record holds, with the values a record too old (or too short) for a field gives.
    struct Location {
        SInt16 version = 0;
        SInt16 top = 40;
        SInt16 left = 16;
        UInt8 visible = 0;
        SInt32 dockState = 0;
    };

    SWindowPosition(LWindow* window, SInt16 resFile);
    virtual ~SWindowPosition();
    SWindowPosition(const SWindowPosition&) = delete;
    SWindowPosition& operator=(const SWindowPosition&) = delete;

    // Looks the record up in the position file and the files opened before it; none: nothing.
    void Restore();
    // Writes the record into the position file; resource and memory failures reach the caller.
    void Save();
    // Whether the position file, or a file opened before it, holds the window's record.
    bool HasRecord() const;

    static void SetDefaultResFile(SInt16 resFile) { sDefaultResFile = resFile; }
    static SInt16 GetDefaultResFile() { return sDefaultResFile; }

    // The fields of stored bytes, as far as the version and the bytes go.
    static Location ReadLocation(const UInt8* bytes, std::size_t size);
    // True when some screen holds the pixel at this global point.
    static bool IsOnAScreen(SInt16 top, SInt16 left);

private:
    // The resource id of the window's record; false when the pane id cannot be one.
    bool RecordID(SInt16& outID) const;
    // The record's bytes from the chain of files from the position file on; null for none.
    Handle FindRecord(SInt16 id) const;

    LWindow* mWindow;
    SInt16 mResFile;
    static SInt16 sDefaultResFile;
};
