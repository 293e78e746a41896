#pragma once
// The open access paths to forks, by reference number. A data fork is read and written
// through its descriptor; a resource fork is held in memory, shared by every path open to it,
// and written back to the sidecar when a path that may write it closes.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileRecords.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct ResourceForkData {
    std::vector<UInt8> bytes;
    bool changed = false;
};

struct ForkAccess {
    FSSpec spec{};
    std::string path; // the file's
    bool resourceFork = false;
    bool canWrite = false;
    FileDescriptor file; // the data fork; kept for a resource fork to know the file
    std::shared_ptr<ResourceForkData> rsrc;
    SInt64 mark = 0;

    SInt64 Length() const;
};

class ForkTable {
public:
    static constexpr SInt16 kMaxOpen = 4096;

    static ForkTable& Get();

    // Takes the access path and gives its reference number; tmfoErr when none is free.
    OSErr Add(std::unique_ptr<ForkAccess> access, SInt16& refNum);
    ForkAccess* Find(SInt16 refNum);
    std::unique_ptr<ForkAccess> Remove(SInt16 refNum);

    // Which forks of the file at the path are open.
    void OpenForks(const std::string& path, bool& data, bool& rsrc);
    // The resource fork that open paths to the file share, or null.
    std::shared_ptr<ResourceForkData> SharedResourceFork(const std::string& path);
    // The item at from (a file, or a folder and all inside it) is now at to.
    void Moved(const std::string& from, const std::string& to, const FSSpec* newSpec);
    // Two files swapped contents: the paths open to each follow the contents.
    void Exchanged(const std::string& a, const FSSpec& specA, const std::string& b,
                   const FSSpec& specB);

private:
    ForkTable() = default;

    std::recursive_mutex mLock;
    std::map<SInt16, std::unique_ptr<ForkAccess>> mOpen;
};
