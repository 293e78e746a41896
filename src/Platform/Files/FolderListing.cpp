/*
 * Serves indexed walks through a folder from a small cache of sorted listings. At takes the lock
 * and has Fetch return a listing, either a kept one that still matches the folder or one read
 * anew, and then picks the entry. Count reads the folder directly and touches no shared state, so
 * it needs no lock.
 */
#include "Platform/Files/FolderListing.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/MacNames.h"
#include "Platform/Files/PathNames.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Nanoseconds since 1970 in 64 bits: 2 s and 5 ns give 2000000005.
SInt64 Stamp(const struct stat& st) {
    return SInt64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

FolderListing& FolderListing::Get() {
    static FolderListing listing;
    return listing;
}

// The caller must hold mLock. The pointer handed back points into mListings and is good only until
// that vector next changes.
OSErr FolderListing::Fetch(const std::string& folder, bool fresh, Listing*& listing) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) return FileErrors::FromErrno(errno);
    auto kept = std::find_if(mListings.begin(), mListings.end(),
                             [&](const Listing& l) { return l.folder == folder; });
    if (kept != mListings.end()) {
        Listing old = std::move(*kept);
        mListings.erase(kept);
        // The kept listing has been taken out either way: a current one goes back in as the most
        // recent, a stale one is dropped. Device and inode also reveal another folder put at the
        // same path.
        if (!fresh && old.modified == Stamp(st) && old.device == UInt64(st.st_dev) &&
            old.inode == UInt64(st.st_ino)) {
            mListings.push_back(std::move(old));
            listing = &mListings.back();
            return noErr;
        }
    }
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return FileErrors::FromErrno(errno);
    // The stamp was taken before the entries are read, so a change during the reading leaves it
    // older than the folder's and the next fetch can notice.
    Listing fetched{folder, Stamp(st), UInt64(st.st_dev), UInt64(st.st_ino), {}, {}};
    while (const dirent* found = ::readdir(dir.get())) {
        std::string name = found->d_name;
        if (name == "." || name == ".." || MacNames::IsHidden(name)) continue;
        struct stat entry;
        // stat follows links, so a link to a folder counts as a folder and a broken link as a
        // file.
        bool isFolder =
            ::stat(PathNames::Join(folder, name).c_str(), &entry) == 0 && S_ISDIR(entry.st_mode);
        fetched.entries.push_back({name, isFolder});
    }
    // readdir promises no order; sorting keeps an index on the same entry while the folder is
    // unchanged.
    std::sort(fetched.entries.begin(), fetched.entries.end(),
              [](const Entry& a, const Entry& b) { return a.diskName < b.diskName; });
    for (size_t i = 0; i < fetched.entries.size(); ++i)
        if (!fetched.entries[i].isFolder) fetched.files.push_back(i);
    // The front is the least recently used, so a ninth folder pushes it out.
    if (mListings.size() >= kKept) mListings.erase(mListings.begin());
    mListings.push_back(std::move(fetched));
    listing = &mListings.back();
    return noErr;
}

OSErr FolderListing::At(const std::string& folder, SInt32 index, bool filesOnly, Entry& entry) {
    std::lock_guard<std::mutex> lock(mLock);
    Listing* listing = nullptr;
    if (OSErr err = Fetch(folder, index == 1, listing)) return err;
    size_t count = filesOnly ? listing->files.size() : listing->entries.size();
    if (index < 1 || size_t(index) > count) return fnfErr;
    // With folder a, file b, folder c and file d, files holds 1 and 3, so file index 2 gives entry
    // 3, which is d.
    size_t at = filesOnly ? listing->files[size_t(index) - 1] : size_t(index) - 1;
    entry = listing->entries[at];
    return noErr;
}

// Counted from the folder's names alone: the count needs no entry's kind, and keeping no
// listing for it leaves the listings of the folders being walked in place (asking for each
// sub-folder's count while walking a folder would otherwise push the walked folder's listing
// out, to be read again at its next index).
OSErr FolderListing::Count(const std::string& folder, UInt32& count) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return FileErrors::FromErrno(errno);
    count = 0;
    while (const dirent* found = ::readdir(dir.get())) {
        const std::string name = found->d_name;
        if (name != "." && name != ".." && !MacNames::IsHidden(name)) ++count;
    }
    return noErr;
}
