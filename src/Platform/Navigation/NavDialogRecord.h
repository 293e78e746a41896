#pragma once
// The record behind a NavDialogRef: the GTK dialog, the program's callbacks and what the user
// chose. Private to this folder and its tests.

#include "Platform/Navigation/Navigation.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

struct OpaqueNavDialogRef {
    enum class Kind { GetFile, ChooseFile, PutFile, AskReplace, AskSaveChanges, AskDiscardChanges };

    Kind kind = Kind::GetFile;
    GtkWidget* dialog = nullptr; // owned: a GtkFileChooserDialog or GtkMessageDialog
    // The save dialog's format menu or the open dialog's kind menu (a GtkComboBoxText), or null.
    GtkWidget* formats = nullptr;
    GtkFileFilter* filter = nullptr; // the filter installed, owned by the chooser
    // The save dialog's "Stationery" check box, shown when the options allow stationery.
    bool allowStationery = false;
    GtkWidget* stationeryBox = nullptr;

    NavEventUPP eventProc = nullptr;
    NavPreviewUPP previewProc = nullptr;
    // The open dialog's preview area (a drawing area owned by the chooser) when the program
    // previews files, else null.
    GtkWidget* preview = nullptr;
    NavObjectFilterUPP filterProc = nullptr;
    void* callBackUD = nullptr;
    std::vector<OSType> types; // files of these types are listed; all when empty

    OSType fileType = 0;
    OSType fileCreator = 0;
    // The entries of the format menu (the application's own format first) or of the kind menu.
    std::vector<NavMenuItemSpec> formatItems;

    gint acceptResponse = GTK_RESPONSE_ACCEPT; // the default button's response
    bool running = false;                      // the nested loop is up
    bool inRun = false; // within NavDialogRun, callbacks after the loop included
    bool disposeWhenDone = false;
    guint startSource = 0;  // the source that is still to send kNavCBStart
    guint pendingPress = 0; // the source of a press queued by PressLater
    bool ended = false;
    NavUserAction userAction = kNavUserActionNone;
    // Taken when the user ends the dialog.
    std::vector<std::string> chosenPaths;
    std::string folderPath;
    std::string typedName; // UTF-8
    bool replacing = false;
    bool stationery = false;          // the save dialog's "Stationery" box was checked
    bool selectionIsFileSpec = false; // NavPutFile: the selection names the file to save
};

namespace NavDialogs {

// Whether GTK could be started on a display.
bool HaveDisplay();
// Sends the message to the dialog's event callback, when it has one.
void Notify(NavDialogRef dialog, NavEventCallbackMessage message, void* param = nullptr);
// Runs the dialog's nested loop until the user ends it, with null events to the callback;
// answers the GTK response.
gint RunNested(NavDialogRef dialog);
// Frees the record and its widgets.
void Destroy(NavDialogRef dialog);

// The file-system reference of a path, as a descriptor; false when the File Manager cannot
// name the item.
bool MakeRefDesc(const std::string& path, AEDesc& desc);
// The POSIX path of a folder or file descriptor ('fsrf', 'fss ' or anything coercible).
bool PathOfDesc(const AEDesc& desc, std::string& path);

// The save dialog, its format menu the application's own format (named after the client or
// the application) and then the extra formats.
OSErr MakePutDialog(const NavDialogCreationOptions* options, OSType fileType, OSType fileCreator,
                    NavEventUPP eventProc, void* callBackUD,
                    const std::vector<NavMenuItemSpec>& extraFormats, NavDialogRef* made);
NavMenuItemSpec FormatItem(OSType creator, OSType type, const std::string& macName);

// The open dialog, its kind menu the given items (none: no menu).
OSErr MakeGetDialog(const NavDialogCreationOptions* options, NavTypeListHandle types,
                    NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                    void* callBackUD, const std::vector<NavMenuItemSpec>& kinds,
                    NavDialogRef* made);
// The items of a popupExtension handle of menu-item records.
std::vector<NavMenuItemSpec> ItemsOfHandle(NavMenuItemSpecArrayHandle items);

// The size of the open dialog's preview area.
constexpr SInt16 kPreviewWidth = 180;
constexpr SInt16 kPreviewHeight = 180;
// Gives an open dialog with a preview callback its preview area: on each preview the chooser
// asks for, the callback draws into the area's port, current and white, and the area shows
// what it drew when it answers true and is hidden when it answers false.
void InstallPreview(NavDialogRef dialog);
// The pixels of the preview area (the dialog's), null without one.
cairo_surface_t* PreviewSurface(NavDialogRef dialog);

// Installs the filter that runs the type list and the program's object filter, in place of the
// one installed before, so the chooser judges its list anew.
void InstallFilter(NavDialogRef dialog);

OSErr FillReply(NavDialogRef dialog, NavReplyRecord* reply);

// Asks whether to replace the existing file at the path; the question's steps reach the save
// dialog's callback with the question as their context.
bool AskReplace(NavDialogRef saveDialog, const std::string& path);
// Ends a running dialog as a click on the button of the response would, from the main loop.
void PressLater(NavDialogRef dialog, gint response);

} // namespace NavDialogs
