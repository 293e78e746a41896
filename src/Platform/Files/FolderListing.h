#pragma once
// The entries of a folder in the catalog's index order (by name on disk, sidecars left out),
// for the indexed catalog calls. The listing of the last folders asked for is kept and read
// again at the first index and whenever the folder changed.

#include "Platform/Core/MacTypes.h"

#include <mutex>
#include <string>
#include <vector>

class FolderListing {
public:
    struct Entry {
        std::string diskName;
        bool isFolder = false;
    };

    static FolderListing& Get();

    // The index-th entry (from 1) of the folder, or of its files alone; fnfErr past the last.
    OSErr At(const std::string& folder, SInt32 index, bool filesOnly, Entry& entry);
    // The number of entries of the folder, as a listing of it would hold them.
    OSErr Count(const std::string& folder, UInt32& count);

private:
    struct Listing {
        std::string folder;
        SInt64 modified = 0;
        UInt64 device = 0, inode = 0;
        std::vector<Entry> entries;
        std::vector<size_t> files; // indexes of the files among the entries
    };
    static constexpr size_t kKept = 8;

    FolderListing() = default;
    OSErr Fetch(const std::string& folder, bool fresh, Listing*& listing);

    std::mutex mLock;
    std::vector<Listing> mListings; // the most recently used last
};
