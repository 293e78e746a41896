/*
 * Chooses one clipboard flavour and turns it into a posted action. HandleAppleEvent reads the data
 * into a single block, which the matching Paste function uses before the block is freed on return.
 * Site lists and text are first checked by PastedContent, and a refusal shows an alert. Text and
 * pictures become a new site at the insert pivot, and their action is posted only if it changed
 * the project.
 */
#include "GUI/EditCommands/Clipboard/SPasteEventHandler.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/PastedContent.h"
#include "GUI/EditCommands/Actions/SPastePictAction.h"
#include "GUI/EditCommands/Actions/SPasteSitesAction.h"
#include "GUI/EditCommands/Actions/SPasteTextAction.h"
#include "GUI/EditCommands/Clipboard/SPasteCommandAttachment.h"

#include "Platform/Core/LException.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/Events.h"
#include "Platform/Memory/MacMemory.h"

#include <memory>

namespace {

// A block freed with its holder.
struct Block {
    // Starts empty because HasScrap sizes the handle to the flavour it finds.
    Handle handle = NewHandle(0);
    // A throw here means the destructor never runs, so DisposeHandle is not reached with a nil
    // handle.
    Block() { LException::ThrowIfNil(handle); }
    ~Block() { DisposeHandle(handle); }
};

// Posts the insertion when its site-edit pass changed the project, else drops it.
template <class Action> void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<Action> action) {
    // The release passes the action on to PostAction; when the pass changed nothing, the
    // unique_ptr deletes it.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

bool Refused(PastedContent::Refusal refusal) {
    if (refusal == PastedContent::kAccepted) return false;
    // The refusal's value doubles as the resource ID of its alert.
    StopAlert(refusal, nullptr);
    return true;
}

void PasteSites(SQuilloryPane& pane, SInt16 strings, Handle list) {
    // The list is checked before any action exists, so a refused one leaves no undo step.
    if (Refused(PastedContent::CheckSiteList(*pane.Model(), list))) return;
    pane.PostAction(new SPasteSitesAction(strings, &pane, list, pane.GetInsertPivot()));
}

void PasteText(SQuilloryPane& pane, SInt16 strings, Handle text) {
    // MakeTextSite fills this in; it is used only after the content was accepted.
    HORef<SSite> site = nullptr;
    if (Refused(PastedContent::MakeTextSite(*pane.Model(), text, pane.GetInsertPivot(),
                                            pane.GetInsertSize(), site)))
        return;
    PostIfChanged(pane, std::make_unique<SPasteTextAction>(strings, &pane, site));
}

void PastePicture(SQuilloryPane& pane, SInt16 strings, Handle picture) {
    const APoint size = pane.GetInsertSize();
    HORef<SSite> site = new SSite(kGraphicSite, 0, pane.GetInsertPivot(), UInt16(size.x),
                                  UInt16(size.y), 1, nullptr);
    // The picture goes into the site before the action is made, so a failure can end the paste
    // here with nothing posted.
    try {
        SPastePictAction::PastePictIntoSite(*site, picture);
    } catch (...) {
        SysBeep(1);
        return;
    }
    PostIfChanged(pane, std::make_unique<SPastePictAction>(strings, &pane, site));
}

} // namespace

SPasteEventHandler::SPasteEventHandler(SQuilloryDoc* document, SInt16 resID)
    : mDocument(document), mResID(resID) {}

void SPasteEventHandler::HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long) {
    SQuilloryPane& pane = *mDocument->GetPane();
    const Block data;
    // The order matters because one copy can leave several flavours. Sites copied here may also be
    // present as PICT and TEXT, and testing those first would paste a flat picture or bare text in
    // place of the sites. MTex comes before TEXT for the same kind of reason.
    if (SPasteCommandAttachment::HasScrap('Sit#', data.handle))
        PasteSites(pane, mResID, data.handle);
    else if (SPasteCommandAttachment::HasScrap('MTex', data.handle) ||
             SPasteCommandAttachment::HasScrap('TEXT', data.handle))
        PasteText(pane, mResID, data.handle);
    else if (SPasteCommandAttachment::HasScrap('PICT', data.handle))
        PastePicture(pane, mResID, data.handle);
    else
        LException::Throw(errAEWrongDataType, "nothing on the clipboard to paste");
}
