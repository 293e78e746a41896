/*
 * Drives a three-page GTK wizard that loads a delimited file and previews it one record at a time.
 * onChoose gets a path from RunOpenPanel and ReadDataFile turns the file into UTF-8, then has
 * MailMergeData find the separator, the field names and the values. The values lie in one flat
 * array, record after record, and nCurrentRecordIndex picks the stretch that objectValue and
 * reloadTableView show. Both record indexes are -1 while no record is loaded. Each step sets
 * nErrorLine before it can call Fail, because the callback Fail runs may read the line at once.
 */
#include "BMCocoa/MergeMailWizard/MailMergeController.h"

#include "BMCocoa/BMCocoaConstants.h"
#include "BMCocoa/DialogSupport/BMNib.h"
#include "BMCocoa/MergeMailWizard/MailMergeData.h"
#include "BMCocoa/MergeMailWizard/TableViewDocumentFieldsController.h"
#include "BMCocoa/MergeMailWizard/TableViewGroupsController.h"
#include "Platform/CoreFoundation/CFString.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// The action is a template argument, so the lambda captures nothing and can become a plain C
// callback. The swapped connection passes the controller first, in place of the button.
template <void (MailMergeController::*Action)()>
void Connect(GObject* object, MailMergeController* self) {
    g_signal_connect_swapped(object, "clicked",
                             G_CALLBACK(+[](MailMergeController* c) { (c->*Action)(); }), self);
}

// The file's text as UTF-8: a file that is UTF-8 as it stands, any other read as Mac Roman.
std::string TextOfFile(const char* bytes, size_t length) {
    if (g_utf8_validate(bytes, gssize(length), nullptr)) return std::string(bytes, length);
    // Converts piece by piece between NULs. For the three bytes a, NUL, b the first piece ends at
    // 1 and a NUL is added; the second runs from 2 to 3 and adds none, and from becomes 4, which
    // ends the loop. The strlen relies on the NUL that g_file_get_contents puts after the data.
    std::string text;
    // Mac Roman strings end at a NUL; a NUL of the file stays one.
    for (size_t from = 0; from <= length;) {
        const size_t end = std::min(length, from + std::strlen(bytes + from));
        const std::string piece(bytes + from, end - from);
        if (CFStringRef string =
                CFStringCreateWithCString(nullptr, piece.c_str(), kCFStringEncodingMacRoman)) {
            text += CFStringToUTF8(string);
            CFRelease(string);
        }
        if (end < length) text += '\0';
        from = end + 1;
    }
    return text;
}

std::string DocumentsFolder() {
    // GLib gives null when no documents folder is configured, and a configured one may not exist;
    // both fall back to the home folder.
    const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    return documents != nullptr && g_file_test(documents, G_FILE_TEST_IS_DIR) ? documents
                                                                              : g_get_home_dir();
}

} // namespace

MailMergeController::MailMergeController() {
    if (LoadNib()) {
        // The record buttons and Finish stay off until a file has been read. Only a fully loaded
        // window is shared.
        EnableRecordButtons(false);
        MakeShared();
    } else {
        bError = true;
    }
}

MailMergeController::~MailMergeController() {
    mRun.Stop();
    if (window != nullptr) gtk_widget_destroy(GTK_WIDGET(window));
}

