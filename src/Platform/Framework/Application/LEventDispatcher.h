#pragma once
// Sends each event to the handler of its kind: mouse downs by the part of the window they fall
// in, keys to the target commander (a Command key goes to the menu bar first), update and
// activate events to their window, suspend and resume, high-level events. Its attachments see
// every event first (msg_Event with the record) where the loop asks them.
//
// The dispatcher made last is the current one; deleting it makes the one before current again
// (a modal dialog's dispatcher stacks on the application's).

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"

class LPane;

class LEventDispatcher : public virtual LAttachable {
public:
    LEventDispatcher();
    ~LEventDispatcher() override;

    static LEventDispatcher* GetCurrentEventDispatcher() { return sCurrentDispatcher; }
    LEventDispatcher* GetPreviousDispatcher() const { return mSaveDispatcher; }

    virtual void DispatchEvent(const EventRecord& event);
    // Idle time: the idlers of the periodical queue.
    virtual void UseIdleTime(const EventRecord& event);
    // Lets the pane under the mouse set the cursor (and the mouse region); the arrow outside
    // the framework's windows.
    virtual void AdjustCursor(const EventRecord& event, RgnHandle outMouseRgn = nullptr);
    // The command status of every item of the current menu bar, from the target (the top
    // commander when there is none): enabled, mark and text as the commanders answer.
    virtual void UpdateMenus();
    // Marks the item of a synthetic command as the current document's (the check mark), and
    // takes the mark from the item marked so before. Other commands are passed over.
    virtual void SetCurrentDocMenuItem(CommandT command);

protected:
    virtual void EventMouseDown(const EventRecord& event);
    virtual void EventMouseUp(const EventRecord& event);
    virtual void EventKeyDown(const EventRecord& event);
    virtual void EventAutoKey(const EventRecord& event);
    virtual void EventKeyUp(const EventRecord& event);
    virtual void EventUpdate(const EventRecord& event);
    virtual void EventActivate(const EventRecord& event);
    virtual void EventOS(const EventRecord& event);
    // The mouse moved: the pane under it (the deepest one a click would reach, in a window
    // that takes clicks) becomes the one the mouse is over, as LPane::SetMousePane says.
    virtual void EventMouseMoved(const EventRecord& event);
    virtual LPane* FindMousePane(Point globalPt) const;
    virtual void EventSuspend(const EventRecord& event);
    virtual void EventResume(const EventRecord& event);
    virtual void EventHighLevel(const EventRecord& event);

    // A mouse down in the menu bar: the menus' status first, then the choice as a command to
    // the target.
    virtual void ClickMenuBar(const EventRecord& event);
    virtual void ClickInWindow(WindowPartCode part, WindowRef window, const EventRecord& event);
    // A key with the Command key held: true when it named a menu command, which was sent.
    virtual bool HandleMenuKey(const EventRecord& event);
    // Sends a command to the target with the menu choice as its parameter (for synthetic
    // commands); nothing for cmd_Nothing.
    virtual void SendMenuCommand(CommandT command, SInt32 menuChoice);

private:
    LEventDispatcher* mSaveDispatcher;
    // The application is suspended as a whole: a dialog's dispatcher may hear the resume of a
    // suspend the application's own heard.
    static bool sSuspended;
    static LEventDispatcher* sCurrentDispatcher;
};
