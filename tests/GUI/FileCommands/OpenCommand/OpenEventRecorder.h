#pragma once
// The open-documents events that reached the application, as the names of their files: a
// handler for the core open-documents event that notes them, for the Open command's tests.

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/FileTestSupport.h"

#include <string>
#include <vector>

namespace OpenEventRecorder {

// The names of the files of each event, in the order the events came.
inline std::vector<std::vector<std::string>> sOpened;

// Notes the names of the event's files; an item that is no file ends the list with its error.
inline OSErr RecordOpen(const AppleEvent* event, AppleEvent*, void*) {
    AEDescList files = {typeNull, nullptr};
    OSErr err = AEGetParamDesc(event, keyDirectObject, typeAEList, &files);
    if (err != noErr) return err;
    SInt32 count = 0;
    AECountItems(&files, &count);
    std::vector<std::string> names;
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec spec = {};
        AEKeyword keyword = 0;
        DescType type = 0;
        Size size = 0;
        err = AEGetNthPtr(&files, index, typeFSS, &keyword, &type, &spec, sizeof spec, &size);
        if (err != noErr) break;
        names.push_back(ToolboxFileTest::NameOf(spec));
    }
    AEDisposeDesc(&files);
    sOpened.push_back(names);
    return err;
}

// For its life the recorder is the open-documents handler of the process, which runs under the
// signature given; the events noted start empty.
class Recording {
public:
    explicit Recording(OSType signature) {
        sOpened.clear();
        SetCurrentProcessSignature(signature);
        mInstalled = AEInstallEventHandler(kCoreEventClass, kAEOpenDocuments, RecordOpen, nullptr,
                                           false) == noErr;
    }
    ~Recording() {
        AERemoveEventHandler(kCoreEventClass, kAEOpenDocuments, RecordOpen, false);
        SetCurrentProcessSignature(FourCC("????"));
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    bool Installed() const { return mInstalled; }

private:
    bool mInstalled = false;
};

} // namespace OpenEventRecorder
