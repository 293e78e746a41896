#pragma once
// The Open Scripting Architecture's calls on a scripting component: compile a source
// descriptor into a script, execute it into a value, show a value as text, read the last
// error, and dispose of scripts and values. Each call goes to the instance's component through
// the Component Manager with its selector and argument record below. No scripting component
// comes with this system: only one that the program registers answers.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Components/Components.h"

using OSAID = UInt32;
using OSAError = ComponentResult;

inline constexpr OSType kOSAComponentType = FourCC("osa ");
inline constexpr OSType kAppleScriptSubtype = FourCC("ascr");
inline constexpr OSType kOSAErrorMessage = FourCC("errs");
inline constexpr OSType kOSAErrorNumber = FourCC("errn");
// The type of a compiled script's data, and the component that loads it.
inline constexpr DescType typeOSAGenericStorage = FourCC("scpt");
inline constexpr OSType kOSAGenericScriptingComponentSubtype = FourCC("scpt");

enum : OSAID {
    kOSANullScript = 0,
};

enum : SInt32 {
    kOSAModeNull = 0,
    kOSAModeNeverInteract = 0x10,
    kOSAModeCanInteract = 0x20,
    kOSAModeAlwaysInteract = 0x30,
};

enum : OSAError {
    errOSAScriptError = -1753,
};

enum : SInt16 {
    kOSASelectCompile = 1,
    kOSASelectExecute = 2,
    kOSASelectDisplay = 3,
    kOSASelectScriptError = 4,
    kOSASelectDispose = 5,
    kOSASelectLoad = 6,
    kOSASelectDoEvent = 7,
};

struct OSACompileArguments {
    const AEDesc* sourceData;
    SInt32 modeFlags;
    OSAID* previousAndResultingScriptID;
};

struct OSAExecuteArguments {
    OSAID compiledScriptID;
    OSAID contextID;
    SInt32 modeFlags;
    OSAID* resultingScriptValueID;
};

struct OSADisplayArguments {
    OSAID scriptValueID;
    DescType desiredType;
    SInt32 modeFlags;
    AEDesc* resultingText;
};

struct OSAScriptErrorArguments {
    OSType selector;
    DescType desiredType;
    AEDesc* resultingErrorDescription;
};

struct OSADisposeArguments {
    OSAID scriptID;
};

struct OSALoadArguments {
    const AEDesc* scriptData;
    SInt32 modeFlags;
    OSAID* resultingScriptID;
};

struct OSADoEventArguments {
    const AppleEvent* theAppleEvent;
    OSAID contextID;
    SInt32 modeFlags;
    AppleEvent* reply;
};

OSAError OSACompile(ComponentInstance scriptingComponent, const AEDesc* sourceData,
                    SInt32 modeFlags, OSAID* previousAndResultingScriptID);
OSAError OSAExecute(ComponentInstance scriptingComponent, OSAID compiledScriptID, OSAID contextID,
                    SInt32 modeFlags, OSAID* resultingScriptValueID);
OSAError OSADisplay(ComponentInstance scriptingComponent, OSAID scriptValueID, DescType desiredType,
                    SInt32 modeFlags, AEDesc* resultingText);
OSAError OSAScriptError(ComponentInstance scriptingComponent, OSType selector, DescType desiredType,
                        AEDesc* resultingErrorDescription);
OSAError OSADispose(ComponentInstance scriptingComponent, OSAID scriptID);
// Makes a script of compiled script data.
OSAError OSALoad(ComponentInstance scriptingComponent, const AEDesc* scriptData, SInt32 modeFlags,
                 OSAID* resultingScriptID);
// Hands the event to the script (its context), whose handler answers into the reply.
OSAError OSADoEvent(ComponentInstance scriptingComponent, const AppleEvent* theAppleEvent,
                    OSAID contextID, SInt32 modeFlags, AppleEvent* reply);
