#pragma once
// Runs one handler of a compiled script: the script is the first 'scpt' resource of the file's
// resource fork, loaded into the default scripting component of its kind, and the handler is
// called by a subroutine event with an optional direct object. A failure of the script fills
// the response with its error number and message and, unless no alert is wanted or the script
// has no such handler (-1708), shows them in a caution alert (^0 the number, ^1 the message);
// every failure is thrown.

#include "Platform/AppleEvents/AppleEvents.h"

class MFileSpec;
class ScriptResponse;

class MScriptRunner {
public:
    // The subroutine event and its handler name.
    static constexpr AEEventClass kASAppleScriptSuite = FourCC("ascr");
    static constexpr AEEventID kASSubroutineEvent = FourCC("psbr");
    static constexpr AEKeyword keyASSubroutineName = FourCC("snam");
    // The event was not handled: the script has no such handler.
    static constexpr OSErr errAEEventNotHandled = -1708;
    // Thrown without the Component Manager.
    static constexpr OSErr kNoComponentManager = -1762;

    MScriptRunner() = default;
    virtual ~MScriptRunner() = default;

    // alertID 0: no alert.
    void RunAppleScript(const MFileSpec& scriptFile, const unsigned char* handlerName,
                        const AEDesc* directObject, ScriptResponse& response, SInt16 alertID);

    // Called between the steps of a run; nothing here.
    virtual void Yield() {}
};
