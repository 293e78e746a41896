#pragma once
// The recent documents kept in the preferences resource file, as resource 'rDoc' 128: a 32-bit
// count, then per alias its 32-bit size and its bytes, all big-endian. There is at most one.

#include "GUI/FileCommands/RecentDocuments/SRecentDocMenu.h"

class SSavedRecentDocMenu : public SRecentDocMenu {
public:
    static constexpr ResType kListType = FourCC("rDoc");
    static constexpr SInt16 kListID = 128;

    // A second instance is refused with the framework's exception 'asrt'. With readNow the
    // stored list is read at once; with saveOnDestroy it is written when the object goes.
    // resFile -1 keeps nothing.
    SSavedRecentDocMenu(LCommander* commander, ResIDT menuID, UInt32 maxCount, CommandT command,
                        SInt16 resFile, bool readNow, bool saveOnDestroy);
    ~SSavedRecentDocMenu() override;

    static SSavedRecentDocMenu* TheRecentMenu() { return sRecentMenu; }
    // Adds the file to the instance, if there is one, and stores the list at once; the
    // Resource Manager's errors are thrown.
    static void SaveFile(const FSSpec& file);

    virtual void SaveToPreferences(ResType type, SInt16 id);
    virtual void ReadFromPreferences(ResType type, SInt16 id);
    // A new handle (the caller's) holding the stored list.
    virtual Handle GetResourceData() const;
    // Replaces the list from a stored one; with adopt the handle is disposed of here, else the
    // caller keeps it. Aliases that do not resolve, duplicates and entries beyond the maximum
    // are dropped; a list cut short keeps the aliases read whole before the cut.
    virtual void SetResourceData(Handle data, bool adopt);

private:
    static SSavedRecentDocMenu* sRecentMenu;

    SInt16 mResFile;
    bool mSaveOnDestroy;
};
