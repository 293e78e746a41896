#pragma once
// A font resource held for one call of the resource route: its data loaded again if it was
// purged and kept unpurgeable (and locked, when asked) until the scope ends, which puts the
// handle's state back. Its tables are those that lie inside the handle.

#include "TrueTypeGlue/SfntTables.h"

class ResourceFontScope {
public:
    explicit ResourceFontScope(Handle font, bool lock = false);
    ~ResourceFontScope();
    ResourceFontScope(const ResourceFontScope&) = delete;
    ResourceFontScope& operator=(const ResourceFontScope&) = delete;

    // Null (and size 0) for a null or empty handle.
    const UInt8* Bytes() const { return mBytes; }
    UInt32 Size() const { return mSize; }
    SfntTable Table(FourCharCode tag) const { return SfntTableIn(mBytes, mSize, tag); }
    SfntTables Tables() const;

private:
    Handle mFont;
    SInt8 mState = 0;
    const UInt8* mBytes = nullptr;
    UInt32 mSize = 0;
};
