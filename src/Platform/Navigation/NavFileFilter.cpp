/*
 * Limits an open dialog's list to the files that the program wants. InstallFilter puts a custom
 * GTK filter on the chooser, which then calls Accepts for a file; that tests the Finder type
 * against the type list first and asks the program's object filter last.
 */
#include "Platform/Navigation/NavDialogRecord.h"

#include "Platform/Files/Files.h"

#include <algorithm>

namespace {

// Judges one file of the list; folders are always listed by the chooser itself.
gboolean Accepts(const GtkFileFilterInfo* file, gpointer data) {
    const auto* dialog = static_cast<NavDialogRef>(data);
    if (file->filename == nullptr) return false;
    FSRef ref;
    Boolean isFolder = false;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(file->filename), &ref, &isFolder) != noErr)
        return false;
    if (isFolder) return true;
    NavFileOrFolderInfo info = {};
    info.visible = true;
    FSSpec spec;
    FSCatalogInfo catalog = {};
    if (FSGetCatalogInfo(&ref, kFSCatInfoDataSizes, &catalog, nullptr, &spec, nullptr) == noErr) {
        // The field has 32 bits, so a larger file is reported as 0xFFFFFFFF. Without the limit 5
        // GiB would wrap to 1 GiB.
        info.fileAndFolder.fileInfo.dataSize =
            UInt32(std::min<UInt64>(catalog.dataLogicalSize, 0xFFFFFFFF));
        FSpGetFInfo(&spec, &info.fileAndFolder.fileInfo.finderInfo);
    }
    // If the catalog could not be read, the type is still 0 here, which a type list without a 0
    // entry rejects.
    const OSType type = info.fileAndFolder.fileInfo.finderInfo.fdType;
    if (!dialog->types.empty() &&
        std::find(dialog->types.begin(), dialog->types.end(), type) == dialog->types.end())
        return false;
    if (dialog->filterProc == nullptr) return true;
    AEDesc item = {typeNull, nullptr};
    if (AECreateDesc(typeFSRef, &ref, sizeof ref, &item) != noErr) return false;
    const Boolean shown =
        dialog->filterProc(&item, &info, dialog->callBackUD, kNavFilteringBrowserList);
    AEDisposeDesc(&item);
    return shown;
}

} // namespace

void NavDialogs::InstallFilter(NavDialogRef dialog) {
    if (dialog->types.empty() && dialog->filterProc == nullptr) return;
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->dialog);
    // Each call makes a new filter, so that the chooser judges its files again after a change of
    // kind. The old one is removed once the new one is in use.
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, "Documents");
    gtk_file_filter_add_custom(filter, GTK_FILE_FILTER_FILENAME, Accepts, dialog, nullptr);
    gtk_file_chooser_add_filter(chooser, filter);
    gtk_file_chooser_set_filter(chooser, filter);
    if (dialog->filter != nullptr) gtk_file_chooser_remove_filter(chooser, dialog->filter);
    dialog->filter = filter;
}
