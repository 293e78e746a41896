/*
 * Recognises container files, registers the import handler and builds the event which that handler
 * reads back. Send and the handler must agree on keywords and data types, so changing a parameter
 * here needs the same change there.
 */
#include "GUI/FileCommands/ImportCommand/ImportEvent.h"

#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/ImportCommand/SImportEventHandler.h"

#include "Platform/Files/Files.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MPSN.h"

namespace ImportEvent {

bool IsContainer(const FSSpec& file) {
    FInfo info{};
    // A file whose Finder info cannot be read counts as no container.
    return FSpGetFInfo(&file, &info) == noErr && info.fdType == kContainerType;
}

void Add(SQuilloryDoc& document, SAppleEventDispatcher& dispatcher) {
    dispatcher.RegisterHandler(ae_Import, new SImportEventHandler(&document, kStrings));
}

void Send(const SQuilloryDoc& document, const FSSpec& file, ConstStr255Param name, Point pivot,
          Point size) {
    const MAEAddressDesc self{MPSN(kCurrentProcess)};
    MAppleEvent event(kClass, kID, self, kAutoGenerateReturnID, kAnyTransactionID);
    StAEDescriptor specifier;
    document.MakeSpecifier(specifier);
    event.PutParamDesc(specifier, keyDirectObject);
    event.PutParamPtr(typeFSS, &file, sizeof file, keyFile);
    // Skips the length byte and sends only the text: a name of length 3 sends 3 bytes, an empty
    // one a parameter of zero bytes.
    event.PutParamPtr(typeChar, name + 1, name[0], keyName);
    event.PutParamPtr(typeQDPoint, &pivot, sizeof pivot, keyPivot);
    event.PutParamPtr(typeQDPoint, &size, sizeof size, keySize);
    event.Send(kAENoReply);
}

} // namespace ImportEvent
