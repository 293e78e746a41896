/*
 * Builds a track from one record; the early return on a null record leaves the members at their
 * in-class defaults.
 */
#include "GUI/FileCommands/MusicLibrary/SITunesTrack.h"

#include "GUI/Application/ReportError/CReportError.h"

SITunesTrack::SITunesTrack(const _TrackInfo* info) {
    if (info == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        return;
    }
    mKey = info->trackID;
    mTime = info->totalTime;
    mName = info->name;
    mArtist = info->artist;
    mAlbum = info->album;
}
