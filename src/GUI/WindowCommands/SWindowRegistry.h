#pragma once
// The Window menu's list of project windows: each registered window has an item below the
// menu's own items and a separator, in registration order, and answers the synthetic command of
// its item. One registry exists, reached through Registry(); each document registers its window
// when it makes it and unregisters it when it goes.

#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Framework/TArray.h"

class LWindow;

class SWindowRegistry {
public:
    // The registry of the Window menu of the id (in the current menu bar); it becomes
    // Registry(). The menu's items at this moment are its own; window items follow them.
    explicit SWindowRegistry(SInt16 menuID);
    SWindowRegistry(const SWindowRegistry&) = delete;
    SWindowRegistry& operator=(const SWindowRegistry&) = delete;
    virtual ~SWindowRegistry();

    // The registry, or null before it is made and after it is gone.
    static SWindowRegistry* Registry();

    // The Window menu of the current menu bar, or null when the bar has none.
    LMenu* WindowMenu() const;

    void RegisterWindow(LWindow* window);
    void UnregisterWindow(LWindow* window);

    // A synthetic command of the Window menu whose item lies below the separator.
    bool IsWindowCommand(CommandT command) const;
    // The window of a window item's command, or null.
    LWindow* WindowFromCommand(CommandT command) const;
    // The command of a registered window's item; 0 for a window that is not registered.
    CommandT CommandFromWindow(LWindow* window) const;

    SInt16 GetFirstFreeItem() const { return mFirstFreeItem; }

private:
    static SWindowRegistry* sRegistry;

    SInt16 mMenuID;
    // The separator's item; window n of the list is item mFirstFreeItem + n.
    SInt16 mFirstFreeItem;
    TArray<LWindow*> mWindows;
};
