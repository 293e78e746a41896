#pragma once
// One track of the music library: its ID, its total time in milliseconds, and its name, artist
// and album. The strings are the parsed document's: a track neither copies nor releases them,
// so it lives no longer than the reader that holds the document.

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/CFString.h"

class SITunesTrack {
public:
    // The five values a track is made of, in this order.
    struct _TrackInfo {
        SInt32 trackID;
        SInt32 totalTime;
        CFStringRef name;
        CFStringRef artist;
        CFStringRef album;
    };

    // Copies the record's values; without one the key and time are -1, the strings null, and
    // the missing record is logged.
    explicit SITunesTrack(const _TrackInfo* info);

    SInt32 GetKey() const { return mKey; }
    SInt32 GetTime() const { return mTime; }
    CFStringRef GetName() const { return mName; }
    CFStringRef GetArtist() const { return mArtist; }
    CFStringRef GetAlbum() const { return mAlbum; }

private:
    SInt32 mKey = -1;
    SInt32 mTime = -1;
    CFStringRef mName = nullptr;
    CFStringRef mArtist = nullptr;
    CFStringRef mAlbum = nullptr;
};
