/*
 * Runs a subclass's DoDrawTask as a drawing task in the port that was current when Draw was
 * called. StDrawingIn brackets the drawing with clipping, an open device and, on request, a saved
 * context.
 */
#include "GUI/FileCommands/ExportDrawers/SVexExportDrawer.h"

#include "GUI/MacVantrel/SBitmap.h"

#include "Platform/Core/LException.h"

namespace {

SVexLib& Session() {
    SVexLib* library = SVexLib::Library();
    LException::ThrowIfNil(library);
    return *library;
}

} // namespace

CTabHandle SVexExportDrawer::GetColorTable() const {
    return mDepth > 8 ? nullptr : SBitmap::GetDrawLibCTable();
}

void SVexExportDrawer::Draw() {
    HORef<SDrawingTask> task = new DrawTask(*this);
    task->Run();
}

SVexExportDrawer::DrawTask::DrawTask(SVexExportDrawer& drawer) : mDrawer(drawer) {
    // Remembered here so that Run can make the same port and device current again before drawing.
    GetGWorld(&mPort, &mDevice);
}

void* SVexExportDrawer::DrawTask::Run() {
    if (IsAborted()) return nullptr;
    SetState(kRunning);
    SetGWorld(mPort, mDevice);
    mDrawer.DoDrawTask();
    SetState(kCompleted);
    return nullptr;
}

SVexExportDrawer::StDrawingIn::StDrawingIn(const Rect& rect, bool saveContext)
    : mLibrary(Session()), mSavedContext(saveContext) {
    StClipRgnState::ClipToIntersection(rect);
    Rect limit = rect;
    mLibrary.ClipDrawing(limit);
    if (mSavedContext) mLibrary.SaveTheContext();
    // A constructor that throws never reaches its own destructor, so the saved context has to be
    // restored here.
    try {
        mLibrary.InitStandardDrawDevice(1);
    } catch (...) {
        if (mSavedContext) mLibrary.RestoreTheContext();
        throw;
    }
}

SVexExportDrawer::StDrawingIn::~StDrawingIn() {
    // Undoes the constructor in reverse: the device closes before the context saved ahead of it
    // returns.
    mLibrary.CloseDrawDevice();
    if (mSavedContext) mLibrary.RestoreTheContext();
}
