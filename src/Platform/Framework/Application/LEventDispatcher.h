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
#include "Platform/Windows/Windows.h"

class LEventDispatcher : public virtual LAttachable {
public:
    LEventDispatcher();
    ~LEventDispatcher() override;

    static LEventDispatcher* GetCurrentEventDispatcher() { return sCurrentDispatcher; }
    LEventDispatcher* GetPreviousDispatcher() const { return mSaveDispatcher; }

    virtual void DispatchEvent(const EventRecord& event);
    // Idle time: the idlers of the periodical queue.
    virtual void UseIdleTime(const EventRecord& event);
    // Lets the pane under the mouse set the cursor (the window layer's hook); the arrow else.
    virtual void AdjustCursor(const EventRecord& event);
    // The command status of every item of the current menu bar, from the target (the top
    // commander when there is none): enabled, mark and text as the commanders answer.
    virtual void UpdateMenus();
    // Marks the item of a synthetic command as the current document's (the check mark), and
    // takes the mark from the item marked so before. Other commands are passed over.
    virtual void SetCurrentDocMenuItem(CommandT command);

    // The window layer's part: set by the window classes, so that events reach window objects.
    struct WindowHooks {
        // A click in a window part other than the menu bar.
        void (*clickInWindow)(WindowPartCode part, WindowRef window, const EventRecord& event);
        // Draws the window's update region; false when the window has no window object.
        bool (*update)(WindowRef window);
        // Activates or deactivates the window object; false when there is none.
        bool (*activate)(WindowRef window, bool active);
        // Sets the cursor for the mouse; false when no pane did.
        bool (*adjustCursor)(const EventRecord& event);
        // The application lost (false) or regained (true) the focus.
        void (*suspendResume)(bool resume);
    };
    static void SetWindowHooks(const WindowHooks& hooks);
    static const WindowHooks& GetWindowHooks();

protected:
    virtual void EventMouseDown(const EventRecord& event);
    virtual void EventMouseUp(const EventRecord& event);
    virtual void EventKeyDown(const EventRecord& event);
    virtual void EventAutoKey(const EventRecord& event);
    virtual void EventKeyUp(const EventRecord& event);
    virtual void EventUpdate(const EventRecord& event);
    virtual void EventActivate(const EventRecord& event);
    virtual void EventOS(const EventRecord& event);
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
    static LEventDispatcher* sCurrentDispatcher;
};
