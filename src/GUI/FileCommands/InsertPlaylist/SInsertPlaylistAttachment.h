#pragma once
// Insert Playlist of a project window: the user picks a playlist, an artist or an album of the
// music library in the dialog bundle's dialog, and its texts (the track information, one site
// or one site per line, then the artist and the album or playlist name) go into the current
// panel as text sites spread evenly down it, each insertion one undoable step. Enabled exactly
// when start-up found the library. Failures are logged; a failure while inserting keeps the
// sites inserted before it.

#include "Drawlib/d_types.h"
#include "GUI/Attachments/SCommandAttachment.h"
#include "Platform/CoreFoundation/CFString.h"

class SQuilloryDoc;

class SInsertPlaylistAttachment : public SCommandAttachment {
public:
    // The undo texts of the insertions.
    static constexpr SInt16 kUndoTextID = 3914;
    // The point size of each site of a one-site-per-line insertion, in twentieths of a point.
    static constexpr SInt16 kLinePointSize = 343;

    // Registers with the document's canvas; a null document is logged.
    SInsertPlaylistAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // The step between the sites and their height, the first site's pivot and the sites' size,
    // for the texts that came.
    bool InitializeSitePlacementInfo(CFStringRef tracks, CFStringRef artist,
                                     CFStringRef albumOrPlaylist, bool multiple);
    // One text site of the whole text at the next place.
    bool InsertTextSite(CFStringRef text);
    // One text site per line of the text, each at the next place; stops at an empty line.
    bool InsertTextSites(CFStringRef text);

    SInt16 GetStep() const { return mStep; }
    APoint GetPosition() const { return mPosition; }

private:
    // Makes the text site at the next place, fills and inserts it undoably, and moves on.
    void InsertSite(const char* macRoman, bool asLine);

    SInt16 mFirstOffset = 0;
    SInt16 mStep = 0;
    APoint mPosition = {0, 0};
    UInt16 mWidth = 0;
    UInt16 mHeight = 0;
    SInt16 mPointSize = kLinePointSize;
    SQuilloryDoc* mDocument;
};
