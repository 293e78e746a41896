/*
 * Drives a two-page wizard: a template is picked from a table on the first page, an export
 * directory on the second. enumerateFolderNames must come first, because it reads the names, loads
 * the window and fills the table that startModalLoop then shows. onNext copies the chosen name out
 * of the list, and onFinish ends the run and calls the finish callback, from which the two getters
 * can be asked for the results. Fail calls that same callback with bError already set, so it also
 * reports errors.
 */
#include "BMCocoa/PublishHTMLWizard/PublishHTMLController.h"

#include "BMCocoa/BMCocoaConstants.h"
#include "BMCocoa/DialogSupport/BMNib.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kLastPage = 1;

// The action is a template argument, so each instance is a plain function with the signature GTK
// calls, and the controller arrives as the user data.
template <void (PublishHTMLController::*Action)()> void Clicked(GtkButton*, gpointer self) {
    (static_cast<PublishHTMLController*>(self)->*Action)();
}

gboolean WindowWillClose(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<PublishHTMLController*>(self)->onCancel();
    return TRUE; // the window stays for the controller to take down
}

// The entries of the folder whose names do not begin with ".", by name; none when the folder
// cannot be listed or a name has no text.
std::optional<std::vector<std::string>> TemplateNames(const char* path) {
    GDir* folder = g_dir_open(path, 0, nullptr);
    if (folder == nullptr) return std::nullopt;
    std::vector<std::string> names;
    bool readable = true;
    while (const gchar* name = g_dir_read_name(folder)) {
        // One bad name spoils the whole listing, but the loop runs on so that the folder is closed
        // in one place.
        if (!g_utf8_validate(name, -1, nullptr) || *name == '\0') readable = false;
        if (name[0] != '.') names.emplace_back(name);
    }
    g_dir_close(folder);
    if (!readable) return std::nullopt;
    // The order is by bytes, so capitals come first: "Zebra" stands before "apple".
    std::sort(names.begin(), names.end());
    return names;
}

// The chosen folder's path: the chooser's one file, which must be a folder.
std::optional<std::string> OnlyFolder(GtkFileChooser* chooser) {
    GSList* files = gtk_file_chooser_get_filenames(chooser);
    std::optional<std::string> folder;
    if (files != nullptr && files->next == nullptr &&
        g_file_test(static_cast<const char*>(files->data), G_FILE_TEST_IS_DIR))
        folder = static_cast<const char*>(files->data);
    g_slist_free_full(files, g_free);
    return folder;
}

} // namespace

PublishHTMLController::PublishHTMLController() {
    mHasApplication = gtk_init_check(nullptr, nullptr);
    // Becomes shared even without a display, so the later calls are reached and can fail with
    // their own line.
    MakeShared();
}

PublishHTMLController::~PublishHTMLController() {
    mRun.Stop();
    if (window != nullptr) gtk_widget_destroy(GTK_WIDGET(window));
    for (CFStringRef result : {mTemplateResult, mDirectoryResult})
        if (result != nullptr) CFRelease(result);
}

void PublishHTMLController::Fail(int line) {
    nErrorLine = line;
    bError = true;
    if (onFinishCallback != nullptr) onFinishCallback();
}

void PublishHTMLController::setCallback(FinishCallback callback) {
    if (callback != nullptr) onFinishCallback = callback;
}

bool PublishHTMLController::setHelpCallback(HelpCallback callback) {
    // A refused callback is no wizard error: bError stays as it was and the finish callback is not
    // called.
    if (callback == nullptr) return false;
    onHelpCallback = callback;
    return true;
}

bool PublishHTMLController::setNewFolderName(const char* name) {
    // Fail returns nothing, so the comma expression reports the error and then yields false.
    if (name == nullptr) return Fail(kLineNewFolderName), false;
    pstrNewFolderName = BMDisplayText(name);
    // An empty name is accepted, but one that had text and lost all of it in BMDisplayText is
    // refused.
    if (*name != '\0' && pstrNewFolderName.empty()) return Fail(kLineNewFolderName), false;
    return true;
}

bool PublishHTMLController::enumerateFolderNames(const char* path) {
    if (path == nullptr) return Fail(kLineEnumerate), false;
    auto names = TemplateNames(path);
    if (!names) return Fail(kLineEnumerate), false;
    // The names are stored before the window is loaded, because FillTable reads them back through
    // numberOfRowsInTableView and objectValue, which fail while mHasFolderNames is false. A failed
    // listing returns earlier and leaves the former names in place.
    pArrayFolderNames = std::move(*names);
    mHasFolderNames = true;
    if (!LoadWindow()) return Fail(kLineEnumerate), false;
    FillTable();
    return true;
}

