// The container document's commands and keys, its questions before it closes, and what it hears
// from its entries and list.

#include "GUI/Serialization/VexResDocument/SVexResDocument.h"

#include "GUI/GraphicsTable/VexResDialog/SVexResDialog.h"
#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"

#include "Toolbox/MFileSpec.h"
#include "Toolbox/MNavAskSaveChanges.h"
#include "Toolbox/MNavDialogOptions.h"
#include "Toolbox/MNavPutFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"

namespace {

constexpr char kBackspace = 8;
// The Clear key sends the same character as Escape, so the key code is needed to tell them apart.
constexpr char kClearCharacter = 27;
constexpr UInt8 kClearKeyCode = 0x47;

bool HasSelection(const SModelObjectColumnView& view) {
    STableCell cell;
    return view.GetSelectedCell(cell);
}

} // namespace

void SVexResDocument::ListenToMessage(MessageT message, void* ioParam) {
    if (message == SVexResourceModelObject::msg_EntryChanged) {
        STableCell cell;
        // The pointer arrives untyped, so it is cast to the entry class first and only then to its
        // base; a direct cast to LModelObject would skip any address adjustment between the two.
        if (mListView->ModelToCell(
                static_cast<LModelObject*>(static_cast<SVexResourceModelObject*>(ioParam)), cell))
            mListView->RefreshCell(cell);
        // Set even when the entry has no cell in the list.
        SetModified(true);
    } else if (message == msg_OpenEntry) {
        STableCell cell;
        if (!mListView->GetSelectedCell(cell)) return;
        LModelObject* entry = mListView->CellToModel(cell);
        if (entry == nullptr) return;
        {
            // The block ends the dialog and then the deactivator before the list is redrawn.
            StDesktopDeactivator deactivated;
            SVexResDialog dialog(this, entry);
            dialog.Run();
        }
        mListView->Refresh();
    }
}

void SVexResDocument::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                        UInt16& outMark, StringPtr outName) {
    if (command == cmd_ClearEntries) {
        outEnabled = HasSelection(*mListView);
        return;
    }
    LSingleDoc::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

Boolean SVexResDocument::HandleKeyPress(const EventRecord& keyEvent) {
    // The message holds the character in its low byte and the key code in the next: 0x471B gives
    // character 27 and key code 0x47, the Clear key.
    const char character = char(keyEvent.message & charCodeMask);
    const UInt8 keyCode = UInt8((keyEvent.message & keyCodeMask) >> 8);
    const bool clearKey =
        character == kBackspace || (character == kClearCharacter && keyCode == kClearKeyCode);
    // Without a selection the key is passed on to the base class instead of being swallowed.
    if (clearKey && HasSelection(*mListView)) {
        ObeyCommand(cmd_ClearEntries, nullptr);
        return true;
    }
    return LSingleDoc::HandleKeyPress(keyEvent);
}

Boolean SVexResDocument::ObeyCommand(CommandT command, void* ioParam) {
    if (command != cmd_ClearEntries) return LSingleDoc::ObeyCommand(command, ioParam);
    RemoveSelectedEntries();
    return true;
}

void SVexResDocument::RemoveSelectedEntries() {
    TableIndexT rows = 0, cols = 0;
    mListView->GetTableSize(rows, cols);
    // Runs from the bottom up, because removing a row shifts those below it: taking out row 5
    // leaves rows 1 to 4 where they were. An empty list skips the loop.
    for (TableIndexT row = rows; row >= 1; --row) {
        if (!mListView->CellIsSelected({row, 1})) continue;
        LModelObject* entry = mListView->CellToModel({row, 1});
        if (entry == nullptr) continue;
        // RemoveSubModel needs the live object to find its row, and it does not delete it, so the
        // deletion follows here.
        RemoveSubModel(entry);
        delete entry;
    }
}

SInt16 SVexResDocument::AskSaveChanges(bool quitting) {
    MNavDialogOptions options;
    GetDescriptor(options.savedFileName);
    // Cancel is the starting value, so the document is not taken as saved or discarded unless the
    // dialog says so. Nothing is saved here; the answer goes back to the caller.
    NavAskSaveChangesResult answer = kNavAskSaveChangesCancel;
    {
        StDesktopDeactivator deactivated;
        MNavAskSaveChanges question(nullptr);
        question.DoAskSaveChanges(
            answer, quitting ? kNavSaveChangesQuittingApplication : kNavSaveChangesClosingDocument,
            &options);
    }
    return SInt16(answer);
}

Boolean SVexResDocument::AskSaveAs(FSSpec& outFSSpec, Boolean) {
    MNavDialogOptions options;
    GetDescriptor(options.savedFileName);
    NavReplyRecord reply{};
    {
        StDesktopDeactivator deactivated;
        MNavPutFile put(nullptr);
        put.DoPutFile(reply, &options, mFileType, MFileSpec::sDefaultCreator, nullptr);
    }
    // A cancelled dialog leaves outFSSpec untouched.
    if (!reply.validRecord) return false;
    FSSpec file{};
    AEKeyword keyword = 0;
    DescType type = 0;
    Size size = 0;
    const OSErr err =
        AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type, &file, sizeof file, &size);
    // The file is copied out first, since the selection belongs to the reply. The reply is then
    // disposed of before the error is thrown, so it is released on both paths.
    NavDisposeReply(&reply);
    LException::ThrowIfOSErr(err);
    DoAESave(file, mFileType);
    // Filled in only after the save has returned, so a save that throws hands no file back.
    outFSSpec = file;
    return true;
}
