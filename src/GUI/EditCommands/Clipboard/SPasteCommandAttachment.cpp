#include "GUI/EditCommands/Clipboard/SPasteCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/EditCommands/Clipboard/ClipboardEvents.h"

#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Scrap/UScrap.h"

namespace {

// Whether the flavour can be read from the clipboard now; a failure to read counts as no.
bool Readable(ResType flavor) {
    try {
        return SPasteCommandAttachment::HasScrap(flavor);
    } catch (...) {
        return false;
    }
}

// Sets the paste item of the toolbar of every open project window.
void UpdateToolbars(CommandT command, bool enabled) {
    const TArray<LDocument*>& documents = LDocument::GetDocumentList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(documents.GetCount()); ++i)
        if (auto* project = dynamic_cast<SQuilloryDoc*>(documents[i]))
            project->UpdateToolbar(command, enabled);
}

} // namespace

SPasteCommandAttachment::SPasteCommandAttachment(SQuilloryDoc* document, CommandT command)
    : SCommandAttachment(document->GetPane(), command), mDocument(document) {}

bool SPasteCommandAttachment::HasScrap(ResType flavor, Handle data) {
    return UScrap::GetData(flavor, data) > 0;
}

void SPasteCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const bool enabled = Readable('TEXT') || Readable('PICT') || Readable('Sit#');
    *status.enabled = enabled;
    UpdateToolbars(cmd_Paste, enabled);
}

void SPasteCommandAttachment::ExecuteCommand(SInt32) {
    ClipboardEvents::Send(*mDocument, 'past');
}