bool PublishHTMLController::LoadWindow() {
    // The window is loaded once and kept; a later call only says whether it is there.
    if (!mHasApplication || window != nullptr) return window != nullptr;
    GtkBuilder* nib = BMLoadNib("PublishHTMLWizard");
    if (nib == nullptr) return false;
    auto object = [nib](const char* id) { return gtk_builder_get_object(nib, id); };
    GObject *shown = object("window"), *tabs = object("tabView"),
            *table = object("tableViewTemplateFolders"), *caption = object("textFieldFilesSavedIn"),
            *field = object("textFieldExportDirectory"), *finish = object("buttonFinish");
    // The type checks are false for null too, so a missing widget and one of the wrong kind are
    // both caught before a field is set.
    const bool complete = GTK_IS_WINDOW(shown) && GTK_IS_NOTEBOOK(tabs) &&
                          GTK_IS_TREE_VIEW(table) && GTK_IS_WIDGET(caption) &&
                          GTK_IS_ENTRY(field) && GTK_IS_WIDGET(finish);
    if (!complete) {
        if (GTK_IS_WIDGET(shown)) gtk_widget_destroy(GTK_WIDGET(shown));
        g_object_unref(nib);
        return false;
    }
    window = GTK_WINDOW(shown);
    tabView = GTK_NOTEBOOK(tabs);
    tableViewTemplateFolders = GTK_TREE_VIEW(table);
    textFieldFilesSavedIn = GTK_WIDGET(caption);
    textFieldExportDirectory = GTK_ENTRY(field);
    buttonFinish = GTK_WIDGET(finish);
    // Next is optional, as it is needed only for the first focus.
    GObject* next = object("buttonNext");
    mButtonNext = GTK_IS_WIDGET(next) ? GTK_WIDGET(next) : nullptr;
    using C = PublishHTMLController;
    gtk_builder_add_callback_symbols(
        nib, "onNext", G_CALLBACK(Clicked<&C::onNext>), "onBack", G_CALLBACK(Clicked<&C::onBack>),
        "onChooseExportDirectory", G_CALLBACK(Clicked<&C::onChooseExportDirectory>), "onFinish",
        G_CALLBACK(Clicked<&C::onFinish>), "onCancel", G_CALLBACK(Clicked<&C::onCancel>), "onHelp",
        G_CALLBACK(Clicked<&C::onHelp>), "windowWillClose", G_CALLBACK(WindowWillClose), nullptr);
    gtk_builder_connect_signals(nib, this);
    g_object_unref(nib);
    return true;
}

void PublishHTMLController::FillTable() {
    GtkListStore* rows = gtk_list_store_new(1, G_TYPE_STRING);
    for (int row = 0, count = numberOfRowsInTableView(); row < count; ++row)
        gtk_list_store_insert_with_values(rows, nullptr, -1, 0, objectValue(row).c_str(), -1);
    gtk_tree_view_set_model(tableViewTemplateFolders, GTK_TREE_MODEL(rows));
    g_object_unref(rows);
    if (gtk_tree_view_get_n_columns(tableViewTemplateFolders) == 0)
        gtk_tree_view_append_column(tableViewTemplateFolders,
                                    gtk_tree_view_column_new_with_attributes(
                                        "", gtk_cell_renderer_text_new(), "text", 0, nullptr));
}

int PublishHTMLController::numberOfRowsInTableView() {
    if (!mHasFolderNames) return Fail(kLineNumberOfRows), 0;
    return int(pArrayFolderNames.size());
}

std::string PublishHTMLController::objectValue(int row) {
    if (!mHasFolderNames || row < 0 || size_t(row) >= pArrayFolderNames.size())
        return Fail(kLineRowValue), std::string();
    return pArrayFolderNames[size_t(row)];
}

bool PublishHTMLController::startModalLoop() {
    if (!mHasApplication || window == nullptr) return Fail(kLineStartModal), false;
    ShowPage(nCurrentTabViewItemIndex);
    // The first focus goes to Next, not to the list, which would choose its first row as it
    // took the focus: the user chooses the template.
    if (mButtonNext != nullptr) gtk_window_set_focus(window, mButtonNext);
    // With nothing selected, onNext stays on the page until the user picks a row.
    gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(tableViewTemplateFolders));
    mRun.Run(window);
    return true;
}

void PublishHTMLController::ShowPage(int page) {
    nCurrentTabViewItemIndex = page;
    gtk_notebook_set_current_page(tabView, page);
}

void PublishHTMLController::onNext() {
    if (tableViewTemplateFolders == nullptr) return Fail(kLineNext);
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    // No selection is not an error: the page just stays and an earlier template is kept.
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(tableViewTemplateFolders),
                                         &model, &iter))
        return;
    // Forgotten first so that a row outside the list leaves no old choice behind.
    mHasTemplate = false;
    pstrTemplateFolderName.clear();
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    // FillTable added the rows in list order, so the row number is the index: with "Blue" and
    // "Green", row 1 gives "Green".
    const int row = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    if (!mHasFolderNames || row < 0 || size_t(row) >= pArrayFolderNames.size())
        return Fail(kLineNext);
    pstrTemplateFolderName = pArrayFolderNames[size_t(row)];
    mHasTemplate = true;
    if (tabView == nullptr || nCurrentTabViewItemIndex >= kLastPage) return Fail(kLineNext);
    ShowPage(nCurrentTabViewItemIndex + 1);
}

