#pragma once
// The publish-as-HTML wizard: page 1 lists the templates of the project's type (the entries of
// the templates folder not beginning with "."), page 2 chooses the folder that receives the
// pages, shown as its path followed by the new folder's name. Finish ends the run and calls the
// application's finish callback, which reads the chosen template and the destination back;
// Cancel ends it without the callback. A failure sets the error line and calls the finish
// callback, so the application logs it and publishes nothing; once set, the error stays.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/TSharedController.h"
#include "Platform/CoreFoundation/CFString.h"

#include <string>
#include <vector>

class PublishHTMLController : public TSharedController<PublishHTMLController> {
public:
    using FinishCallback = void (*)();
    using HelpCallback = void (*)(int helpId);

    // The error lines, by the operation that meets the failure.
    enum : int {
        kLineStartModal = 64,
        kLineNewFolderName = 115,
        kLineEnumerate = 198,
        kLineCancel = 235,
        kLineBack = 265,
        kLineNext = 318,
        kLineChooseDirectory = 435,
        kLineNumberOfRows = 476,
        kLineRowValue = 501,
    };

    // Becomes the shared controller; the window comes with enumerateFolderNames.
    PublishHTMLController();
    ~PublishHTMLController() override;

    // A null callback is ignored.
    void setCallback(FinishCallback callback);
    // False for a null callback.
    bool setHelpCallback(HelpCallback callback);
    // The name of the folder to create, "/" first; UTF-8 (other bytes read as Mac Roman).
    bool setNewFolderName(const char* name);
    // Lists the templates in the folder at the UTF-8 path and loads the window.
    bool enumerateFolderNames(const char* path);
    // Runs the window until Finish or Cancel; false without a window.
    bool startModalLoop();

    void onNext();
    void onBack();
    void onChooseExportDirectory();
    void onFinish();
    void onCancel();
    void onHelp();

    // The table's data source: the template names.
    int numberOfRowsInTableView();
    std::string objectValue(int row);

    // The error line when an error is set, else -1. An error set where no line applies reads
    // as line 0, so that the application sees it and stops its publish.
    int getErrorLine() const { return !bError ? -1 : nErrorLine >= 0 ? nErrorLine : 0; }
    // The chosen template's name, owned by the controller; null (and an error) without one.
    CFStringRef getTemplateFolder();
    // The destination shown, owned by the controller; null (and an error) without one.
    CFStringRef getExportDirectory();

private:
    void Fail(int line);
    bool LoadWindow();
    void FillTable();
    void ShowPage(int page);
    // Keeps the string in the slot as the controller's result (the one before is released).
    static CFStringRef Keep(CFStringRef& slot, const std::string& utf8);

    GtkWindow* window = nullptr;
    GtkNotebook* tabView = nullptr;
    GtkTreeView* tableViewTemplateFolders = nullptr;
    GtkWidget* textFieldFilesSavedIn = nullptr;
    GtkEntry* textFieldExportDirectory = nullptr;
    GtkWidget* buttonFinish = nullptr;
    GtkWidget* mButtonNext = nullptr;

    int nErrorLine = -1;
    int nDocumentType = 0;
    int nCurrentTabViewItemIndex = 0;
    bool bError = false;
    FinishCallback onFinishCallback = nullptr;
    HelpCallback onHelpCallback = nullptr;
    std::vector<std::string> pArrayFolderNames;
    bool mHasFolderNames = false;
    std::string pstrTemplateFolderName;
    bool mHasTemplate = false;
    std::string pstrNewFolderName;
    // The desktop's toolkit could be opened (the shared application).
    bool mHasApplication = false;
    CFStringRef mTemplateResult = nullptr;
    CFStringRef mDirectoryResult = nullptr;
    BMModalRun mRun;
};
