#include "GUI/Panes/AppleScriptRunner/AppleScriptRunner.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/OSA/OSA.h"

#include <cstring>

bool AppleScriptAvailable() {
    SInt32 response = 0;
    if (Gestalt(gestaltAppleScriptAttr, &response) != noErr) return false;
    return (response & gestaltAppleScriptPresent) != 0;
}

namespace {

// The text form of the run's outcome into the result: a script error's message, or the
// displayed value. A result holding data from before is disposed of first.
void FillResult(ComponentInstance component, OSAError status, OSAID value, AEDesc* result) {
    AEDisposeDesc(result);
    if (status == errOSAScriptError)
        OSAScriptError(component, kOSAErrorMessage, typeChar, result);
    else if (status == noErr && value != kOSANullScript)
        OSADisplay(component, value, typeChar, kOSAModeNull, result);
}

} // namespace

OSErr LowRunAppleScript(const void* text, SInt32 length, AEDesc* result) {
    AEDesc source;
    AEInitializeDesc(&source);
    OSAID script = kOSANullScript;
    OSAID value = kOSANullScript;
    ComponentInstance component = OpenDefaultComponent(kOSAComponentType, kAppleScriptSubtype);
    if (component == nullptr) return paramErr;

    OSAError status = AECreateDesc(typeChar, text, length, &source);
    if (status == noErr) status = OSACompile(component, &source, kOSAModeNull, &script);
    if (status == noErr) {
        status = OSAExecute(component, script, kOSANullScript, kOSAModeNull, &value);
        if (result != nullptr) FillResult(component, status, value, result);
    }

    AEDisposeDesc(&source);
    if (script != kOSANullScript) OSADispose(component, script);
    if (value != kOSANullScript) OSADispose(component, value);
    CloseComponent(component);
    return OSErr(status);
}

OSErr SimpleRunAppleScript(const char* text) {
    if (text == nullptr) return paramErr;
    return LowRunAppleScript(text, SInt32(std::strlen(text)), nullptr);
}
