/*
 * Turns the answers of up to two dialogs into one import event, without inserting a site itself.
 * ExecuteCommand reads the insertion point and size once, gives them to a scratch site that both
 * dialogs share, and sends the same values with the event. The file dialog yields the file; for a
 * container the second dialog yields the graphic's name.
 */
#include "GUI/FileCommands/ImportCommand/SImportCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/ImportCommand/ImportEvent.h"
#include "GUI/FileCommands/ImportCommand/SImportGFXDialog.h"
#include "GUI/FileCommands/ImportCommand/SNavImportDialog.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SNavigationEventHandler.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MNavReplyRecord.h"

namespace {

// The items of the import's string list naming the file dialog's title and action button.
constexpr SInt16 kDialogTitle = 3;
constexpr SInt16 kDialogButton = 4;

} // namespace

SImportCommandAttachment::SImportCommandAttachment(SQuilloryDoc* doc, CommandT command)
    : SCommandAttachment(doc->GetPane(), command), mDocument(doc) {}

void SImportCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SImportCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane& pane = *GetPane();
    const APoint pivot = pane.GetInsertPivot();
    const APoint size = pane.GetInsertSize();
    HORef<SSite> preview =
        new SSite(kGraphicSite, 0, pivot, UInt16(size.x), UInt16(size.y), 1, nullptr);

    NavDialogOptions options;
    MNavigation::CheckOSErr(NavGetDefaultDialogOptions(&options));
    // At most one file may be chosen, for only the first item of the reply is read below.
    options.dialogOptionFlags &= ~NavDialogOptionFlags(kNavAllowMultipleFiles);
    GetIndString(options.windowTitle, ImportEvent::kStrings, kDialogTitle);
    GetIndString(options.actionButtonLabel, ImportEvent::kStrings, kDialogButton);
    MNavReplyRecord reply;
    {
        // The block destroys the dialog, its event handler and the deactivator, in that order,
        // before the container dialog can open.
        StDesktopDeactivator deactivator;
        SNavigationEventHandler handler;
        SNavImportDialog dialog(preview, pane.Model()->GetProfile(), &handler);
        dialog.DoChooseFile(reply, &options, nullptr, nullptr);
    }
    if (!reply.validRecord) return;
    FSSpec file{};
    AEKeyword keyword = 0;
    DescType type = 0;
    Size got = 0;
    // Items count from 1. An item that cannot be had as a file specification ends the command
    // without an event.
    if (AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type, &file, sizeof file, &got) !=
        noErr)
        return;
    Str255 name = {0};
    if (ImportEvent::IsContainer(file)) {
        SImportGFXDialog dialog(&pane, preview, pane.Model()->GetProfile(), file);
        if (!dialog.Run()) return;
        dialog.GetGraphicName(name);
    }
    // Point holds vertical before horizontal, so x 30 and y 40 go out as {40, 30}.
    ImportEvent::Send(*mDocument, file, name, Point{pivot.y, pivot.x}, Point{size.y, size.x});
}
