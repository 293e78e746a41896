/*
 * Runs the file chooser and hands its result to the document. The window's texts and the kinds
 * come from resources, and the kinds reach the dialog through its options. The chooser lives in an
 * inner block, so its delimiter is copied out before the block ends, while the file is taken from
 * the reply record afterwards.
 */
#include "GUI/Panes/MergeSource/SChooseSourceDialog.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Panes/MergeSource/SChooseMergeFile.h"
#include "GUI/Utility/SNavigationEventHandler.h"

#include "Toolbox/MDisposeHandle.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MNavReplyRecord.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Navigation/NavMenuItems.h"
#include "Platform/Resources/MacResources.h"

#include <vector>

namespace {

// No automatic translation of the chosen file.
constexpr NavDialogOptionFlags kNoTranslation = 2;

// The kinds of the 'NavM' list as a dialog's item handle; null when the list is missing or
// damaged, so the chooser has no kind pop-up.
NavMenuItemSpecArrayHandle KindItems() {
    Handle resource = GetResource(SChooseSourceDialog::kKindsType, SChooseSourceDialog::kKindsID);
    if (resource == nullptr) return nullptr;
    std::vector<NavMenuItemSpec> items;
    if (NavReadMenuItems(*resource, GetHandleSize(resource), items) != noErr || items.empty())
        return nullptr;
    return NavNewMenuItemArray(items);
}

} // namespace

void SChooseSourceDialog::ChooseSource(SQuilloryDoc* document) {
    NavDialogOptions options;
    LException::ThrowIfOSErr(NavGetDefaultDialogOptions(&options));
    GetIndString(options.windowTitle, kStringsID, kTitleIndex);
    GetIndString(options.actionButtonLabel, kStringsID, kActionLabelIndex);
    options.dialogOptionFlags = kNoTranslation;
    NavMenuItemSpecArrayHandle kinds = KindItems();
    // Owned from here on, so the kinds are disposed of on every way out, a throw included. The
    // owner sits outside the block below because the dialog uses the handle while it runs.
    MDisposeHandle<Handle> ownedKinds(reinterpret_cast<Handle>(kinds));
    options.popupExtension = kinds;

    MNavReplyRecord reply;
    UInt32 delimiter = ',';
    {
        // Lasts for the dialog alone: the block ends before the document is given anything.
        StDesktopDeactivator deactivated;
        SNavigationEventHandler handler;
        SChooseMergeFile chooser(&handler);
        chooser.DoGetFile(reply, &options, nullptr, nullptr);
        delimiter = chooser.GetFieldDelimiter();
    }
    // Checked before the selection is read, since a cancelled dialog has no item to take.
    if (!reply.validRecord) return;

    FSSpec file;
    AEKeyword keyword = 0;
    DescType type = 0;
    Size size = 0;
    // Takes the first chosen item alone, coerced to a file specification.
    LException::ThrowIfOSErr(
        AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type, &file, sizeof file, &size));
    if (document == nullptr) return;
    document->SetFieldDelimiter(char(delimiter));
    document->SetMergeSource(MFileSpec(file));
}