void PublishHTMLController::onBack() {
    if (tabView == nullptr || nCurrentTabViewItemIndex <= 0 ||
        nCurrentTabViewItemIndex > gtk_notebook_get_n_pages(tabView) - 1)
        return Fail(kLineBack);
    ShowPage(nCurrentTabViewItemIndex - 1);
}

void PublishHTMLController::onChooseExportDirectory() {
    if (window == nullptr) return Fail(kLineChooseDirectory);
    GtkWidget* panel = gtk_file_chooser_dialog_new(
        "Choose Directory", window, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Cancel",
        GTK_RESPONSE_CANCEL, "Choose", GTK_RESPONSE_ACCEPT, nullptr);
    if (panel == nullptr) return Fail(kLineChooseDirectory);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(panel);
    gtk_file_chooser_set_select_multiple(chooser, FALSE);
    gtk_file_chooser_set_current_folder(chooser, g_get_home_dir());
    // The panel runs in the bundle's modal run, so the program's windows keep drawing.
    struct Answer {
        BMModalRun run;
        int response = GTK_RESPONSE_CANCEL;
    } answer;
    // The handler writes to a local, which is valid because the panel is run and destroyed before
    // this function returns.
    g_signal_connect(panel, "response", G_CALLBACK(+[](GtkDialog*, int response, gpointer data) {
                         auto* waiting = static_cast<Answer*>(data);
                         waiting->response = response;
                         waiting->run.Stop();
                     }),
                     &answer);
    answer.run.Run(GTK_WINDOW(panel));
    const bool confirmed = answer.response == GTK_RESPONSE_ACCEPT;
    // Must be read before the panel is destroyed, since the chooser is the panel.
    const std::optional<std::string> folder =
        confirmed ? OnlyFolder(chooser) : std::optional<std::string>();
    gtk_widget_destroy(panel);
    if (!confirmed) return;
    if (!folder) return Fail(kLineChooseDirectory);
    gtk_widget_set_sensitive(textFieldFilesSavedIn, TRUE);
    gtk_widget_set_sensitive(GTK_WIDGET(textFieldExportDirectory), TRUE);
    gtk_widget_set_sensitive(buttonFinish, TRUE);
    // The root's path ends in its "/", which the new folder's name brings again.
    const std::string base = *folder == "/" ? std::string() : *folder;
    // No separator is added here, so the new folder's name has to bring it: "/srv" and "/Site"
    // give "/srv/Site", and the root gives "/Site".
    gtk_entry_set_text(textFieldExportDirectory, (base + pstrNewFolderName).c_str());
}

void PublishHTMLController::onFinish() {
    if (!mHasApplication || window == nullptr) {
        bError = true;
        if (onFinishCallback != nullptr) onFinishCallback();
        return;
    }
    mRun.Stop();
    gtk_widget_hide(GTK_WIDGET(window));
    // Called after the run is stopped and the window hidden; the getters still work, since they
    // read the copied template name and the entry, not the list cleared below.
    if (onFinishCallback != nullptr) onFinishCallback();
    pArrayFolderNames.clear();
    mHasFolderNames = false;
}

void PublishHTMLController::onCancel() {
    if (!mHasApplication) return Fail(kLineCancel);
    mRun.Stop();
    // The list is gone after a cancel, as after a finish, so enumerateFolderNames has to run again
    // before the next startModalLoop. The finish callback is not called.
    pArrayFolderNames.clear();
    mHasFolderNames = false;
    if (window != nullptr) gtk_widget_hide(GTK_WIDGET(window));
}

void PublishHTMLController::onHelp() {
    if (onHelpCallback == nullptr) {
        bError = true;
        if (onFinishCallback != nullptr) onFinishCallback();
        return;
    }
    onHelpCallback(nHelpIDPublishHTML);
}

CFStringRef PublishHTMLController::Keep(CFStringRef& slot, const std::string& utf8) {
    CFStringRef made = CFStringCreateFromUTF8(utf8);
    // The slot owns the string, so a result lasts until the same getter makes the next one or the
    // controller is deleted.
    if (slot != nullptr) CFRelease(slot);
    slot = made;
    return made;
}

CFStringRef PublishHTMLController::getTemplateFolder() {
    if (!mHasTemplate) {
        // Only the flag is set, because Fail would call the finish callback again when that
        // callback is the one asking.
        bError = true;
        return nullptr;
    }
    return Keep(mTemplateResult, pstrTemplateFolderName);
}

CFStringRef PublishHTMLController::getExportDirectory() {
    const char* text =
        textFieldExportDirectory != nullptr ? gtk_entry_get_text(textFieldExportDirectory) : "";
    if (text == nullptr || *text == '\0') {
        bError = true;
        return nullptr;
    }
    return Keep(mDirectoryResult, text);
}
