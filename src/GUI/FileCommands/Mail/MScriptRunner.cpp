/*
 * Calls a named handler of a compiled script through the Open Scripting Architecture. The script
 * data is copied out of its resource file, loaded into a freshly opened scripting component, and
 * executed with an event that names the handler. The component has to outlive the loaded script,
 * so it is constructed first and destroyed last. When execution fails, the details are read from
 * that same component into the response before the error is thrown.
 */
#include "GUI/FileCommands/Mail/MScriptRunner.h"

#include "GUI/FileCommands/Mail/MComponentInstance.h"
#include "GUI/Panes/AppleScriptRunner/ScriptResponse.h"

#include "Toolbox/MAEDesc.h"
#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MResFile.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/OSA/OSA.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

#include <string>

namespace {

constexpr ResType kScriptResourceType = FourCC("scpt");
constexpr SInt32 kLoadMode = 1;

// The first compiled script of the file's resource fork as a descriptor; the current resource
// file is as it was afterwards. Throws the Resource Manager's error, or resNotFound.
MAEDesc LoadScriptResource(const MFileSpec& scriptFile) {
    // Declared outside the inner block, so it is destroyed only after the resource file has been
    // closed.
    MCurResFile kept;
    Handle script = nullptr;
    OSErr err = noErr;
    {
        MResFile file(scriptFile, fsRdPerm);
        // Read at once, because the next Resource Manager call replaces the error.
        err = ResError();
        // -1 means the file did not open; script then stays null and err keeps the reason.
        if (file.GetRefNum() != -1) {
            // Searches only the current resource file, so a script in another open file is not
            // picked up. Indexes start at 1.
            script = Get1IndResource(kScriptResourceType, 1);
            err = ResError();
            // Closing the file releases the resources that belong to it; detaching lets the handle
            // survive the block, and makes this function responsible for disposing of it.
            if (script != nullptr) DetachResource(script);
        }
    }
    // A file without such a resource can leave err at noErr, so resNotFound stands in for it and a
    // success code is never thrown.
    if (script == nullptr) LException::Throw(err != noErr ? err : OSErr(resNotFound));
    // An unlocked block may move in memory, which would invalidate the pointer taken from the
    // handle on the next line.
    HLock(script);
    const MAEDesc data(typeOSAGenericStorage, *script, SInt32(GetHandleSize(script)));
    DisposeHandle(script);
    return data;
}

// Gives the loaded script back to its component when the run ends.
class LoadedScript {
public:
    LoadedScript(ComponentInstance component, const AEDesc& data) : mComponent(component) {
        // If loading fails, the constructor throws and the destructor does not run, so no script
        // is disposed of.
        LException::ThrowIfOSErr(OSErr(OSALoad(component, &data, kLoadMode, &mID)));
    }
    ~LoadedScript() {
        if (mID != kOSANullScript) OSADispose(mComponent, mID);
    }
    // A copy would dispose of the same script ID twice.
    LoadedScript(const LoadedScript&) = delete;
    LoadedScript& operator=(const LoadedScript&) = delete;
    OSAID ID() const { return mID; }

private:
    ComponentInstance mComponent;
    OSAID mID = kOSANullScript;
};

// The handler's call, addressed to this process.
MAEDesc SubroutineEvent(const unsigned char* handlerName, const AEDesc* directObject) {
    const ProcessSerialNumber self{0, kCurrentProcess};
    const MAEDesc target(typeProcessSerialNumber, &self, sizeof self);
    MAEDesc event;
    MAEDesc::CheckOSErr(AECreateAppleEvent(MScriptRunner::kASAppleScriptSuite,
                                           MScriptRunner::kASSubroutineEvent, target,
                                           kAutoGenerateReturnID, kAnyTransactionID, event));
    // The name is a Pascal string: byte 0 gives the length and the text starts at byte 1.
    MAEDesc::CheckOSErr(AEPutParamPtr(event, MScriptRunner::keyASSubroutineName, typeChar,
                                      handlerName + 1, handlerName[0]));
    if (directObject != nullptr)
        MAEDesc::CheckOSErr(AEPutParamDesc(event, keyDirectObject, directObject));
    return event;
}

// The script's error number and message into the response.
void ReadScriptError(ComponentInstance component, ScriptResponse& response) {
    // Number and message are fetched independently; whichever the component cannot supply leaves
    // that part of the response as it was.
    MAEDesc number;
    if (OSAScriptError(component, kOSAErrorNumber, typeSInt16, number) == noErr) {
        SInt16 value = 0;
        if (AEGetDescData(number, &value, sizeof value) == noErr) response.SetErrorNumber(value);
    }
    MAEDesc message;
    if (OSAScriptError(component, kOSAErrorMessage, typeChar, message) == noErr) {
        std::string text(size_t(message.GetDataSize()), '\0');
        message.CopyData(text.data(), SInt32(text.size()));
        response.SetErrorMessage(text.data(), text.size());
    }
}

} // namespace

void MScriptRunner::RunAppleScript(const MFileSpec& scriptFile, const unsigned char* handlerName,
                                   const AEDesc* directObject, ScriptResponse& response,
                                   SInt16 alertID) {
    SInt32 version = 0;
    if (Gestalt(gestaltComponentMgr, &version) != noErr) LException::Throw(kNoComponentManager);
    // Loaded before the component is opened, so an unreadable script file fails without opening
    // one.
    const MAEDesc data = LoadScriptResource(scriptFile);
    MComponentInstance component(kOSAComponentType, kOSAGenericScriptingComponentSubtype);

    Yield();
    LoadedScript script(component, data);
    const MAEDesc event = SubroutineEvent(handlerName, directObject);

    Yield();
    const OSAError err =
        OSADoEvent(component, event, script.ID(), kOSAModeAlwaysInteract, response.Response());
    Yield();
    if (err == noErr) return;

    ReadScriptError(component, response);
    // A missing handler skips the alert but is still thrown below, so the caller can tell it apart
    // by its code.
    if (alertID != 0 && err != errAEEventNotHandled) {
        Str255 number;
        NumToString(response.ErrorNumber(), number);
        // Has to precede the alert, which substitutes these texts when it is drawn.
        ParamText(number, response.ErrorMessage(), nullptr, nullptr);
        CautionAlert(alertID, nullptr);
    }
    // This is the execution call's own error; the number reported by the script is in the
    // response.
    LException::Throw(err);
}
