#pragma once
// The mail-merge wizard: page 0 asks for the kind of source, page 1 lists the address-book
// groups, page 2 chooses a tab- or comma-delimited data file, whose records the preview pages
// through. Finish hands the chosen file's path (UTF-8, as every path here is) to the path
// callback and then calls the finish callback; Cancel calls neither. Before each step that can
// fail the controller records the step's line; a failure sets the error for the rest of the run
// and calls the finish callback at once, so the program logs the line (and a later Finish finds
// the error again and applies nothing).

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/TSharedController.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

class TableViewDocumentFieldsController;
class TableViewGroupsController;

class MailMergeController : public TSharedController<MailMergeController> {
public:
    using FinishCallback = void (*)();
    using HelpCallback = void (*)(int helpId);
    using PathCallback = void (*)(char* path);

    // The longest path handed over is one less, a Linux path; a longer one is refused whole.
    static constexpr size_t kPathBufferSize = 4096;
    enum Page : int { kSourcePage = 0, kGroupsPage = 1, kDataFilePage = 2, kPageCount = 3 };

    // Loads the window and, when every outlet is there, becomes the shared controller (with
    // its two tables' controllers).
    MailMergeController();
    ~MailMergeController() override;
    MailMergeController(const MailMergeController&) = delete;
    MailMergeController& operator=(const MailMergeController&) = delete;

    // A null callback is a failure.
    void setCallback(FinishCallback callback);
    bool setPathCallback(PathCallback callback);
    bool setHelpCallback(HelpCallback callback);
    // Shows the current page and runs the window until Finish or Cancel ends the run.
    bool startModal();

    void onCancel();
    void onBack();
    void onNext();
    void onFinish();
    void onChoose();
    void onHelp();
    void onFirstRecord();
    void onPreviousRecord();
    void onNextRecord();
    void onLastRecord();

    int getCurrentTabViewItemIndex() const { return nCurrentTabViewItemIndex; }
    const std::string& getFileInformation() const { return mPath; }
    bool getTreatFirstRecordAsFieldNames() const;
    int getErrorLine() const { return bError ? nErrorLine : -1; }

    // The preview's cell of the row in the column "FieldName" or "FieldContents", trimmed;
    // empty (and reported) for another column.
    std::string objectValue(const std::string& column, int row);
    int numberOfRowsInTableView() const { return int(fieldNameArray.size()); }

private:
    bool LoadNib();
    void Fail();
    void ShowPage();
    void EnableRecordButtons(bool enabled);
    // The path of the open panel's file; empty when the user cancels.
    std::string RunOpenPanel();
    // Reads the chosen data file into the preview: its first line, separator and names, then
    // its records.
    void ReadDataFile(const std::string& path);
    int getRecords(const std::string& text);
    int reloadTableView();
    void StopModal();

    GtkWindow* window = nullptr;
    GtkNotebook* tabView = nullptr;
    GtkToggleButton* buttonAddressBook = nullptr;
    GtkWidget* buttonFinish = nullptr;
    GtkWidget* buttonFirstRecord = nullptr;
    GtkWidget* buttonPreviousRecord = nullptr;
    GtkWidget* buttonNextRecord = nullptr;
    GtkWidget* buttonLastRecord = nullptr;
    TableViewGroupsController* tableViewGroupsController = nullptr;
    TableViewDocumentFieldsController* tableViewDocumentFieldsController = nullptr;
    GtkEntry* textFieldPath = nullptr;
    GtkLabel* textFieldRecord = nullptr;
    GtkToggleButton* buttonTreatFirstRecord = nullptr;

    int nCurrentTabViewItemIndex = 0;
    int nCurrentRecordIndex = -1;
    int nMaxRecordIndex = -1;
    int nErrorLine = -1;
    bool bError = false;
    FinishCallback onFinishCallback = nullptr;
    HelpCallback onHelpCallback = nullptr;
    PathCallback m_callback = nullptr;
    std::vector<std::string> fieldNameArray;
    std::vector<std::string> fieldValueArray;
    std::string pStringSeparator;
    // The path the path field shows (the field shows it for display).
    std::string mPath;
    BMModalRun mRun;
};
