#pragma once
// Starting programs and opening documents. A program gets its arguments as a vector handed
// straight to the new process: no shell sees them, so no file name can change the command.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Processes/Processes.h"

#include <string>
#include <vector>

enum : OSErr {
    kLSApplicationNotFoundErr = -10814,
};

// Starts the program file at the path with the arguments (not counting the program's own
// name) and returns the new process's serial number. It does not wait for the program.
// fnfErr when there is no such file, permErr when it may not be run.
OSErr LaunchProgram(const std::string& path, const std::vector<std::string>& arguments,
                    ProcessSerialNumber* launched);

// How a launched program ended: its exit status when it exited, else the signal that ended it.
struct ProgramEnd {
    bool exited;
    SInt32 status;
    SInt32 signal;
};
using ProgramEndProc = void (*)(const ProcessSerialNumber& program, const ProgramEnd& end,
                                void* refCon);

// Starts the program as LaunchProgram does, in the working directory (the program's own when
// empty) with the program's environment. With onEnd, the GLib main loop calls it with the
// refCon once the program has ended (and reaps it then), so the caller learns its end without
// waiting.
OSErr LaunchProgramIn(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, ProgramEndProc onEnd, void* refCon,
                      ProcessSerialNumber* launched);

// A high-level event handed to a launched application: the event's header, then
// messageLength bytes of its message.
struct AppParameters {
    struct {
        UInt16 what;
        UInt32 message;
        UInt32 when;
        Point where;
        UInt16 modifiers;
    } theMsgEvent;
    UInt32 eventRefCon;
    UInt32 messageLength;
};
using AppParametersPtr = AppParameters*;

// The launch parameter block. launchBlockID and launchEPBLength mark the extended block;
// launchProcessSN and the three sizes are what LaunchApplication returns.
struct LaunchParamBlockRec {
    UInt32 reserved1;
    UInt16 reserved2;
    UInt16 launchBlockID;
    UInt32 launchEPBLength;
    UInt16 launchFileFlags;
    UInt16 launchControlFlags;
    FSSpecPtr launchAppSpec;
    ProcessSerialNumber launchProcessSN;
    UInt32 launchPreferredSize;
    UInt32 launchMinimumSize;
    UInt32 launchAvailableSize;
    AppParametersPtr launchAppParameters;
};
using LaunchPBPtr = LaunchParamBlockRec*;

enum : UInt16 {
    extendedBlock = 0x4C43, // "LC"
};
enum : UInt32 {
    extendedBlockLen = 32, // the length after launchEPBLength, as the old platform counted it
};

// Launch control flags.
enum : UInt16 {
    launchContinue = 0x4000,
    launchNoFileFlags = 0x0800,
    launchUseMinimum = 0x0400,
    launchDontSwitch = 0x0200,
    launchAllow24Bit = 0x0100,
    launchInhibitDaemon = 0x0080,
};

// Starts the application that launchAppSpec names, with no arguments, and fills in its serial
// number (the sizes are 0: programs here have no memory partition). The caller always
// continues, launchContinue or not: nothing here ends the application that asked. An Apple
// event cannot be handed to the new program, so a block with one (launchAppParameters with a
// message) is paramErr, as is a block that is not an extended one. The File Manager's result
// when the file cannot be found, LaunchProgram's when it cannot be run.
OSErr LaunchApplication(LaunchPBPtr launchParams);

// Whether the desktop has a default application for files of the name's content type, as
// guessed from the name alone (the file need not exist).
bool HasDefaultApplicationForName(const std::string& name);

// Whether the desktop has an application of the desktop entry id ("org.example.App.desktop").
bool IsDesktopEntryInstalled(const std::string& desktopID);
// Opens the files, in one launch, with the application of the desktop entry id, waiting for
// nothing. kLSApplicationNotFoundErr when no such application is installed, fnfErr when a
// file is missing (nothing is launched then).
OSErr OpenFilesWithDesktopEntry(const std::string& desktopID,
                                const std::vector<std::string>& paths);

// Opens the file with the desktop's default application for its kind. fnfErr when the file
// is missing, kLSApplicationNotFoundErr when no application takes it.
OSErr OpenWithDefaultApplication(const std::string& path);

// Opens the files as the desktop does: each with the default application of its content type,
// the files that share an application handed to it in one launch, no shell involved; it does
// not wait for the applications. The paths of the files that are missing, that no application
// takes or whose application could not be started go to notOpened, in the order given.
void OpenFilesWithDefaultApplications(const std::vector<std::string>& paths,
                                      std::vector<std::string>& notOpened);
