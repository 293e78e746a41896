#pragma once
// What a project document asks of the page drawer beside its window. The drawer's classes live
// above the document, so their layer installs how a drawer is made
// (SQuilloryDoc::InstallPageDrawer); the document owns the drawer it was given.

#include "Platform/Core/MacTypes.h"
#include "Platform/Windows/Windows.h"

class SDocumentDrawer {
public:
    virtual ~SDocumentDrawer() = default;

    // The drawer calls, answering their status.
    virtual OSStatus SetParent(WindowRef window) = 0;
    virtual OSStatus SetPreferredEdge(UInt32 edge) = 0;
    virtual OSStatus SetOffsets(float leading, float trailing) = 0;
    virtual OSStatus Toggle() = 0;
    // Opening counts as open.
    virtual bool IsOpen() const = 0;
    // The drawer's pane becomes the one the drawers' list shows.
    virtual void Activate() = 0;
    // Fills the list of pages for the first time.
    virtual void CreatePageBrowserControl() = 0;
    // Draws every row again.
    virtual OSStatus UpdateBrowser() = 0;
    // The rows again from the project, as when another model took its place.
    virtual void RedrawBrowser() = 0;
};
