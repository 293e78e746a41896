/*
 * Goes from the path "/" to its file reference, from there to the volume number and then to the
 * name; each step runs only if the one before succeeded, so the logged error is the first one.
 */
#include "GUI/FileCommands/PhotoAlbums/VolumeName.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Files/Files.h"

bool GetVolumeName(HFSUniStr255& name) {
    FSRef root{};
    FSCatalogInfo info{};
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>("/"), &root, nullptr);
    if (err == noErr)
        err = FSGetCatalogInfo(&root, kFSCatInfoVolume, &info, nullptr, nullptr, nullptr);
    if (err == noErr)
        err = FSGetVolumeInfo(info.volume, 0, nullptr, kFSVolInfoNone, nullptr, &name, nullptr);
    if (err == noErr) return true;
    CReportError::ReportError(__FILE__, __LINE__, UInt32(err));
    return false;
}
