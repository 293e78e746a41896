#pragma once
// The copying of one disc's graphics folder on a thread of its own (CopyFilesPasses), started
// by the program while it shows the progress dialog. The update, finish and error callbacks
// are called on that thread. The folders may be named as the old platform named them
// ("/Volumes/<disc>/..."): they are looked for on the mounted volume of that name when the
// thread starts.

#include "BMCocoa/CopyFiles/CopyFilesPasses.h"
#include "BMCocoa/TSharedController.h"

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <thread>

class CopyFilesController : public TSharedController<CopyFilesController> {
public:
    using FinishCallback = void (*)();

    CopyFilesController();
    // Waits for the copying thread, which ends soon after it reported its end.
    ~CopyFilesController() override;

    void setCallbackError(CopyFilesPasses::ErrorCallback callback);
    bool setCallbackFinish(FinishCallback callback);
    bool setCallbackUpdate(CopyFilesPasses::UpdateCallback callback);
    bool setSourceFolder(const char* path);
    bool setDestinationFolder(const char* path);
    bool startCopyFilesThread();
    bool exit();

private:
    void copyFilesThread();
    void Error(int step);

    GtkWindow* m_window = nullptr;
    std::string m_stringSourceFolder;
    std::string m_stringDestinationFolder;
    bool mHasSource = false;
    bool mHasDestination = false;
    CopyFilesPasses::ErrorCallback m_callbackError = nullptr;
    CopyFilesPasses::UpdateCallback m_callbackUpdate = nullptr;
    FinishCallback m_callbackFinish = nullptr;
    std::unique_ptr<CopyFilesPasses> mPasses;
    std::thread mThread;
};
