#pragma once
// The toolbar of a project window: built into the window under its menu bar, the window sized
// under it, its items made from one table (the delegate of the toolbar's events), a click on an
// item processed as the program's command by the current target, and the items of some
// commands enabled on the document's request and when the selection changes. Every failure is
// logged; the operations answering bool answer false then.

#include "GUI/FileCommands/MainToolbar/SHIToolbar.h"

#include "Platform/Core/MacTypes.h"
#include "Toolbox/Includes/HORef.h"

class LWindow;
class SQuilloryDoc;
class SQuilloryPane;
class SSite;

class SMainToolbar : public SHIToolbar {
public:
    SMainToolbar() = default;
    ~SMainToolbar() override;

    // Makes the toolbar, puts it on the window under the cascade offset, moves the window below
    // it and installs the handlers of its items' commands (with the document as their data) and
    // of the window's activation. False, nothing attached, without a window, a platform window
    // or a document.
    bool CreateInWindow(SInt16 offset, LWindow* window, SQuilloryDoc* document);
    // Enables or disables the first item of the command; true when no item carries it.
    bool Update(long command, bool enabled);
    // Cut and Copy follow whether a site is selected, Crop whether a graphic without a crop is.
    bool SelectionChanged(const HORef<SSite>& site, SQuilloryPane* pane);
    // The height of the toolbar in its display mode and size; 0 and false when they cannot be
    // read.
    bool GetToolbarHeight(int& outHeight) const;
    // Moves the window rectangle (global) below the title bar, the toolbar and the offset from
    // the top of the work area of its screen, and down to the work area's bottom.
    bool AdjustBounds(Rect* bounds);

    LWindow* GetWindow() const { return mWindow; }

private:
    LWindow* mWindow = nullptr;
    SQuilloryDoc* mDoc = nullptr;
    SInt16 mOffset = 0;
    SInt32 mHeight = 0;
    // The handlers installed, removed when the toolbar goes.
    EventHandlerRef mDelegateHandler = nullptr;
    EventHandlerRef mWindowHandler = nullptr;
    EventHandlerRef mActivationHandler = nullptr;
};
