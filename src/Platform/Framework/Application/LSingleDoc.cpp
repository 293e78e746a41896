/*
 * Ties a document to its one window, so that closing the window becomes an attempt to close the
 * document, and deleting the document deletes the window.
 */
#include "Platform/Framework/Application/LSingleDoc.h"

#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Panes/LWindow.h"

LSingleDoc::LSingleDoc(LCommander* super) : LDocument(super) {}

LSingleDoc::~LSingleDoc() {
    // The member is cleared before the delete, so that AllowSubRemoval, if asked meanwhile, allows
    // the removal and does not start another close.
    LWindow* window = mWindow;
    mWindow = nullptr;
    delete window;
}

void LSingleDoc::SetWindow(LWindow* window) {
    mWindow = window;
    if (window == nullptr) return;
    if (window->GetSuperCommander() != this) window->SetSuperCommander(this);
    if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar()) bar->AttachToWindow(window->GetMacWindow());
}

StringPtr LSingleDoc::GetDescriptor(Str255 outDescriptor) const {
    if (mWindow) return mWindow->GetDescriptor(outDescriptor);
    return LDocument::GetDescriptor(outDescriptor);
}

void LSingleDoc::SetDescriptor(ConstStr255Param title) {
    if (mWindow) mWindow->SetDescriptor(title);
}

Boolean LSingleDoc::AllowSubRemoval(LCommander* sub) {
    if (sub != mWindow || mWindow == nullptr) return true;
    AttemptClose(kAEAsk);
    return false;
}
