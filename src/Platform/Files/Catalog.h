#pragma once
// The process-wide catalog of directory IDs: which folder each (volume, directory ID) pair
// stands for. A volume's root folder is ID 2; another folder's ID is its inode number when
// that fits in 31 bits and is free on its volume, otherwise one assigned for the process
// (counting down from 0x7FFFFFFF). Every folder handed out is remembered with its path and its
// device and inode, so a folder that went away is noticed instead of standing for whatever
// took its place.

#include "Platform/Core/MacTypes.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

class Catalog {
public:
    static Catalog& Get();

    // The folder's path; nsvErr for an unknown volume, dirNFErr for an unknown folder or one
    // that is not where it was. Volume 0 is the default volume and directory 0 the default
    // folder (on another volume, its root).
    OSErr FolderPath(SInt16 vRefNum, SInt32 dirID, std::string& path);
    // The volume and ID of the folder at the path (any form; links are followed), registering
    // it; canonical (may be null) receives its canonical path.
    OSErr FolderID(const std::string& path, SInt16& vRefNum, SInt32& dirID,
                   std::string* canonical = nullptr);

    OSErr DefaultFolder(SInt16& vRefNum, SInt32& dirID);
    OSErr SetDefaultFolder(SInt16 vRefNum, SInt32 dirID);

    // A folder moved or renamed through the layer: the remembered paths follow it.
    void FolderMoved(const std::string& from, const std::string& to);

private:
    struct Folder {
        std::string path;
        UInt64 device = 0;
        UInt64 inode = 0;
    };
    using Node = std::pair<UInt64, UInt64>; // device, inode
    using Key = std::pair<SInt16, SInt32>;  // volume, directory ID

    Catalog() = default;
    SInt32 Assign(SInt16 vRefNum, UInt64 inode);

    std::recursive_mutex mLock;
    std::map<Key, Folder> mFolders;
    std::map<Node, Key> mNodes;
    SInt32 mNextAssigned = 0x7FFFFFFF;
    bool mHasDefault = false;
    Key mDefault{0, 0};
};
