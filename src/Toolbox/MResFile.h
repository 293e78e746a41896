#pragma once
// An open resource fork of a file that reads and adds resources in that file alone. Opening
// makes it the current resource file; the destructor closes it. Opening never throws: a file
// that did not open has reference number -1, and then every get finds nothing and every add
// throws, instead of working in whatever file is current.
//
// A file that was open as a resource file already (the platform gives its number again) is
// used but not closed by this object, so an outer owner keeps it.

#include "Platform/Core/MacTypes.h"

class MFileSpec;

class MResFile {
public:
    MResFile(const MFileSpec& spec, SInt16 permission);
    virtual ~MResFile();
    MResFile(const MResFile&) = delete;
    MResFile& operator=(const MResFile&) = delete;

    SInt16 GetRefNum() const { return mRefNum; }
    SInt16 AsShort() const { return mRefNum; }
    operator SInt16() const { return mRefNum; }

    // Makes the file current; throws the Resource Manager's error (a file that did not open).
    void Use();
    static void CheckResErr();

    // An ID of the type, 128 or more, that is free in this file.
    SInt16 GetUniqueID(ResType type);
    // Null when missing.
    Handle GetResource(ResType type, SInt16 id);
    Handle GetResource(ResType type, const unsigned char* name);
    // Asked without reading the resource's data.
    bool HasResource(ResType type, SInt16 id);
    // The file's map owns the handle afterwards; a type and ID already there throw
    // addResFailed. With writeNow the file is written at once.
    void AddResource(Handle data, ResType type, SInt16 id, const unsigned char* name,
                     unsigned char writeNow = false);
    // Takes out (and disposes of) a resource with that type and ID first.
    void AddOrReplaceResource(Handle data, ResType type, SInt16 id, const unsigned char* name,
                              unsigned char writeNow = false);

private:
    void CheckOpen() const;

    SInt16 mRefNum = -1;
    bool mOwned = false; // opened by this object, so closed by it
};