bool MailMergeController::LoadNib() {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    GtkBuilder* nib = BMLoadNib("MergeMailWizard");
    if (nib == nullptr) return false;
    auto object = [nib](const char* id) { return gtk_builder_get_object(nib, id); };
    // The widgets stay in locals until all are checked, so a failed load leaves window null and
    // the destructor has nothing to destroy.
    GObject *win = object("window"), *tabs = object("tabView"),
            *addressBook = object("buttonAddressBook"), *finish = object("buttonFinish"),
            *first = object("buttonFirstRecord"), *previous = object("buttonPreviousRecord"),
            *next = object("buttonNextRecord"), *last = object("buttonLastRecord"),
            *groups = object("tableViewGroups"), *fields = object("tableViewDocumentFields"),
            *path = object("textFieldPath"), *record = object("textFieldRecord"),
            *firstRecord = object("buttonTreatFirstRecord");
    const char* actions[] = {"buttonCancel", "buttonBack", "buttonNext", "buttonChoose",
                             "buttonHelp"};
    // The GTK_IS checks are false for null as well, so a missing widget and one of the wrong type
    // both end the load.
    bool complete = GTK_IS_WINDOW(win) && GTK_IS_NOTEBOOK(tabs) &&
                    GTK_IS_TOGGLE_BUTTON(addressBook) && GTK_IS_BUTTON(finish) &&
                    GTK_IS_BUTTON(first) && GTK_IS_BUTTON(previous) && GTK_IS_BUTTON(next) &&
                    GTK_IS_BUTTON(last) && GTK_IS_TREE_VIEW(groups) && GTK_IS_TREE_VIEW(fields) &&
                    GTK_IS_ENTRY(path) && GTK_IS_LABEL(record) && GTK_IS_TOGGLE_BUTTON(firstRecord);
    for (const char* id : actions)
        complete = complete && GTK_IS_BUTTON(object(id));
    if (!complete) {
        if (GTK_IS_WIDGET(win)) gtk_widget_destroy(GTK_WIDGET(win));
        g_object_unref(nib);
        return false;
    }
    window = GTK_WINDOW(win);
    tabView = GTK_NOTEBOOK(tabs);
    buttonAddressBook = GTK_TOGGLE_BUTTON(addressBook);
    buttonFinish = GTK_WIDGET(finish);
    buttonFirstRecord = GTK_WIDGET(first);
    buttonPreviousRecord = GTK_WIDGET(previous);
    buttonNextRecord = GTK_WIDGET(next);
    buttonLastRecord = GTK_WIDGET(last);
    textFieldPath = GTK_ENTRY(path);
    textFieldRecord = GTK_LABEL(record);
    buttonTreatFirstRecord = GTK_TOGGLE_BUTTON(firstRecord);
    tableViewGroupsController = new TableViewGroupsController(GTK_TREE_VIEW(groups));
    tableViewDocumentFieldsController =
        new TableViewDocumentFieldsController(GTK_TREE_VIEW(fields));

    using C = MailMergeController;
    Connect<&C::onCancel>(object("buttonCancel"), this);
    Connect<&C::onBack>(object("buttonBack"), this);
    Connect<&C::onNext>(object("buttonNext"), this);
    Connect<&C::onChoose>(object("buttonChoose"), this);
    Connect<&C::onHelp>(object("buttonHelp"), this);
    Connect<&C::onFinish>(finish, this);
    Connect<&C::onFirstRecord>(first, this);
    Connect<&C::onPreviousRecord>(previous, this);
    Connect<&C::onNextRecord>(next, this);
    Connect<&C::onLastRecord>(last, this);
    // Closing the window is Cancel.
    g_signal_connect(window, "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                         static_cast<MailMergeController*>(self)->onCancel();
                         // TRUE keeps GTK from destroying the window, which StopModal has only
                         // hidden and which can be run again.
                         return TRUE;
                     }),
                     this);
    g_object_unref(nib);
    return true;
}

// Callers set nErrorLine first. Later steps go on overwriting it while bError stays set, so the
// line of this failure is sure to be there only during the callback.
void MailMergeController::Fail() {
    bError = true;
    if (onFinishCallback != nullptr) onFinishCallback();
}

void MailMergeController::setCallback(FinishCallback callback) {
    nErrorLine = __LINE__;
    // On null an earlier callback is kept, and Fail calls that one. The groups table gets the same
    // callback as the wizard.
    if (callback == nullptr) return Fail();
    onFinishCallback = callback;
    tableViewGroupsController->setCallback(callback);
}

