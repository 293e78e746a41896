#pragma once
// The File menu's submenu of recently used project files, kept as aliases so that a file moved
// on its volume is still found. An application command: attached to its commander (the
// application), it sees every message, rebuilds the submenu when the menu bar is clicked,
// enables the item that carries the submenu while the list is not empty, and opens the file of
// a chosen item through the application's own open-document event.

#include "GUI/FileCommands/RecentDocuments/SDocAlias.h"

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LFile.h"
#include "Platform/Menus/Menus.h"

#include <vector>

class SRecentDocMenu : public SAppCommandAttachment {
public:
    // The submenu must be in the menu bar: else the framework's exception 'nilP'.
    SRecentDocMenu(LCommander* commander, ResIDT menuID, CommandT command, UInt32 maxCount);
    ~SRecentDocMenu() override;

    // Adds the file unless an entry already names it (the entry keeps its place), dropping the
    // oldest entry when the list is full. The alias form adds nothing when it does not resolve.
    void RegisterFile(const FSSpec& file);
    void RegisterFile(AliasHandle alias);
    // The framework file's specification.
    void RegisterFile(const LFile& file);
    void UnregisterFile(const FSSpec& file);
    void UnregisterFile(AliasHandle alias);
    void UnregisterFile(const LFile& file);
    // The new maximum; the oldest entries beyond it are dropped.
    void SetFileCount(UInt32 count);
    UInt32 CountFiles() const { return UInt32(mAliases.size()); }
    // Entry `item` (1 the oldest): -1 when there is none, else the Alias Manager's result.
    OSErr GetSelectedFSSpec(SInt16 item, FSSpec& file) const;

    virtual void HandleSelectedFSSpec(const FSSpec& file);
    // Refills the submenu: item n names entry n; entries that no longer resolve are dropped.
    virtual void RebuildMenu();

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
    // Empties the list, newest first.
    void RemoveAll();
    const std::vector<SDocAlias*>& GetAliases() const { return mAliases; }

private:
    std::vector<SDocAlias*> mAliases; // owned, the oldest first
    ResIDT mMenuID;
    MenuRef mMenu;
    UInt32 mMaxCount;
};
