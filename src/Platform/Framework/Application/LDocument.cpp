/*
 * Keeps the list of open documents and decides whether one may close. Construction and destruction
 * update the list and then tell the application. AttemptClose and AttemptQuitSelf share
 * SaveBeforeClosing, but only the former goes on to Close, which deletes the object. Subclasses
 * supply the questions and the saving, and must keep the modified and specified flags true to the
 * document, since saving, closing and the menu states rest on them.
 */
#include "Platform/Framework/Application/LDocument.h"

#include "Platform/Framework/Application/LDocApplication.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

namespace {

// A local static is built on first use, so the list exists before the first document joins it.
TArray<LDocument*>& Documents() {
    static TArray<LDocument*> list;
    return list;
}

} // namespace

LDocument::LDocument(LCommander* super) : LCommander(super) {
    SetModelKind(cDocument);
    Documents().AddItem(this);
    // Told only after the list has changed, because the application reads the new count during
    // this call.
    LDocApplication::DocumentListChanged();
}

LDocument::~LDocument() {
    Documents().Remove(this);
    // The subclass part is already destroyed here, so whatever this call reaches must not rely on
    // the document's overrides.
    LDocApplication::DocumentListChanged();
}

const TArray<LDocument*>& LDocument::GetDocumentList() {
    return Documents();
}

void LDocument::MakeSpecifier(AEDesc& outSpecifier) const {
    // Set up first, so that the early returns below leave a null descriptor and not an undefined
    // one.
    AEInitializeDesc(&outSpecifier);
    LModelObject* application = GetDefaultModel();
    if (application == nullptr) return;
    // The position the application finds the document at, so that the specifier names it
    // however the application orders its documents; none outside them.
    SInt32 position = 0;
    try {
        position = application->GetPositionOfSubModel(GetModelKind(), this);
    } catch (const LException&) {
        return;
    }
    StAEDescriptor container, key;
    application->MakeSpecifier(container);
    // The second document gets the key 2 and is named as document 2 of the application.
    LException::ThrowIfOSErr(CreateOffsetDescriptor(position, &key));
    // The false leaves container and key undisposed by the call; they remain with the local
    // StAEDescriptors.
    LException::ThrowIfOSErr(CreateObjSpecifier(GetModelKind(), &container, formAbsolutePosition,
                                                &key, false, &outSpecifier));
}

Boolean LDocument::IsModified() {
    return mIsModified;
}

Boolean LDocument::UsesFileSpec(const FSSpec&) const {
    return false;
}

StringPtr LDocument::GetDescriptor(Str255 outDescriptor) const {
    outDescriptor[0] = 0;
    return outDescriptor;
}

SInt16 LDocument::AskSaveChanges(bool) {
    return answer_Save;
}

Boolean LDocument::AskSaveAs(FSSpec&, Boolean) {
    return false;
}

void LDocument::DoAESave(FSSpec&, OSType) {}

Boolean LDocument::SaveBeforeClosing(SInt32 saveOption, bool quitting) {
    if (!IsModified() || saveOption == kAENo) return true;
    // The yes option saves without asking; the no option has already returned above, and any other
    // value asks.
    const SInt16 answer = saveOption == kAEYes ? SInt16(answer_Save) : AskSaveChanges(quitting);
    if (answer == answer_Cancel) return false;
    if (answer == answer_DontSave) return true;
    if (IsSpecified()) {
        // DoSave gives no result, so a save that fails must throw to keep the document from being
        // closed.
        DoSave();
        return true;
    }
    FSSpec spec{};
    // A document without a file is closed only once Save As has saved it.
    if (!AskSaveAs(spec, true)) return false;
    // A true from AskSaveAs is not enough: the save must also have cleared the modified flag, or
    // closing stops.
    return !IsModified();
}

Boolean LDocument::AttemptClose(SInt32 saveOption) {
    if (!SaveBeforeClosing(saveOption, false)) return false;
    // Close may delete this object, so no member may be used after it, here or in ObeyCommand.
    Close();
    return true;
}

Boolean LDocument::AttemptQuitSelf(SInt32 saveOption) {
    return SaveBeforeClosing(saveOption, true);
}

void LDocument::Close() {
    // The super commander can refuse the removal, and then the document is not deleted.
    if (LCommander* super = GetSuperCommander(); super && !super->AllowSubRemoval(this)) return;
    delete this;
}

Boolean LDocument::ObeyCommand(CommandT command, void* ioParam) {
    switch (command) {
    case cmd_Close:
        AttemptClose(kAEAsk);
        return true;
    case cmd_Save:
        // Without a file yet, Save acts as Save As.
        if (IsSpecified()) {
            DoSave();
        } else {
            FSSpec spec{};
            AskSaveAs(spec, true);
        }
        return true;
    case cmd_SaveAs: {
        FSSpec spec{};
        AskSaveAs(spec, true);
        return true;
    }
    case cmd_Revert:
        DoRevert();
        return true;
    case cmd_Print:
        DoPrint();
        return true;
    default:
        return LCommander::ObeyCommand(command, ioParam);
    }
}

void LDocument::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, StringPtr outName) {
    switch (command) {
    case cmd_Close:
    case cmd_SaveAs:
    case cmd_Print:
        outEnabled = true;
        return;
    case cmd_Save:
        outEnabled = IsModified();
        return;
    case cmd_Revert:
        // Reverting needs both changes to drop and a file to go back to.
        outEnabled = IsModified() && IsSpecified();
        return;
    default:
        LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    }
}
