/*
 * Install registers Deliver as the delivery for events to other applications; Deliver passes each
 * event on to LaunchServices and returns its result.
 */
#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Navigation/DocumentHandOver.h"
#include "Platform/Navigation/HandedOverFiles.h"

#include <vector>

void SDesktopHandOver::Install() {
    AEInstallRemoteDelivery(Deliver);
    LaunchServices::AnnounceHandedOverChanges(kChangedClass, kChangedID);
}

OSErr SDesktopHandOver::Deliver(const AppleEvent* event) {
    std::vector<std::string> notOpened;
    const OSErr err = LaunchServices::HandOverOpenDocuments(event, notOpened);
    // The list is read whatever the result code, so unopened files are logged even when err
    // reports a failure.
    for (const std::string& file : notOpened)
        LogNotOpened(file);
    return err;
}

void SDesktopHandOver::LogNotOpened(const std::string& file) {
    CReportError::ReportError(("Open: no application here opens " + file).c_str(), __FILE__,
                              __LINE__);
}
