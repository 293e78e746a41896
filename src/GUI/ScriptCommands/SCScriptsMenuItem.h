#pragma once
// One script of the Scripts menu: a file of the scripts folder (or one the user added), run as
// a program of its own or opened with the desktop's default application. Failures go to the
// error log with their number; the user sees nothing.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

class SCScriptsMenuItem {
public:
    // What a failure to run is logged as.
    enum : SInt32 {
        kNoFolderPath = 272,
        kNoName = 281,
        kCannotOpen = 300,
        kEmptyFile = 315,
        kCannotRun = 327,
        kOtherFailure = 338,
    };

    explicit SCScriptsMenuItem(const FSSpec& file);
    virtual ~SCScriptsMenuItem();
    SCScriptsMenuItem(const SCScriptsMenuItem&) = delete;
    SCScriptsMenuItem& operator=(const SCScriptsMenuItem&) = delete;

    // Asks the desktop to open the file with its default application.
    virtual void OpenScript();
    // Starts the file as a program, its own path the only argument, in the scripts folder and
    // without waiting: 0 when it started, -1 (the failure logged) when it did not. A program
    // that ends with a non-zero status or by a signal is logged as kCannotRun when its end
    // is seen.
    virtual SInt32 RunScript();
    // Nothing is compiled or loaded for a script here, so there is nothing to let go of.
    virtual void PurgeScript();

    const FSSpec& GetFile() const { return mFile; }

private:
    FSSpec mFile;
};
