#include "Platform/OSA/OSA.h"

OSAError OSACompile(ComponentInstance scriptingComponent, const AEDesc* sourceData,
                    SInt32 modeFlags, OSAID* previousAndResultingScriptID) {
    OSACompileArguments arguments{sourceData, modeFlags, previousAndResultingScriptID};
    return CallComponent(scriptingComponent, kOSASelectCompile, &arguments);
}

OSAError OSAExecute(ComponentInstance scriptingComponent, OSAID compiledScriptID, OSAID contextID,
                    SInt32 modeFlags, OSAID* resultingScriptValueID) {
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
    OSADisposeArguments arguments{scriptID};
    return CallComponent(scriptingComponent, kOSASelectDispose, &arguments);
}
