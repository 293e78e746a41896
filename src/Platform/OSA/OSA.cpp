/*
 * Each call packs its parameters into the argument record that belongs to its selector and hands
 * the record's address to CallComponent, returning the component's result unchanged. The records
 * live on the stack, so a component may use one only until the call returns. Pointers and IDs
 * travel as given, and results come back through the caller's own pointers held in the record. No
 * state is kept between calls.
 */
#include "Platform/OSA/OSA.h"

OSAError OSACompile(ComponentInstance scriptingComponent, const AEDesc* sourceData,
                    SInt32 modeFlags, OSAID* previousAndResultingScriptID) {
    OSACompileArguments arguments{sourceData, modeFlags, previousAndResultingScriptID};
    return CallComponent(scriptingComponent, kOSASelectCompile, &arguments);
}

OSAError OSAExecute(ComponentInstance scriptingComponent, OSAID compiledScriptID, OSAID contextID,
                    SInt32 modeFlags, OSAID* resultingScriptValueID) {
    // The braces fill the record by position, so this order must match the struct's fields.
    // compiledScriptID and contextID share the type OSAID: swapping them would still compile and
    // would run the wrong script.
    OSAExecuteArguments arguments{compiledScriptID, contextID, modeFlags, resultingScriptValueID};
    return CallComponent(scriptingComponent, kOSASelectExecute, &arguments);
}

OSAError OSADisplay(ComponentInstance scriptingComponent, OSAID scriptValueID, DescType desiredType,
                    SInt32 modeFlags, AEDesc* resultingText) {
    OSADisplayArguments arguments{scriptValueID, desiredType, modeFlags, resultingText};
    return CallComponent(scriptingComponent, kOSASelectDisplay, &arguments);
}

OSAError OSAScriptError(ComponentInstance scriptingComponent, OSType selector, DescType desiredType,
                        AEDesc* resultingErrorDescription) {
    OSAScriptErrorArguments arguments{selector, desiredType, resultingErrorDescription};
    return CallComponent(scriptingComponent, kOSASelectScriptError, &arguments);
}

OSAError OSADispose(ComponentInstance scriptingComponent, OSAID scriptID) {
    // Even a lone ID goes in a record, because the component expects the address of its selector's
    // record.
    OSADisposeArguments arguments{scriptID};
    return CallComponent(scriptingComponent, kOSASelectDispose, &arguments);
}

OSAError OSALoad(ComponentInstance scriptingComponent, const AEDesc* scriptData, SInt32 modeFlags,
                 OSAID* resultingScriptID) {
    OSALoadArguments arguments{scriptData, modeFlags, resultingScriptID};
    return CallComponent(scriptingComponent, kOSASelectLoad, &arguments);
}

OSAError OSADoEvent(ComponentInstance scriptingComponent, const AppleEvent* theAppleEvent,
                    OSAID contextID, SInt32 modeFlags, AppleEvent* reply) {
    OSADoEventArguments arguments{theAppleEvent, contextID, modeFlags, reply};
    return CallComponent(scriptingComponent, kOSASelectDoEvent, &arguments);
}