bool MailMergeController::setPathCallback(PathCallback callback) {
    // A null is answered with false only: no error is set, and an earlier callback stays.
    if (callback == nullptr) return false;
    m_callback = callback;
    return true;
}

bool MailMergeController::setHelpCallback(HelpCallback callback) {
    if (callback == nullptr) return false;
    onHelpCallback = callback;
    return true;
}

bool MailMergeController::getTreatFirstRecordAsFieldNames() const {
    return gtk_toggle_button_get_active(buttonTreatFirstRecord);
}

void MailMergeController::ShowPage() {
    gtk_notebook_set_current_page(tabView, nCurrentTabViewItemIndex);
}

// Finish is switched together with the four record buttons, so it cannot be pressed before
// ReadDataFile has reached its end.
void MailMergeController::EnableRecordButtons(bool enabled) {
    for (GtkWidget* button : {buttonFinish, buttonFirstRecord, buttonPreviousRecord,
                              buttonNextRecord, buttonLastRecord})
        gtk_widget_set_sensitive(button, enabled);
}

bool MailMergeController::startModal() {
    nErrorLine = __LINE__;
    if (window == nullptr) return Fail(), false;
    // The page index is not reset here, so a further run opens on the page where the last one
    // stopped.
    ShowPage();
    mRun.Run(window);
    return true;
}

void MailMergeController::StopModal() {
    mRun.Stop();
    gtk_widget_hide(GTK_WIDGET(window));
}

void MailMergeController::onCancel() {
    StopModal();
}

// From page 0 the address book leads to 1, while the data file adds one here and one below and
// leads to 2. Next on page 2 is a failure.
void MailMergeController::onNext() {
    nErrorLine = __LINE__;
    if (tabView == nullptr) return Fail();
    if (nCurrentTabViewItemIndex == kSourcePage) {
        nErrorLine = __LINE__;
        if (buttonAddressBook == nullptr) return Fail();
        // The data file skips the groups page.
        if (!gtk_toggle_button_get_active(buttonAddressBook)) ++nCurrentTabViewItemIndex;
    }
    nErrorLine = __LINE__;
    if (nCurrentTabViewItemIndex >= kPageCount - 1) return Fail();
    ++nCurrentTabViewItemIndex;
    ShowPage();
}

void MailMergeController::onBack() {
    nErrorLine = __LINE__;
    // Back on the first page is a failure, not a step that does nothing. From page 2 the index is
    // first set to 1 and then lowered to 0.
    if (tabView == nullptr || nCurrentTabViewItemIndex == kSourcePage ||
        nCurrentTabViewItemIndex >= kPageCount)
        return Fail();
    // Back from the data file skips the groups page too.
    if (nCurrentTabViewItemIndex == kPageCount - 1) nCurrentTabViewItemIndex = kPageCount - 2;
    --nCurrentTabViewItemIndex;
    ShowPage();
}

