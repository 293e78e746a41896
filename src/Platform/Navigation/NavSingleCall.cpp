/*
 * Implements the calls that make, run and dispose of a dialog in one step, together with the
 * option defaults and the disposal of replies. Each single call converts its Pascal-string options
 * through CreationOptions, makes a dialog and hands it to RunOnce, which runs it, takes the reply
 * and frees it. The caller then owns the reply and releases it with NavDisposeReply.
 */
#include "Platform/Navigation/Navigation.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Navigation/NavDialogRecord.h"
#include "Platform/Text/MacRoman.h"

#include <cstring>

using Kind = OpaqueNavDialogRef::Kind;

namespace {

// The length takes one byte, so a text of 300 bytes is cut to 255. Bytes after the text are left
// as they were.
void SetPascal(Str255 target, const std::string& macText) {
    target[0] = UInt8(std::min<size_t>(macText.size(), 255));
    std::memcpy(target + 1, macText.data(), target[0]);
}

// Null for an empty text.
CFStringRef MakeString(const unsigned char* pascal) {
    // With null the dialog's own default applies, such as the title "Open"; an empty string would
    // replace it.
    if (pascal[0] == 0) return nullptr;
    const std::string text(reinterpret_cast<const char*>(pascal + 1), pascal[0]);
    return CFStringCreateFromUTF8(MacRomanToUTF8(text));
}

// The options of the older calls as creation options; the strings are released with it.
struct CreationOptions {
    NavDialogCreationOptions options;
    explicit CreationOptions(const NavDialogOptions* old) {
        // The defaults come first, so that the strings are null when there are no old options.
        NavGetDefaultDialogCreationOptions(&options);
        if (old == nullptr) return;
        // The old popupExtension is not carried over: it is a handle of records, the new one an
        // array of strings. NavGetFile and NavPutFile pass the records separately.
        options.optionFlags = old->dialogOptionFlags;
        options.location = old->location;
        options.clientName = MakeString(old->clientName);
        options.windowTitle = MakeString(old->windowTitle);
        options.actionButtonLabel = MakeString(old->actionButtonLabel);
        options.cancelButtonLabel = MakeString(old->cancelButtonLabel);
        options.saveFileName = MakeString(old->savedFileName);
        options.message = MakeString(old->message);
        options.preferenceKey = old->preferenceKey;
    }
    ~CreationOptions() {
        for (CFStringRef text : {options.clientName, options.windowTitle, options.actionButtonLabel,
                                 options.cancelButtonLabel, options.saveFileName, options.message})
            CFRelease(text);
    }
    // A copy would release the same strings a second time.
    CreationOptions(const CreationOptions&) = delete;
    CreationOptions& operator=(const CreationOptions&) = delete;
};

// Runs a made dialog at the default location and takes its reply.
OSErr RunOnce(OSErr made, NavDialogRef dialog, AEDesc* defaultLocation, NavReplyRecord* reply) {
    // After a failed make there is no dialog to run or dispose of.
    if (made != noErr) return made;
    // The location is set before the run so that the dialog opens there. A failure to set it does
    // not stop the run.
    if (defaultLocation != nullptr && defaultLocation->descriptorType != typeNull)
        NavCustomControl(dialog, kNavCtlSetLocation, defaultLocation);
    OSErr err = NavDialogRun(dialog);
    // The reply is taken from the dialog, so this must come before the dispose. A run that ends in
    // a cancel gives noErr, and the cancel is reported from here.
    if (err == noErr) err = NavDialogGetReply(dialog, reply);
    NavDialogDispose(dialog);
    return err;
}

} // namespace

OSErr NavGetDefaultDialogOptions(NavDialogOptions* options) {
    if (options == nullptr) return paramErr;
    // Clearing comes first, so without an application name clientName stays an empty Pascal
    // string.
    std::memset(options, 0, sizeof *options);
    options->dialogOptionFlags = kNavDefaultNavDlogOptions;
    options->location = Point{-1, -1};
    const char* application = g_get_application_name();
    if (application != nullptr) SetPascal(options->clientName, UTF8ToMacRoman(application));
    return noErr;
}

OSErr NavGetDefaultDialogCreationOptions(NavDialogCreationOptions* options) {
    if (options == nullptr) return paramErr;
    // The client name stays null here, unlike in the older options; MakePutDialog looks up the
    // application's name itself.
    std::memset(options, 0, sizeof *options);
    options->optionFlags = kNavDefaultNavDlogOptions;
    options->location = Point{-1, -1};
    options->modality = 2; // application modal
    return noErr;
}

OSErr NavDisposeReply(NavReplyRecord* reply) {
    if (reply == nullptr) return paramErr;
    AEDisposeDesc(&reply->selection);
    CFRelease(reply->saveFileName);
    // Cleared so that a reply the caller keeps does not point at a released string.
    reply->saveFileName = nullptr;
    reply->validRecord = false;
    return noErr;
}

OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                 NavTypeListHandle types, void* callBackUD) {
    // Tested before anything is made, so that no dialog is shown whose answer could not be
    // returned.
    if (reply == nullptr) return paramErr;
    CreationOptions creation(options);
    NavDialogRef dialog = nullptr;
    // The dialog is made in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. Inside RunOnce's argument list, dialog could be read while still
    // null.
    const OSErr made = NavDialogs::MakeGetDialog(
        &creation.options, types, eventProc, previewProc, filterProc, callBackUD,
        NavDialogs::ItemsOfHandle(options != nullptr ? options->popupExtension : nullptr), &dialog);
    return RunOnce(made, dialog, defaultLocation, reply);
}

OSErr NavChooseFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                    NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                    NavTypeListHandle types, void* callBackUD) {
    if (reply == nullptr) return paramErr;
    CreationOptions creation(options);
    NavDialogRef dialog = nullptr;
    const OSErr made = NavCreateChooseFileDialog(&creation.options, types, eventProc, previewProc,
                                                 filterProc, callBackUD, &dialog);
    return RunOnce(made, dialog, defaultLocation, reply);
}

OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD) {
    if (reply == nullptr) return paramErr;
    CreationOptions creation(options);
    const std::vector<NavMenuItemSpec> extras =
        NavDialogs::ItemsOfHandle(options != nullptr ? options->popupExtension : nullptr);
    NavDialogRef dialog = nullptr;
    const OSErr made = NavDialogs::MakePutDialog(&creation.options, fileType, fileCreator,
                                                 eventProc, callBackUD, extras, &dialog);
    // The flag asks for a selection that names the file to save instead of its folder. It must be
    // set before RunOnce, which takes the reply and frees the dialog, and a failed make leaves
    // dialog null.
    if (made == noErr) dialog->selectionIsFileSpec = true;
    return RunOnce(made, dialog, defaultLocation, reply);
}
