/*
 * Turns the New commands into modal dialogs that live in the application's bundle and are run by
 * function name. A dialog first receives a reference-counted controller through its init function
 * and then runs until it is closed. The welcome screen only records a task in its controller; the
 * switch here carries that task out afterwards, which may open the project chooser in turn.
 * Failures thrown as numbers stop at the nearest Guard, which logs them.
 */
#include "GUI/FileCommands/SNewCommand/SNewCommandAttachment.h"

#include "GUI/FileCommands/SNewCommand/ChooserTitles.h"
#include "GUI/FileCommands/SNewCommand/NewCommandErrors.h"
#include "GUI/FileCommands/SNewCommand/SBMChooseProjectAppController.h"
#include "GUI/FileCommands/SNewCommand/SBMWelcomeAppController.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Processes/Processes.h"

namespace {

using namespace NewCommandErrors;

// Releases the controller however the dialog ends.
template <class Controller> struct StReleased {
    // Must not be null, since the destructor calls Release without a test. Holding the controller
    // here covers the throws after a failed init or run.
    Controller* object;
    ~StReleased() { object->Release(); }
};

} // namespace

SNewCommandAttachment::SNewCommandAttachment(CommandT command, LCommander* commander)
    : SAppCommandAttachment(command, commander) {}

void SNewCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.enabled != nullptr) *status.enabled = true;
}

void SNewCommandAttachment::ExecuteCommandNumber(CommandT command, void* /*param*/) {
    // The two screen methods have Guards of their own, so their failures are not logged again
    // here; this one catches the unknown command thrown below.
    Guard(kDispatchOther, [&] {
        switch (command) {
        case cmd_New:
        case cmd_WelcomeScreen:
            DoWelcomeScreen();
            break;
        case cmd_SelectDocType:
            DoChooseProjectScreen(SLayoutCollection::kLayouts);
            break;
        case cmd_SelectBlankDocType:
            DoChooseProjectScreen(SLayoutCollection::kBlanks);
            break;
        default:
            throw int(kUnknownCommand);
        }
    });
}

CFStringRef SNewCommandAttachment::CopyChooserTitle(SLayoutCollection::COLLECTION_ID id) {
    // For kBlanks the key is "cp_Blank" and the table gives "Start from a Blank Project". An id
    // that is neither collection ends as null, which the chooser reports as kChooserNoTitle.
    const char* key = id == SLayoutCollection::kLayouts  ? "cp_Predesigned"
                      : id == SLayoutCollection::kBlanks ? "cp_Blank"
                                                         : nullptr;
    if (key == nullptr) return nullptr;
    const char* text = ChooserTitles::Lookup(key);
    // Falling back to the key keeps the dialog usable with an odd title when the table lacks the
    // text.
    return CFStringCreateWithCString(nullptr, text != nullptr ? text : key, kCFStringEncodingUTF8);
}

void SNewCommandAttachment::DoWelcomeScreen() {
    Guard(kWelcomeOther, [&] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw int(kWelcomeNoBundle);
        StReleased<SBMWelcomeAppController> controller{new SBMWelcomeAppController};
        // Init has to come before startModal, as it is what hands the bundle the controller that
        // the dialog reports to.
        if (SBundleHelpers::RunMethod_9(bundle, CFSTR("Welcome_init"), controller.object) != 0)
            throw int(kWelcomeInit);
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("Welcome_startModal")) != 0)
            throw int(kWelcomeRun);
        // Read only after the modal run has returned, because the bundle sets the task while the
        // dialog is up. The value -1 is accepted and, like kNothing, ends the command quietly.
        switch (SInt32(controller.object->GetDoTask())) {
        case -1:
        case wc_IApplication::kNothing:
            break;
        case wc_IApplication::kNewBlankProject:
            // The welcome controller stays alive until this block ends, so it outlasts the chooser
            // opened here.
            DoChooseProjectScreen(SLayoutCollection::kBlanks);
            break;
        case wc_IApplication::kNewFromLayout:
            DoChooseProjectScreen(SLayoutCollection::kLayouts);
            break;
        case wc_IApplication::kQuit:
            DoQuitApplication();
            break;
        case wc_IApplication::kOpenFile:
            DoOpenFile();
            break;
        default:
            throw int(kWelcomeUnknownTask);
        }
    });
}

void SNewCommandAttachment::DoChooseProjectScreen(SLayoutCollection::COLLECTION_ID id) {
    Guard(kChooserOther, [&] {
        CFBundleRef bundle = SApplicationBundle::Get();
        if (bundle == nullptr) throw int(kChooserNoBundle);
        // The controller takes this string over and releases it in its destructor, so it must not
        // be released here as well.
        CFStringRef title = CopyChooserTitle(id);
        if (title == nullptr) throw int(kChooserNoTitle);
        StReleased<SBMChooseProjectAppController> controller{
            new SBMChooseProjectAppController(id, title)};
        if (SBundleHelpers::RunMethod_9(bundle, CFSTR("ChooseProject_init"), controller.object) !=
            0)
            throw int(kChooserInit);
        if (SBundleHelpers::RunMethod_0(bundle, CFSTR("ChooseProject_startModal")) != 0)
            throw int(kChooserRun);
    });
}

void SNewCommandAttachment::DoQuitApplication() {
    const ProcessSerialNumber self{0, kCurrentProcess};
    AEDesc target, event, reply;
    // All three are initialised before any call that can fail, so the disposals at the end are
    // valid whichever of them were filled.
    AEInitializeDesc(&target);
    AEInitializeDesc(&event);
    AEInitializeDesc(&reply);
    // The chain stops at the first failure, so the event is sent only once both the target and the
    // event exist.
    if (AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target) == noErr &&
        AECreateAppleEvent(kCoreEventClass, kAEQuitApplication, &target, kAutoGenerateReturnID,
                           kAnyTransactionID, &event) == noErr)
        AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    AEDisposeDesc(&reply);
    AEDisposeDesc(&event);
    AEDisposeDesc(&target);
}

void SNewCommandAttachment::DoOpenFile() {
    Guard(kOpenOther, [&] {
        // The request starts at the top commander, so opening a file takes the same route as the
        // Open command itself.
        LCommander* top = LCommander::GetTopCommander();
        if (top == nullptr) throw int(kOpenNoCommander);
        // Through the commander's attachments first: the Open command is one of them.
        if (!top->ProcessCommand(cmd_Open, nullptr)) throw int(kOpenNotHandled);
    });
}