std::string MailMergeController::RunOpenPanel() {
    GtkWidget* panel = gtk_file_chooser_dialog_new(
        "Choose Data Source", window, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
        "Choose", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(panel);
    gtk_file_chooser_set_select_multiple(chooser, FALSE);
    GtkFileFilter* types = gtk_file_filter_new();
    gtk_file_filter_set_name(types, "Comma-separated and text files (csv, txt)");
    // The patterns are case-sensitive, hence the bracketed pairs; they admit the same two
    // extensions that MailMergeData::Separator accepts in either case.
    gtk_file_filter_add_pattern(types, "*.[Cc][Ss][Vv]");
    gtk_file_filter_add_pattern(types, "*.[Tt][Xx][Tt]");
    gtk_file_chooser_add_filter(chooser, types);
    gtk_file_chooser_set_current_folder(chooser, DocumentsFolder().c_str());

    // The panel runs in a modal run of its own, so the program's windows keep drawing.
    struct Answer {
        BMModalRun run;
        int response = GTK_RESPONSE_NONE;
    } answer;
    // The handler writes into the local answer, which must therefore stay in scope as long as the
    // panel can respond; the panel is destroyed before this method returns.
    g_signal_connect(panel, "response", G_CALLBACK(+[](GtkDialog*, int response, gpointer data) {
                         auto* a = static_cast<Answer*>(data);
                         a->response = response;
                         a->run.Stop();
                     }),
                     &answer);
    answer.run.Run(GTK_WINDOW(panel));
    std::string path;
    // Any response other than Accept leaves the path empty, which onChoose takes as a cancel.
    if (answer.response == GTK_RESPONSE_ACCEPT) {
        GSList* files = gtk_file_chooser_get_filenames(chooser);
        // Exactly one file.
        if (files != nullptr && files->next == nullptr)
            path = static_cast<const char*>(files->data);
        // The list and its strings belong to the caller, so both are freed, after the path has
        // been copied.
        g_slist_free_full(files, g_free);
    }
    gtk_widget_destroy(panel);
    return path;
}

void MailMergeController::onChoose() {
    const std::string path = RunOpenPanel();
    // A cancelled panel leaves the earlier file and its preview as they were.
    if (path.empty()) return;
    ReadDataFile(path);
}

void MailMergeController::ReadDataFile(const std::string& path) {
    // The old position is dropped and the buttons are turned off first, so that an early return
    // below leaves Finish disabled.
    nCurrentRecordIndex = nMaxRecordIndex = -1;
    EnableRecordButtons(false);
    mPath = path;
    // The entry needs valid UTF-8, which a file name need not be, so it gets a display form while
    // mPath keeps the exact bytes for opening and handing over.
    gchar* shown = g_filename_display_name(path.c_str());
    gtk_entry_set_text(textFieldPath, shown);
    g_free(shown);

    nErrorLine = __LINE__;
    gchar* bytes = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(path.c_str(), &bytes, &length, nullptr)) return Fail();
    const std::string text = TextOfFile(bytes, length);
    g_free(bytes);

    nErrorLine = __LINE__;
    const std::optional<std::string> firstLine = MailMergeData::FirstLine(text);
    if (!firstLine) return Fail();
    // The line is set anew for each step, so an unreadable file, a missing first line and an
    // unsupported extension can be told apart.
    nErrorLine = __LINE__;
    const std::optional<std::string> separator = MailMergeData::Separator(path, *firstLine);
    if (!separator) return Fail();
    pStringSeparator = *separator;

    // For "a,b", line end, "1,2" a names line gives the fields a and b with one record; otherwise
    // the fields are Field1 and Field2, and the first line is also the first of two records. The
    // names must be set before getRecords, which takes their number as the size of a record.
    const bool namesLine = getTreatFirstRecordAsFieldNames();
    fieldNameArray = MailMergeData::FieldNames(*firstLine, pStringSeparator, namesLine);
    const std::string records(namesLine ? MailMergeData::AfterFirstLine(text)
                                        : std::string_view(text));
    // A reading that stops part-way still shows the records before the line that stopped it.
    getRecords(records);
    reloadTableView();
    EnableRecordButtons(true);
}

int MailMergeController::getRecords(const std::string& text) {
    fieldValueArray.clear();
    nErrorLine = __LINE__;
    MailMergeData::Records read =
        MailMergeData::ReadRecords(text, pStringSeparator, fieldNameArray.size());
    // Only the values are moved out; count and complete are still read below. With no records the
    // current index keeps the -1 set by ReadDataFile and the maximum becomes -1 too.
    fieldValueArray = std::move(read.values);
    if (read.count > 0) nCurrentRecordIndex = 0;
    nMaxRecordIndex = read.count - 1;
    if (!read.complete) return Fail(), -1;
    return 0;
}

