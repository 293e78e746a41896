#pragma once
// The process's open resource files in the order they were opened, the current file, and the
// Resource Manager's settings: the last result, whether gets load data, and the description
// of the last fork that could not be read or written.

#include "Platform/Core/MacTypes.h"
#include "Platform/Resources/ResourceMap.h"

#include <memory>
#include <string>
#include <vector>

class ResourceChain {
public:
    // The system file's reference number; it holds no resources.
    static constexpr SInt16 kSystemFile = 0;

    static ResourceChain& Get();

    // Puts the map on top of the chain and makes it current; returns its reference number,
    // or -1 (with tmfoErr in err) when every number is taken.
    SInt16 Insert(std::unique_ptr<ResourceMap> map, OSErr* err);
    ResourceMap* Find(SInt16 refNum);
    // Takes the file off the chain; when it was current, the file below it becomes current.
    std::unique_ptr<ResourceMap> Remove(SInt16 refNum);
    std::vector<SInt16> RefNums() const;

    SInt16 Current() const { return mCurrent; }
    void SetCurrent(SInt16 refNum) { mCurrent = refNum; }
    // Null for the system file or a number that is not open.
    ResourceMap* CurrentMap() { return Find(mCurrent); }
    bool CurrentIsOpen() { return mCurrent == kSystemFile || CurrentMap() != nullptr; }
    // The files searched from the current one down to the one opened first.
    std::vector<ResourceMap*> SearchOrder();

    // The open file holding the resource handle.
    struct Location {
        SInt16 refNum = -1;
        ResourceMap* map = nullptr;
        ResourceEntry* entry = nullptr;
        ResType type = 0;
    };
    bool Locate(Handle h, Location& location);

    OSErr Error() const { return mError; }
    OSErr SetError(OSErr err) { return mError = err; }
    Boolean ResLoad() const { return mResLoad; }
    void SetResLoad(Boolean load) { mResLoad = load; }
    const std::string& Message() const { return mMessage; }
    void SetMessage(std::string message) { mMessage = std::move(message); }

private:
    struct File {
        SInt16 refNum;
        std::unique_ptr<ResourceMap> map;
    };

    ResourceChain() = default;
    SInt16 FreeRefNum();

    std::vector<File> mFiles; // the file opened first comes first
    SInt16 mCurrent = kSystemFile;
    SInt16 mNextRefNum = 1;
    OSErr mError = 0;
    Boolean mResLoad = true;
    std::string mMessage;
};
