#include "BMCocoa/CopyFiles/CopyFilesController.h"

#include "BMCocoa/DialogSupport/BMNib.h"
#include "Platform/Files/VolumeTable.h"

CopyFilesController::CopyFilesController() {
    if (!gtk_init_check(nullptr, nullptr)) return;
    GtkBuilder* nib = BMLoadNib("CopyFiles");
    if (nib == nullptr) return;
    GObject* window = gtk_builder_get_object(nib, "window");
    if (GTK_IS_WINDOW(window)) {
        m_window = GTK_WINDOW(window);
        MakeShared();
    }
    g_object_unref(nib);
}

CopyFilesController::~CopyFilesController() {
    if (mThread.joinable()) mThread.join();
    if (m_window != nullptr) gtk_widget_destroy(GTK_WIDGET(m_window));
}

void CopyFilesController::Error(int step) {
    if (m_callbackError != nullptr) m_callbackError(step);
}

void CopyFilesController::setCallbackError(CopyFilesPasses::ErrorCallback callback) {
    if (callback != nullptr) m_callbackError = callback;
}

bool CopyFilesController::setCallbackFinish(FinishCallback callback) {
    if (callback == nullptr) return false;
    m_callbackFinish = callback;
    return true;
}

bool CopyFilesController::setCallbackUpdate(CopyFilesPasses::UpdateCallback callback) {
    if (callback == nullptr) return false;
    m_callbackUpdate = callback;
    return true;
}

bool CopyFilesController::setSourceFolder(const char* path) {
    if (path == nullptr) {
        Error(CopyFilesPasses::kSetSource);
        return false;
    }
    m_stringSourceFolder = path;
    mHasSource = true;
    return true;
}

bool CopyFilesController::setDestinationFolder(const char* path) {
    if (path == nullptr) {
        Error(CopyFilesPasses::kSetDestination);
        return false;
    }
    m_stringDestinationFolder = path;
    mHasDestination = true;
    return true;
}

bool CopyFilesController::startCopyFilesThread() {
    if (mThread.joinable()) mThread.join();
    mThread = std::thread([this] { copyFilesThread(); });
    return true;
}

void CopyFilesController::copyFilesThread() {
    if (!mHasSource || !mHasDestination || m_callbackUpdate == nullptr ||
        m_callbackFinish == nullptr) {
        Error(CopyFilesPasses::kThread);
        return;
    }
    mPasses = std::make_unique<CopyFilesPasses>(VolumesPathToPOSIX(m_stringSourceFolder),
                                                VolumesPathToPOSIX(m_stringDestinationFolder),
                                                m_callbackUpdate, m_callbackError);
    if (!mPasses->Run()) {
        Error(CopyFilesPasses::kThread);
        return;
    }
    m_callbackFinish();
}

bool CopyFilesController::exit() {
    if (m_window == nullptr) {
        Error(CopyFilesPasses::kCloseWindow);
        return false;
    }
    gtk_widget_hide(GTK_WIDGET(m_window));
    return true;
}