std::string MailMergeController::objectValue(const std::string& column, int row) {
    nErrorLine = __LINE__;
    if (row < 0 || row >= numberOfRowsInTableView()) return Fail(), std::string();
    // The arrays keep the text as read; trimming is done only for display.
    if (column == "FieldName")
        return std::string(MailMergeData::Trimmed(fieldNameArray[size_t(row)]));
    nErrorLine = __LINE__;
    if (column != "FieldContents") return Fail(), std::string();
    // No record read shows no values.
    const long at = long(nCurrentRecordIndex) * long(fieldNameArray.size()) + row;
    // With three fields, row 1 of the third record (index 2) is value 2 * 3 + 1 = 7. The product
    // is taken as long so that it is not limited to the range of int.
    if (nCurrentRecordIndex < 0 || at >= long(fieldValueArray.size())) return {};
    return std::string(MailMergeData::Trimmed(fieldValueArray[size_t(at)]));
}

int MailMergeController::reloadTableView() {
    nErrorLine = __LINE__;
    if (tableViewDocumentFieldsController == nullptr || textFieldRecord == nullptr)
        return Fail(), -1;
    GtkListStore* rows = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
    for (int row = 0; row < numberOfRowsInTableView(); ++row)
        gtk_list_store_insert_with_values(rows, nullptr, -1, 0,
                                          objectValue("FieldName", row).c_str(), 1,
                                          objectValue("FieldContents", row).c_str(), -1);
    // The tree view takes its own reference to the new store, so the one held here is released and
    // the store goes when the next reload replaces it.
    gtk_tree_view_set_model(tableViewDocumentFieldsController->tableView(), GTK_TREE_MODEL(rows));
    g_object_unref(rows);
    char label[64];
    // Indexes count from 0 and the label from 1; with both at -1 it reads "Record 0 out of 0".
    std::snprintf(label, sizeof label, "Record %d out of %d", nCurrentRecordIndex + 1,
                  nMaxRecordIndex + 1);
    gtk_label_set_text(textFieldRecord, label);
    return 0;
}

void MailMergeController::onFirstRecord() {
    if (nCurrentRecordIndex == 0 || nMaxRecordIndex < 0) return;
    nCurrentRecordIndex = 0;
    reloadTableView();
}

void MailMergeController::onPreviousRecord() {
    if (nCurrentRecordIndex <= 0) return;
    --nCurrentRecordIndex;
    reloadTableView();
}

void MailMergeController::onNextRecord() {
    // Covers the last record and, as -1 against -1, the case of no records.
    if (nCurrentRecordIndex >= nMaxRecordIndex) return;
    ++nCurrentRecordIndex;
    reloadTableView();
}

void MailMergeController::onLastRecord() {
    if (nCurrentRecordIndex == nMaxRecordIndex) return;
    nCurrentRecordIndex = nMaxRecordIndex;
    reloadTableView();
}

void MailMergeController::onFinish() {
    nErrorLine = __LINE__;
    // The whole path or none: a path cut short would name another file.
    if (mPath.size() >= kPathBufferSize) return Fail();
    // The callback takes a writable char pointer, so it gets a copy and not the memory of mPath. A
    // path of at most 4095 bytes leaves at least one of the zeros in place as its end. The buffer
    // is gone once this method returns, so a callback that needs the path later has to copy it.
    std::array<char, kPathBufferSize> buffer{};
    std::memcpy(buffer.data(), mPath.data(), mPath.size());
    nErrorLine = __LINE__;
    if (m_callback == nullptr) return Fail();
    m_callback(buffer.data());
    nErrorLine = __LINE__;
    // The path has already been handed over by now. A failure at any step here leaves the window
    // open, since StopModal comes last.
    if (onFinishCallback == nullptr) return Fail();
    onFinishCallback();
    StopModal();
}

void MailMergeController::onHelp() {
    nErrorLine = __LINE__;
    if (onHelpCallback == nullptr) return Fail();
    onHelpCallback(nHelpIDMailMerge);
}
