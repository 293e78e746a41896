#pragma once
// The owner of a drawer window made from an interface file, hung on a project document's
// window. The drawers of the process share the current drawer pane (PageDrawerState.h): the
// drawer of the document whose canvas was activated last names its canvas there.

#include "GUI/Document/SDocumentDrawer.h"

#include "Platform/CoreFoundation/CFString.h"

class SQuilloryDoc;
class SQuilloryPane;

class SDrawer : public SDocumentDrawer {
public:
    // Sets the preferred edge to the right and creates the window; a failure is logged and
    // leaves the drawer without a window.
    SDrawer(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document);
    // Sets nothing up but the object.
    SDrawer() = default;
    // The drawer window goes (out of its parent), and the current drawer pane with it when it
    // is this drawer's.
    ~SDrawer() override;
    SDrawer(const SDrawer&) = delete;
    SDrawer& operator=(const SDrawer&) = delete;

    // Requires a document: its canvas becomes the current drawer pane, and the window is made
    // from the file; the document is kept once the window is there. False (logged) on failure.
    virtual bool Create(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document);

    OSStatus SetParent(WindowRef window) override;
    OSStatus SetPreferredEdge(UInt32 edge) override;
    OSStatus SetOffsets(float leading, float trailing) override;
    OSStatus Toggle() override;
    bool IsOpen() const override;
    // The pane becomes the current drawer pane, and the current page the one its project
    // shows, so that the drawer's buttons act on this project's page.
    void Activate() override;
    // Clears the current drawer pane.
    void Deactivate();

    SQuilloryPane* GetPane() const { return mPane; }
    WindowRef GetWindow() const { return mWindow; }
    SQuilloryDoc* GetDocument() const { return mDocument; }

protected:
    UInt32 mPreferredEdge = 8;
    WindowRef mWindow = nullptr;
    SQuilloryDoc* mDocument = nullptr;
    SQuilloryPane* mPane = nullptr;
};
