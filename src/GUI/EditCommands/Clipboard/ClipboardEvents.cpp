/*
 * Sends the clipboard events of a document to the running program and registers the handlers that
 * answer them. Send uses the four-character event ID, whereas Add registers under the numbers of
 * the ae_ constants, so the two must be kept in agreement through the application's event table.
 */
#include "GUI/EditCommands/Clipboard/ClipboardEvents.h"

#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/EditCommands/Clipboard/SCopyEventHandler.h"
#include "GUI/EditCommands/Clipboard/SPasteEventHandler.h"

#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MPSN.h"

namespace ClipboardEvents {

namespace {

constexpr AEEventClass kMiscellaneousSuite = 'misc';

} // namespace

void Send(const SQuilloryDoc& document, AEEventID id) {
    const MAEAddressDesc self{MPSN(kCurrentProcess)};
    MAppleEvent event(kMiscellaneousSuite, id, self, kAutoGenerateReturnID, kAnyTransactionID);
    StAEDescriptor specifier;
    // The specifier tells the receiving side which document is meant, since the event carries no
    // other parameter.
    document.MakeSpecifier(specifier);
    event.PutParamDesc(specifier, keyDirectObject);
    event.Send(kAENoReply);
}

void Add(SQuilloryDoc& document, SAppleEventDispatcher& dispatcher) {
    // Each handler gets the string list for the action it may post.
    dispatcher.RegisterHandler(ae_Copy, new SCopyEventHandler(&document, kCopyStrings));
    dispatcher.RegisterHandler(ae_Cut, new SCutEventHandler(&document, kCutStrings));
    dispatcher.RegisterHandler(ae_Paste, new SPasteEventHandler(&document, kPasteStrings));
}

} // namespace ClipboardEvents
